#include "play/human_move.h"

#include "play/execute_play.h"
#include "play/turns.h"
#include "rules/capture_options.h"
#include "rules/plays.h"

namespace ventora {

namespace {

// The index in the turn's capture list of the capture of the card at hand position b that follows option
// shown (0: none shown yet), going round to its first after its last; 0 if the card has none.
int nextOptionOfCard(const GameState& s, int b, int shown) {
    const int options = s.CaptureOptionCount();
    for (int k = shown + 1; k <= options; ++k)
        if (s.CaptureOptions[k].HandIdx == b) return k;
    for (int k = 1; k <= shown; ++k)
        if (s.CaptureOptions[k].HandIdx == b) return k;
    return 0;
}

} // namespace

void StartHumanTurn(Game& g) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    w.BitBtn2.hide();
    w.Label4.show();
    HumanChoice& c = g.Choice;
    c.OptionShown = {};
    FindCaptureOptions(s, s.HumanPlayer());
    w.Image19.enabled = s.CardsInHand >= 1;
    w.Image20.enabled = s.CardsInHand >= 2;
    w.Image21.enabled = s.CardsInHand >= 3;
    for (int b = 4; b <= s.CardsPerDeal; ++b) w.ExtraHumanHand[b - 4].enabled = b <= s.CardsInHand;
    w.Hint1.enabled = true;
}

void HandCardClick(Game& g, int b) {
    const GameState& s = g.S;
    HumanChoice& c = g.Choice;
    MainWindowModel& w = g.Form1;
    // The card's control is the one home of whether it takes a click: enabled from StartHumanTurn, for
    // the positions he holds, until his OK; hidden when a match stops. His own controls, as HandImages
    // may still be bound for another number of players between matches.
    if (b < 1 || b > s.CardsInHand || !w.HumanHand[b]->clickable()) return;
    w.BitBtn1.show();
    c.SelectedHandCard = b;
    // The frames the turn showed (a remote table keeps other seats' there too).
    UnframeTable(g);
    HideHandFrames(w, s.CardsPerDeal);
    w.HandFrames[b]->show();
    w.Label4.hide();
    // Each click moves on to the card's next capture, from the one it showed last; a card with none is
    // laid down.
    const int k = nextOptionOfCard(s, b, c.OptionShown[b]);
    c.OptionShown[b] = k;
    c.CaptureChosen = k != 0;
    if (c.CaptureChosen) {
        FrameOption(g, k);
        c.SelectedOption = k;
    }
}

void Image19Click(Game& g) {
    HandCardClick(g, 1);
}
void Image20Click(Game& g) {
    HandCardClick(g, 2);
}
void Image21Click(Game& g) {
    HandCardClick(g, 3);
}

int ShowOption(Game& g, int k, int b) {
    const GameState& s = g.S;
    if (k < 1 || k > s.CaptureOptionCount() || s.CaptureOptions[k].HandIdx != b) return 0;
    FrameOption(g, k);
    return k;
}

void BitBtn1Click(Game& g) {
    GameState& s = g.S;
    const HumanChoice& c = g.Choice;
    MainWindowModel& w = g.Form1;
    // OK shows only from a click on a card he holds in his turn (HandCardClick) to his play or the end
    // of the match; the rules check the move once more as they apply it.
    if (!w.BitBtn1.clickable()) return;
    // Only his OK goes: a computer's (BitBtn2) shows with the turn that follows, if one does.
    w.BitBtn1.hide();
    w.Hint1.enabled = false;
    HideHint(w);
    const int human = s.HumanPlayer();
    const Move m{c.SelectedHandCard, c.CaptureChosen ? c.SelectedOption : 0};
    if (g.KeepReview) g.Review.record(s, human, m);
    PlayHumanMove(g, human, m);
}

} // namespace ventora
