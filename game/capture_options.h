#pragma once

#include "game/game_state.h"

namespace ventora {

// Lists every capture player p could make with each card 1..CardsInHand of his hand, in the fixed order
// the rest of the turn relies on: grouped by hand card; within a card the singles, and only when there is
// no single the pairs, triples and quadruples, each in lexicographic slot order. Refreshes HandValues,
// TableValues and TableCount, and clears SweepPending and HandKeep.
void FindCaptureOptions(GameState& s, int p);

} // namespace ventora
