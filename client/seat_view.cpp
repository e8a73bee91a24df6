/*
 * Keeps a steady millisecond clock and rebuilds a SeatView's counted fields from its piles, table
 * and hand counts, clearing them first so that a repeated call gives the same result.
 */
#include "client/seat_view.h"

#include <chrono>

namespace ventora::client {

long long SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CompleteView(SeatView& v) {
    const int n = v.Settings.NumPlayers;
    v.SeenByValue = {};
    v.SeenCount = 0;
    for (int side = 1; side <= 2; ++side)
        for (Card c : v.Captured[side]) {
            ++v.SeenByValue[CardValue(c)];
            ++v.SeenCount;
        }
    for (Card c : v.Table) {
        ++v.SeenByValue[CardValue(c)];
        ++v.SeenCount;
    }
    v.PlayerOrder = {};
    v.DealStep = v.TurnPos = 0;
    if (v.ToMove < 1 || v.ToMove > n) return;
    const int held = v.HandCounts[v.ToMove];
    const int dealt = ShapeOf(v.Settings).CardsPerDeal;
    if (held < 1 || held > dealt) return;
    v.DealStep = dealt + 1 - held;
    // The first of the step: walking back from the seat to move over the seats that have played.
    int first = v.ToMove;
    // Four seats, three cards a deal, seat 1 to move with 2, seats 4 and 3 with 1, seat 2 with 2:
    // first becomes 3, the order 3, 4, 1, 2 and TurnPos 3.
    for (int back = 1; back < n; ++back) {
        const int seat = (v.ToMove - back - 1 + n) % n + 1;
        if (v.HandCounts[seat] != held - 1) break;
        first = seat;
    }
    for (int i = 1; i <= n; ++i) {
        v.PlayerOrder[i] = (first + i - 2) % n + 1;
        if (v.PlayerOrder[i] == v.ToMove) v.TurnPos = i;
    }
}

} // namespace ventora::client
