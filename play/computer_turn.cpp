#include "play/computer_turn.h"

#include "ai/computer_player.h"
#include "play/execute_play.h"
#include "play/turns.h"
#include "rules/capture_options.h"

namespace ventora {

namespace {

// Plays move m of computer player p, a capture option of the turn's list or a card laid down
// (ApplyListedPlay: the move is one of the turn's own list, which a computer seat's choice picks from),
// and shows it until OK: its card turned up, a capture's table cards framed, a sweep marked and the
// capture kept for the last-capture panel, which a card laid down hides. The listener is told of the
// play, and *play too when given.
[[gnu::always_inline]] inline void showComputerPlay(Game& g, int p, Move m, PlayRecord* play) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    const Card card =
        g.TellPlays && g.listener ? ApplyTold<false>(g, p, m, play) : ApplyListedPlay(s, p, m, play);
    w.HandImages[p][m.HandPos]->showPicture(card);
    if (m.captures()) {
        // No frame is shown: the play before hid those it showed.
        FrameOption(g, m.OptionIdx);
        ShowCapture(g, p, s.CaptureOptions[m.OptionIdx], card);
    } else {
        for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2}) c->hide();
    }
    g.PlayFirstSlot = FirstChangedSlot(s, m);
    g.PlayHandPos = m.HandPos;
}

// Plays choice, told in play when it is given.
[[gnu::always_inline]] inline void playChoice(Game& g, int p, const ComputerChoice& choice,
                                              PlayRecord* play = nullptr) {
    showComputerPlay(g, p, MoveOf(choice), play);
}

// Plays choice with what the decision weighed recorded before the play, while the table still holds what
// the choice was about: the decision in full for the end of the hand, and the table as everyone sees it
// for the play told meanwhile. Out of line: its records would make every plain turn save and restore
// what they need.
[[gnu::noinline]] void playRecorded(Game& g, int p, const PlayerView& view, const ComputerChoice& choice,
                                    const ComputerReasoning& why) {
    DecisionRecord full = RecordDecision(p, false, view, choice, why);
    const PublicTable before = PublicTableOf(view);
    PlayRecord play;
    playChoice(g, p, choice, &play);
    g.Reasoning.ComputerPlayed(TellPlay(before, play), std::move(full));
}

// The decision of a seat that keeps its reasoning, and its play.
[[gnu::noinline]] void decideRecorded(Game& g, int p) {
    const PlayerView& view = g.Views[p];
    ComputerReasoning why;
    const ComputerChoice choice = g.Seats[p]->DecideWithin(view, &why, g.Budget);
    playRecorded(g, p, view, choice, why);
}

// The decision handed to the thinker: OK and the pointing hand wait for it.
[[gnu::noinline]] void thinkElsewhere(Game& g, int p) {
    g.Thinking = p;
    g.Form1.BitBtn2.enabled = false;
    g.Form1.TurnIndicators[p]->enabled = false;
    g.Thinker->think(g, p);
}

// The decision of the seat and its play, the turn's list made. Written into both callers: a plain turn
// decides and shows its play in one step.
[[gnu::always_inline]] inline void decideAndShow(Game& g, int p) {
    if (g.Thinker && g.Seats[p]->Searches()) return thinkElsewhere(g, p);
    if (g.KeepReasoning) return decideRecorded(g, p);
    playChoice(g, p, g.Seats[p]->DecideWithin(g.Views[p], nullptr, g.Budget));
}

} // namespace

void StartComputerTurn(Game& g, int p) {
    MainWindowModel& w = g.Form1;
    w.TurnIndicators[p]->show();
    w.BitBtn2.show();
    FindCaptureOptions(g.S, p);
    g.person.computerToMove();
    decideAndShow(g, p);
}

void ComputerMove(Game& g, int p) {
    decideAndShow(g, p);
}

void DropDecision(Game& g) {
    if (g.Thinking == 0) return;
    g.Form1.BitBtn2.enabled = true;
    g.Form1.TurnIndicators[g.Thinking]->enabled = true;
    g.Thinking = 0;
}

bool CompleteComputerMove(Game& g, int p, const ComputerChoice& choice, const ComputerReasoning& why) {
    if (p == 0 || g.Thinking != p || PlayerToMove(g.S) != p) return false;
    DropDecision(g);
    if (g.KeepReasoning)
        playRecorded(g, p, g.Views[p], choice, why);
    else
        playChoice(g, p, choice);
    return true;
}

} // namespace ventora
