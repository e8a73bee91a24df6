/*
 * Builds what one seat is shown of the game. SeatState copies the state and finds the capture
 * options for that seat; SeatViewJson writes a PlayerView as the "view" message and reads the
 * captures of its legal moves from the view's options, so these must belong to the viewer's seat.
 * Current hands of other seats appear only as counts, worked out from the progress of the deal.
 */
#include "net/seat_view.h"

#include "ai/strong_player.h"
#include "rules/capture_options.h"
#include "rules/plays.h"

#include <QJsonArray>

namespace ventora::net {

namespace {

// Side 1 comes first, at JSON index 0.
QJsonArray pair(const OneBased<int, 2>& v) {
    return QJsonArray{v[1], v[2]};
}

// Also guards the index: when it holds, TurnPos is a valid place in PlayerOrder.
bool DealRunning(const PlayerView& v) {
    return v.DealStep >= 1 && v.DealStep <= v.CardsPerDeal && v.TurnPos >= 1 && v.TurnPos <= v.NumPlayers;
}

} // namespace

// Works on a copy, so the running game keeps its own count and options.
GameState SeatState(const GameState& s, int p) {
    GameState copy = s;
    // Stops at the first empty place, so it relies on the hand being packed from place 1.
    int own = 0;
    while (own < MaxHandCards && copy.Hands[p][own + 1] != 0) ++own;
    copy.CardsInHand = own; // the mover's count is the turn's; any other seat lists its own cards
    FindCaptureOptions(copy, p);
    return copy;
}

// Places before TurnPos have already played in this step. With 3 cards a deal, step 2 and TurnPos
// 2, the first player holds 3 + 0 - 2 = 1 and the second 3 + 1 - 2 = 2.
int HandCount(const PlayerView& v, int q) {
    if (!DealRunning(v)) return 0;
    for (int pos = 1; pos <= v.NumPlayers; ++pos)
        if (v.PlayerOrder[pos] == q) return v.CardsPerDeal + (pos < v.TurnPos ? 0 : 1) - v.DealStep;
    return 0;
}

QJsonObject SeatViewJson(const PlayerView& v) {
    QJsonArray hand, table, counts, captured;
    for (int i = 1; i <= MaxHandCards; ++i)
        if (v.Hand[i] != 0) hand.append(v.Hand[i]);
    for (int slot = 1; slot <= v.TableCount; ++slot)
        if (v.TableCards[slot] != 0) table.append(v.TableCards[slot]);
    for (int q = 1; q <= v.NumPlayers; ++q) counts.append(HandCount(v, q));
    for (int side = 1; side <= 2; ++side) {
        QJsonArray pile;
        for (int c = 1; c <= CardsInDeck; ++c)
            if (v.Captured[side][c]) pile.append(c);
        captured.append(pile);
    }
    // The running deal as everyone saw it: the table it began with and each play, from which place in
    // its player's hand: what the computer players read the deal from.
    QJsonArray dealTable, dealPlays;
    for (int t = 1; t <= v.DealTableCount; ++t)
        if (v.DealTable[t] != 0) dealTable.append(v.DealTable[t]);
    for (int i = 0; i < v.DealPlayCount; ++i) {
        const DealPlay& d = v.DealPlays[i];
        QJsonArray taken;
        // These are table slots, unlike "take" below, which lists card numbers.
        for (int k = 0; k < d.TookCount; ++k) taken.append(int{d.TookSlots[k]});
        dealPlays.append(QJsonObject{
            {"seat", int{d.Player}}, {"pos", int{d.HandPos}}, {"card", int{d.CardNo}}, {"slots", taken}});
    }
    // 0 means that nobody is to move.
    const int toMove = DealRunning(v) ? v.PlayerOrder[v.TurnPos] : 0;
    QJsonObject o{{"type", "view"},
                  {"seat", v.Player},
                  {"toMove", toMove},
                  {"deal", v.DealNo + 1},
                  {"dealsPerHand", v.DealsPerHand},
                  {"hand", hand},
                  {"table", table},
                  {"handCounts", counts},
                  {"captured", captured},
                  {"sweeps", pair(v.SweepCount)},
                  {"points", pair(v.MatchPoints)},
                  {"target", v.PointsToWin},
                  {"lastTaker", v.LastTakerSide},
                  {"dealTable", dealTable},
                  {"dealPlays", dealPlays}};
    // Other seats get no "legal" key at all, not an empty list.
    if (toMove == v.Player && toMove != 0) {
        QJsonArray legal;
        for (const Move& m : LegalMoves(v)) {
            QJsonArray take;
            // A move that lays its card down keeps an empty "take", and its OptionIdx is not used.
            if (m.captures()) {
                const TCaptureOption& opt = v.CaptureOptions[m.OptionIdx];
                opt.forEachSlot([&](int slot) { take.append(v.TableCards[slot]); });
            }
            legal.append(QJsonObject{{"card", v.Hand[m.HandPos]}, {"take", take}});
        }
        o.insert("legal", legal);
    }
    return o;
}

} // namespace ventora::net
