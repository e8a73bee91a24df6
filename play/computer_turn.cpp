#include "play/computer_turn.h"

#include "ai/computer_player.h"
#include "play/execute_play.h"
#include "play/turns.h"

namespace ventora {

namespace {

void layDownShown(Game& g, int p, int h) {
    MainWindowModel& w = g.Form1;
    for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2}) c->hide();
    w.HandImages[p][h]->showPicture(g.S.Hands[p][h]);
    LayDown(g, p, h);
}

} // namespace

void ComputerMove(Game& g, int p) {
    GameState& s = g.S;
    const ComputerChoice choice = ChooseComputerMove(PlayerView::of(s, p));
    s.HandKeep = choice.HandKeep;
    if (choice.kind == ComputerChoice::Kind::Discard) {
        layDownShown(g, p, choice.HandPos);
        return;
    }
    if (s.CaptureOptions[choice.OptionIdx].Count == s.TableCount && !IsLastPlayOfHand(s))
        s.SweepPending = true;
    ExecuteCapture(g, p, choice.OptionIdx, choice.HandPos);
}

void ComputerDiscard(Game& g, int p, int count, const OneBased<bool, 3>& keep) {
    layDownShown(g, p, ChooseDiscardPosition(PlayerView::of(g.S, p), count, keep));
}

} // namespace ventora
