#include "ai/computer_player.h"

namespace ventora {

// Every count is a signed int, so that 4 - seen and 40 - (SeenCount + k) may go below zero as the
// rules allow; only the final division and product are done in floating point.
double SweepRisk(int v, int a, int b, int c, const OneBased<int, 10>& SeenByValue, int SeenCount) {
    const int held = (a == v) + (b == v) + (c == v); // for v = 0 this counts the missing cards
    const int seen = (v == 0 ? SeenCount : SeenByValue[v]) + held;
    const int k = (a != 0) + (b != 0) + (c != 0);
    const int unseen = CardsInDeck - (SeenCount + k);
    const double p = unseen > 0 ? static_cast<double>(4 - seen) / static_cast<double>(unseen) : 1.0;
    return k * p;
}

} // namespace ventora
