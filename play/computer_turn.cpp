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

void carryOut(Game& g, int p, const ComputerChoice& choice, const ComputerReasoning* why) {
    GameState& s = g.S;
    g.Thinking = 0;
    g.Form1.BitBtn2.enabled = true;
    g.Form1.TurnIndicators[p]->enabled = true;
    // Recorded before the play, while the table still holds what the choice was about.
    if (why) g.Reasoning = RecordDecision(p, false, PlayerView::of(s, p), choice, *why);
    s.HandKeep = choice.HandKeep;
    if (choice.kind == ComputerChoice::Kind::Discard)
        layDownShown(g, p, choice.HandPos);
    else
        ExecuteCapture(g, p, choice.OptionIdx, choice.HandPos);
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
    ComputerReasoning* why = g.KeepReasoning ? &g.LastReasoning[p] : nullptr;
    carryOut(g, p, g.Seats[p]->DecideWithin(PlayerView::of(g.S, p), why, g.Budget), why);
}

bool CompleteComputerMove(Game& g, int p, const ComputerChoice& choice, const ComputerReasoning& why) {
    if (p == 0 || g.Thinking != p || PlayerToMove(g.S) != p) return false;
    ComputerReasoning* kept = nullptr;
    if (g.KeepReasoning) kept = &(g.LastReasoning[p] = why);
    carryOut(g, p, choice, kept);
    return true;
}

} // namespace ventora
