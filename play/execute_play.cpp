#include "play/execute_play.h"

#include "play/turns.h"
#include "rules/plays.h"

#include <bit>
#include <cassert>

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
        // Only his clicks frame his cards, the last one the card he played.
        w.HandFrames[h]->hide();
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

} // namespace

void PlayHumanMove(Game& g, int p, Move m) {
    GameState& s = g.S;
    const Card card =
        g.TellPlays && g.listener ? ApplyTold<true>(g, p, m, nullptr) : ApplyAndCloseListedPlay(s, p, m);
    if (m.captures()) ShowCapture(g, p, s.CaptureOptions[m.OptionIdx], card);
    // A capture's first slot, or a card laid down's new one: within the table either way.
    const int first = FirstChangedSlot(s, m);
    assert(first >= 1 && first <= s.TableCount);
    redrawClosed(g, p, first, m.HandPos);
}

void FinishPlay(Game& g, int p) {
    // Slots before the first one the play changed keep their cards and pictures.
    // Set by the play shown (1 with none, which closes the whole table): within the table.
    const int first = g.PlayFirstSlot;
    assert(first >= 1 && first <= g.S.TableCount + 1);
    g.PlayFirstSlot = 1;
    ClosePlay(g.S, p, first);
    redrawClosed(g, p, first, g.PlayHandPos);
}

} // namespace ventora
