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

PlayRecord ExecuteCapture(Game& g, int p, int k, int h) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    const PlayRecord play = ApplyListedPlay(s, p, Move{h, k});
    if (g.TellPlays && g.listener) g.listener->onPlay(play);

    const TCaptureOption& o = s.CaptureOptions[k];
    const int side = SideOf(p);
    if (p != s.HumanPlayer()) {
        w.HandImages[p][h]->showPicture(play.card);
        UnframeTable(g);
        FrameOption(g, k);
    }
    if (play.sweep) {
        (side == 1 ? w.Image23 : w.Image24).show();
        (side == 1 ? w.Label5 : w.Label6).show();
        // From the sixth sweep on, the fifth marker shows the latest one.
        const int marker = s.SweepCount[side] <= 5 ? s.SweepCount[side] : 5;
        w.SweepMarkers[side][marker]->showPicture(play.card);
    }
    g.PlayFirstSlot = o.firstSlot();
    g.PlayHandPos = h;
    w.LastCapture.Played = CardValue(play.card);
    w.LastCapture.Count = o.Count;
    int i = 0;
    o.forEachSlot([&](int slot) { w.LastCapture.Taken[i++] = s.TableValues[slot]; });
    w.Bevel1.show();
    w.Label1.show();
    w.Label2.show();
    return play;
}

// Kept out of line: inlined into the OK button's handler, its play record was cleared and copied a byte
// at a time.
[[gnu::noinline]] PlayRecord LayDown(Game& g, int p, int h) {
    const PlayRecord play = ApplyListedPlay(g.S, p, Move{h, 0});
    if (g.TellPlays && g.listener) g.listener->onPlay(play);
    g.PlayFirstSlot = g.S.TableCount;
    g.PlayHandPos = h;
    return play;
}

void FinishPlay(Game& g, int p) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    // Slots before the first one the play changed keep their cards and pictures.
    const int first = std::clamp(g.PlayFirstSlot, 1, s.TableCount + 1);
    g.PlayFirstSlot = 1;
    ClosePlay(s, p, first);
    if (p == s.HumanPlayer()) {
        const auto redraw = [&](int i) {
            if (i <= s.CardsInHand)
                w.HandImages[p][i]->showPicture(s.Hands[p][i]);
            else
                w.HandImages[p][i]->hide();
        };
        // Three positions unrolled, an ordinary hand's; the rest only in a hand dealt whole.
        redraw(1), redraw(2), redraw(3);
        for (int i = 4; i <= s.CardsPerDeal; ++i) redraw(i);
        // Only his clicks frame his cards.
        HideHandFrames(w, s.CardsPerDeal);
    } else {
        // A computer's cards all show their backs but the one it played, and the hand closes up behind
        // it: that position shows a back again if a card moved into it, and the last one goes.
        if (g.PlayHandPos <= s.CardsInHand) w.HandImages[p][g.PlayHandPos]->showPicture(CardBack);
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

} // namespace ventora
