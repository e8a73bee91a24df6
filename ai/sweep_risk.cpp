#include "ai/computer_player.h"

namespace ventora {

// Every count is a signed int, so that 4 - seen and 40 - (SeenCount + k) may go below zero as the
// rules allow; only the final division and product are done in floating point. A hand holds three cards,
// rarely more: the loop is left plain, as the setup of a vectorised one would cost more than the loop.
[[gnu::optimize("no-tree-vectorize")]] double SweepRisk(int v, std::span<const int> held,
                                                        const OneBased<int, 10>& SeenByValue, int SeenCount) {
    int same = 0, k = 0; // for v = 0, same counts the missing cards
    for (const int value : held) {
        same += value == v;
        k += value != 0;
    }
    const int seen = (v == 0 ? SeenCount : SeenByValue[v]) + same;
    const int unseen = CardsInDeck - (SeenCount + k);
    const double p = unseen > 0 ? static_cast<double>(4 - seen) / static_cast<double>(unseen) : 1.0;
    return k * p;
}

} // namespace ventora
