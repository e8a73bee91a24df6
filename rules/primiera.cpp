#include "rules/primiera.h"

namespace ventora {

Primiera PrimieraOf(const GameState& s, int side) {
    Primiera p;
    for (int suit = 1; suit <= 4; ++suit) {
        int best = 0;
        for (int rank = 1; rank <= 10; ++rank) {
            const Card card = static_cast<Card>(10 * (suit - 1) + rank);
            // Strictly greater: the first (lowest) of the equally worth court cards stays.
            if (s.Captured[side][card] && PrimieraValue[rank] > best) {
                best = PrimieraValue[rank];
                p.Best[suit] = card;
            }
        }
        p.Total += best;
    }
    return p;
}

} // namespace ventora
