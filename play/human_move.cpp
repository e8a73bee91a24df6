#include "play/human_move.h"

#include "play/execute_play.h"
#include "play/turns.h"
#include "rules/capture_options.h"
#include "rules/plays.h"

namespace ventora {

namespace {

bool humanToMove(const GameState& s) {
    return PlayerToMove(s) == s.HumanPlayer();
}

// The index in the turn's capture list of the nth capture of the card at hand position b, 0 if it has
// fewer.
int optionOfCard(const GameState& s, int b, int n) {
    const int options = s.CaptureOptionCount();
    for (int k = 1; k <= options; ++k)
        if (s.CaptureOptions[k].HandIdx == b && --n == 0) return k;
    return 0;
}

} // namespace

void StartHumanTurn(Game& g) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    w.BitBtn2.hide();
    w.Label4.show();
    HumanChoice& c = g.Choice;
    c.OptionCount = {};
    c.OptionCursor = {};
    FindCaptureOptions(s, s.HumanPlayer());
    // Each option names its card: one walk over the list counts them all.
    for (int k = 1; k <= s.CaptureOptionCount(); ++k)
        if (const int b = s.CaptureOptions[k].HandIdx; b >= 1 && b <= s.CardsInHand) ++c.OptionCount[b];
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
    if (b < 1 || b > s.CardsInHand || !humanToMove(s) || !w.HandImages[s.HumanPlayer()][b]->clickable())
        return;
    w.BitBtn1.show();
    c.SelectedHandCard = b;
    // The frames the turn showed (a remote table keeps other seats' there too).
    UnframeTable(g);
    HideHandFrames(w, s.CardsPerDeal);
    w.HandFrames[b]->show();
    w.Label4.hide();
    // Each click moves on to the card's next capture; a card with none is laid down. The turn counted
    // each card's captures when it started, so the list is walked once, to the one shown.
    const int count = c.OptionCount[b];
    if (count > 0 && ++c.OptionCursor[b] > count) c.OptionCursor[b] = 1;
    const int k = count > 0 ? optionOfCard(s, b, c.OptionCursor[b]) : 0;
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

int ShowOption(Game& g, int n, int b) {
    const GameState& s = g.S;
    const Move m = NthMoveOf(s.CaptureOptions, b, n);
    if (!m.captures()) return 0;
    FrameOption(g, m.OptionIdx);
    return m.OptionIdx;
}

void BitBtn1Click(Game& g) {
    GameState& s = g.S;
    const HumanChoice& c = g.Choice;
    MainWindowModel& w = g.Form1;
    if (!w.BitBtn1.clickable() || !humanToMove(s) || c.SelectedHandCard < 1 ||
        c.SelectedHandCard > s.CardsInHand)
        return;
    w.BitBtn1.hide();
    w.BitBtn2.show();
    w.Hint1.enabled = false;
    HideHint(w);
    const int human = s.HumanPlayer();
    if (g.KeepReview)
        g.Review.record(s, human, Move{c.SelectedHandCard, c.CaptureChosen ? c.SelectedOption : 0});
    if (c.CaptureChosen) {
        ExecuteCapture(g, human, c.SelectedOption, c.SelectedHandCard);
    } else {
        LayDown(g, human, c.SelectedHandCard);
    }
    FinishPlay(g, human);
}

} // namespace ventora
