#include "play/computer_turn.h"

#include "ai/computer_player.h"
#include "play/execute_play.h"
#include "play/turns.h"

namespace ventora {

namespace {

// Turns the seat's OK and pointing hand on again and plays choice, told in play when it is given.
void playChoice(Game& g, int p, const ComputerChoice& choice, PlayRecord* play = nullptr) {
    g.Thinking = 0;
    g.Form1.BitBtn2.enabled = true;
    g.Form1.TurnIndicators[p]->enabled = true;
    ShowComputerPlay(g, p, MoveOf(choice), play);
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

} // namespace

void ComputerMove(Game& g, int p) {
    if (g.Thinker && g.Seats[p]->Searches()) {
        g.Thinking = p;
        g.Form1.BitBtn2.enabled = false;
        g.Form1.TurnIndicators[p]->enabled = false;
        g.Thinker->think(g, p);
        return;
    }
    if (g.KeepReasoning) return decideRecorded(g, p);
    playChoice(g, p, g.Seats[p]->DecideWithin(g.Views[p], nullptr, g.Budget));
}

bool CompleteComputerMove(Game& g, int p, const ComputerChoice& choice, const ComputerReasoning& why) {
    if (p == 0 || g.Thinking != p || PlayerToMove(g.S) != p) return false;
    if (g.KeepReasoning)
        playRecorded(g, p, g.Views[p], choice, why);
    else
        playChoice(g, p, choice);
    return true;
}

} // namespace ventora
