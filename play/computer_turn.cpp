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
    ComputerReasoning* why = g.KeepReasoning ? &g.LastReasoning[p] : nullptr;
    const ComputerChoice choice = g.Seats[p]->DecideWithin(PlayerView::of(s, p), why, g.Budget);
    // Recorded before the play, while the table still holds what the choice was about.
    if (why) g.Reasoning = RecordDecision(p, false, PlayerView::of(s, p), choice, *why);
    s.HandKeep = choice.HandKeep;
    if (choice.kind == ComputerChoice::Kind::Discard)
        layDownShown(g, p, choice.HandPos);
    else
        ExecuteCapture(g, p, choice.OptionIdx, choice.HandPos);
}

} // namespace ventora
