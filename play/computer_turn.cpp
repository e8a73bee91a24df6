#include "play/computer_turn.h"

#include "ai/computer_player.h"
#include "play/execute_play.h"
#include "play/turns.h"

namespace ventora {

namespace {

PlayRecord layDownShown(Game& g, int p, int h) {
    MainWindowModel& w = g.Form1;
    for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2}) c->hide();
    w.HandImages[p][h]->showPicture(g.S.Hands[p][h]);
    return LayDown(g, p, h);
}

// Carries out choice on the view of seat p; why is what the decision weighed, given only while the
// reasoning is kept.
void carryOut(Game& g, int p, const PlayerView& view, const ComputerChoice& choice,
              const ComputerReasoning* why) {
    g.Thinking = 0;
    g.Form1.BitBtn2.enabled = true;
    g.Form1.TurnIndicators[p]->enabled = true;
    const auto play = [&] {
        return choice.kind == ComputerChoice::Kind::Discard
                   ? layDownShown(g, p, choice.HandPos)
                   : ExecuteCapture(g, p, choice.OptionIdx, choice.HandPos);
    };
    if (!why) {
        play();
        return;
    }
    // Recorded before the play, while the table still holds what the choice was about: the decision in
    // full for the end of the hand, and the table as everyone sees it for the play told meanwhile.
    DecisionRecord full = RecordDecision(p, false, view, choice, *why);
    const PublicTable before = PublicTableOf(view);
    g.Reasoning.ComputerPlayed(TellPlay(before, play()), std::move(full));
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
    const PlayerView& view = g.Views[p];
    if (!g.KeepReasoning) {
        carryOut(g, p, view, g.Seats[p]->DecideWithin(view, nullptr, g.Budget), nullptr);
        return;
    }
    ComputerReasoning why;
    const ComputerChoice choice = g.Seats[p]->DecideWithin(view, &why, g.Budget);
    carryOut(g, p, view, choice, &why);
}

bool CompleteComputerMove(Game& g, int p, const ComputerChoice& choice, const ComputerReasoning& why) {
    if (p == 0 || g.Thinking != p || PlayerToMove(g.S) != p) return false;
    carryOut(g, p, g.Views[p], choice, g.KeepReasoning ? &why : nullptr);
    return true;
}

} // namespace ventora
