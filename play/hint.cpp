#include "play/hint.h"

#include "rules/plays.h"

namespace ventora {

void Hint1Click(Game& g) {
    const GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    const int human = s.HumanPlayer();
    if (!w.Hint1.enabled || PlayerToMove(s) != human || s.CardsInHand < 1) return;
    // The human's turn has listed his captures, so the view is the one a computer seat would get.
    const PlayerView view = PlayerView::of(s, human);
    ComputerReasoning why;
    const ComputerChoice choice = g.Seats[human]->Decide(view, &why);
    g.Reasoning.Hinted(RecordDecision(human, true, view, choice, why));
    HideHint(w);
    w.HintShown = true;
    w.HintHandFrames[choice.HandPos].show();
    if (choice.kind == ComputerChoice::Kind::Capture) {
        const TCaptureOption& o = s.CaptureOptions[choice.OptionIdx];
        o.forEachSlot([&](int slot) { w.HintTableFrames[slot].show(); });
    }
}

} // namespace ventora
