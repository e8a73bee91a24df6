#pragma once

#include "play/game.h"
#include "rules/plays.h"

namespace ventora {

// Plays the human's move m (player p), picked by his clicks from the turn's list, and closes it at once
// (ApplyAndCloseListedPlay: nothing shows between): a sweep is marked and a capture kept for the
// last-capture panel, his hand and the table are redrawn, and the turn passes.
void PlayHumanMove(Game& g, int p, Move m);

// Frames the table cards capture option k takes, and keeps them in Game::FramedSlots.
void FrameOption(Game& g, int k);

// Hides the frames of Game::FramedSlots.
void UnframeTable(Game& g);

// Closes the play of computer player p shown since his turn (ClosePlay), redraws his hand and
// the table, and passes the turn.
void FinishPlay(Game& g, int p);

// Applies move m of player p from the turn's list, closed at once with Close, and tells the listener of
// it, and play too when given; returns the card played. Out of line: the record it makes would make every
// play that nobody follows save and clear it.
template <bool Close> [[gnu::noinline]] Card ApplyTold(Game& g, int p, Move m, PlayRecord* play) {
    PlayRecord own;
    if (!play) play = &own;
    const Card card = Close ? ApplyAndCloseListedPlay(g.S, p, m, play) : ApplyListedPlay(g.S, p, m, play);
    g.listener->onPlay(*play);
    return card;
}

// What capture o of player p with card shows, right after it was applied: a sweep's marker, and the
// capture in the last-capture panel. Written into both plays, the human's and a computer's.
[[gnu::always_inline]] inline void ShowCapture(Game& g, int p, const TCaptureOption& o, Card card) {
    const GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    // The turn's capture list cleared it; only this play can have set it.
    if (s.SweepPending) [[unlikely]] {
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

// The first table slot move m changed, the turn's list made and the play applied: the first slot a
// capture took, or a card laid down's new one.
inline int FirstChangedSlot(const GameState& s, Move m) {
    return m.captures() ? s.CaptureOptions[m.OptionIdx].firstSlot() : s.TableCount;
}

} // namespace ventora
