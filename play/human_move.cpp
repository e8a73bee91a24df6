#include "play/human_move.h"

#include "play/execute_play.h"
#include "play/turns.h"
#include "rules/capture_options.h"
#include "rules/plays.h"

#include <algorithm>

namespace ventora {

namespace {

Control& handPicture(MainWindowModel& w, int b) {
    return b == 1 ? w.Image19 : b == 2 ? w.Image20 : w.Image21;
}

bool humanToMove(const GameState& s) {
    return PlayerToMove(s) == s.HumanPlayer();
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
    for (int b = 1; b <= s.CardsInHand; ++b) c.OptionCount[b] = CapturesOf(s.CaptureOptions, b);
    w.Image19.enabled = s.CardsInHand >= 1;
    w.Image20.enabled = s.CardsInHand >= 2;
    w.Image21.enabled = s.CardsInHand == 3;
    w.Hint1.enabled = true;
}

void HandCardClick(Game& g, int b) {
    const GameState& s = g.S;
    HumanChoice& c = g.Choice;
    MainWindowModel& w = g.Form1;
    if (b < 1 || b > 3 || !handPicture(w, b).clickable() || !humanToMove(s) || b > s.CardsInHand) return;
    w.BitBtn1.show();
    c.SelectedHandCard = b;
    for (int k = 1; k <= s.TableCount; ++k) w.TableFrames[k]->hide();
    for (int i = 1; i <= 3; ++i) w.HandFrames[i]->hide();
    w.HandFrames[b]->show();
    w.Label4.hide();
    // Each click moves on to the card's next capture; a card with none is laid down.
    if (c.OptionCount[b] > 0 && ++c.OptionCursor[b] > c.OptionCount[b]) c.OptionCursor[b] = 1;
    const Move m = NthMoveOf(s.CaptureOptions, b, std::max(c.OptionCursor[b], 1));
    c.CaptureChosen = m.captures();
    if (c.CaptureChosen) c.SelectedOption = ShowOption(g, c.OptionCursor[b], b);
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
    const TCaptureOption& o = s.CaptureOptions[m.OptionIdx];
    for (int i = 1; i <= o.Count; ++i) g.Form1.TableFrames[o.TableIdx[i]]->show();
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
