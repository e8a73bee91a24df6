#include "rules/primiera.h"

#include <array>
#include <utility>

namespace ventora {

namespace {

// The ranks from the most worth to the least, the lowest first among equals: a suit's best card is the
// first of them the side holds.
constexpr std::array<int, 10> RanksByWorth = [] {
    std::array<int, 10> ranks{};
    for (int i = 0; i < 10; ++i) ranks[i] = i + 1;
    for (int i = 1; i < 10; ++i)
        for (int j = i; j > 0 && PrimieraValue[ranks[j]] > PrimieraValue[ranks[j - 1]]; --j)
            std::swap(ranks[j], ranks[j - 1]);
    return ranks;
}();

} // namespace

Primiera PrimieraOf(const GameState& s, int side) {
    Primiera p;
    const auto& pile = s.Captured[side];
    for (int suit = 1; suit <= 4; ++suit)
        for (const int rank : RanksByWorth) {
            const Card card = static_cast<Card>(10 * (suit - 1) + rank);
            if (pile[card]) {
                p.Total += PrimieraValue[rank];
                p.Best[suit] = card;
                break;
            }
        }
    return p;
}

} // namespace ventora
