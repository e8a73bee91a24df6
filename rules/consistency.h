#pragma once

#include "game/game_state.h"

#include <string>

namespace ventora {

// Checks that every card is in exactly one place among the deck, the hands, the table and the two piles,
// that Drawn marks exactly the cards out of the deck, that the hands hold the number of cards the turn
// says, that the counts of exposed cards agree, and that every play of the running deal was legal on the
// table it found and left the table as it lies. Returns an empty string when all holds, otherwise a
// description of every fault found.
std::string CheckConsistency(const GameState& s);

} // namespace ventora
