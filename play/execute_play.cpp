#include "play/execute_play.h"

#include "play/turns.h"
#include "rules/plays.h"

#include <algorithm>
#include <bit>

namespace ventora {

void FrameOption(Game& g, int k) {
    const TCaptureOption& o = g.S.CaptureOptions[k];
    o.forEachSlot([&](int slot) { g.Form1.TableFrames[slot]->show(); });
    g.FramedSlots |= o.slotMask();
}

void UnframeTable(Game& g) {
    for (std::uint64_t left = g.FramedSlots; left != 0; left &= left - 1)
        g.Form1.TableFrames[std::countr_zero(left)]->hide();
    g.FramedSlots = 0;
}

namespace {

// Applies move m of player p from the turn's list, closed at once with Close, and tells the listener of
// it, and play too when given; returns the card played. Out of line: the record it makes would make every
// play that nobody follows save and clear it.
template <bool Close> [[gnu::noinline]] Card applyTold(Game& g, int p, Move m, PlayRecord* play) {
    PlayRecord own;
    if (!play) play = &own;
    const Card card = Close ? ApplyAndCloseListedPlay(g.S, p, m, play) : ApplyListedPlay(g.S, p, m, play);
    g.listener->onPlay(*play);
    return card;
}

// What capture o of player p with card shows, right after it was applied: a sweep's marker, and the
// capture in the last-capture panel.
void showCapture(Game& g, int p, const TCaptureOption& o, Card card) {
    const GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    // The turn's capture list cleared it; only this play can have set it.
    if (s.SweepPending) {
        const int side = SideOf(p);
        (side == 1 ? w.Image23 : w.Image24).show();
        (side == 1 ? w.Label5 : w.Label6).show();
        // From the sixth sweep on, the fifth marker shows the latest one.
        const int marker = s.SweepCount[side] <= 5 ? s.SweepCount[side] : 5;
        w.SweepMarkers[side][marker]->showPicture(card);
    }
    // The values of the table the turn's list was made on, which the play leaves as they were.
    w.LastCapture.Played = CardValue(card);
    w.LastCapture.Count = o.Count;
    int i = 0;
    o.forEachSlot([&](int slot) { w.LastCapture.Taken[i++] = s.TableValues[slot]; });
    w.Bevel1.show();
    w.Label1.show();
    w.Label2.show();
}

// Redraws player p's hand from position h (the card he played) and the table from slot first on once his
// play is closed, hides the table frames the turn showed, and passes the turn.
[[gnu::always_inline]] inline void redrawClosed(Game& g, int p, int first, int h) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    if (p == s.HumanPlayer()) {
        // The cards before the one he played keep their places; the rest move up one, and the last
        // position goes.
        auto& images = w.HandImages[p];
        for (int i = h; i <= s.CardsInHand; ++i) images[i]->showPicture(s.Hands[p][i]);
        images[s.CardsInHand + 1]->hide();
        // Only his clicks frame his cards.
        HideHandFrames(w, s.CardsPerDeal);
    } else {
        // A computer's cards all show their backs but the one it played, and the hand closes up behind
        // it: that position shows a back again if a card moved into it, and the last one goes.
        if (h <= s.CardsInHand) w.HandImages[p][h]->showPicture(CardBack);
        w.HandImages[p][s.CardsInHand + 1]->hide();
    }
    // The play touched only slots 1..TableCount (the table of this turn, and a discard's new slot);
    // every slot past it is already empty, hidden and unframed.
    for (int slot = first; slot <= s.TableCount; ++slot) {
        if (s.TableCards[slot] != 0)
            w.TableSlots[slot]->showPicture(s.TableCards[slot]);
        else
            w.TableSlots[slot]->hide();
    }
    UnframeTable(g);
    AdvanceTurn(g, p);
}

// The first table slot move m changed, the turn's list made and the play applied: the first slot a
// capture took, or a card laid down's new one.
int firstChangedSlot(const GameState& s, Move m) {
    return m.captures() ? s.CaptureOptions[m.OptionIdx].firstSlot() : s.TableCount;
}

} // namespace

void ShowComputerPlay(Game& g, int p, Move m, PlayRecord* play) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    const Card card =
        g.TellPlays && g.listener ? applyTold<false>(g, p, m, play) : ApplyListedPlay(s, p, m, play);
    w.HandImages[p][m.HandPos]->showPicture(card);
    if (m.captures()) {
        // No frame is shown: the play before hid those it showed.
        FrameOption(g, m.OptionIdx);
        showCapture(g, p, s.CaptureOptions[m.OptionIdx], card);
    } else {
        for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2}) c->hide();
    }
    g.PlayFirstSlot = firstChangedSlot(s, m);
    g.PlayHandPos = m.HandPos;
}

void PlayHumanMove(Game& g, int p, Move m) {
    GameState& s = g.S;
    const Card card =
        g.TellPlays && g.listener ? applyTold<true>(g, p, m, nullptr) : ApplyAndCloseListedPlay(s, p, m);
    if (m.captures()) showCapture(g, p, s.CaptureOptions[m.OptionIdx], card);
    redrawClosed(g, p, std::clamp(firstChangedSlot(s, m), 1, s.TableCount + 1), m.HandPos);
}

void FinishPlay(Game& g, int p) {
    // Slots before the first one the play changed keep their cards and pictures.
    const int first = std::clamp(g.PlayFirstSlot, 1, g.S.TableCount + 1);
    g.PlayFirstSlot = 1;
    ClosePlay(g.S, p, first);
    redrawClosed(g, p, first, g.PlayHandPos);
}

} // namespace ventora
