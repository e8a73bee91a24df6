#pragma once

#include "game/card.h"
#include "game/game_state.h"

namespace ventora {

// The primiera worth of a card by its rank 1..10 (ace ... king), whatever its suit.
constexpr OneBased<int, 10> PrimieraValue{0, 16, 12, 13, 14, 15, 18, 21, 10, 10, 10};

// One side's primiera: the sum over the four suits of the worth of its best card of that suit, and those
// cards, Best[suit] for coins, cups, swords, clubs. A suit the side does not hold adds 0 and has no card
// (Best 0). Among equally worth cards the lowest rank wins, so a suit held only as court cards shows its
// lowest court card.
struct Primiera {
    int Total = 0;
    OneBased<Card, 4> Best{};
};

Primiera PrimieraOf(const GameState& s, int side);

} // namespace ventora
