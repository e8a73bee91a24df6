#pragma once

#include "play/game.h"

namespace ventora {

// A match's number fixes its cards. The window starts every match through here: the deck's generator
// is seeded with the number itself just before the match's first draw, and the match then draws from
// that one stream, hand after hand, so the same number deals the same cards in the same order however
// the match is played. The simulator never calls this; it keeps one stream for its whole run.
constexpr int FirstMatchNumber = 1;
constexpr int LastMatchNumber = 99999;

// File > New Game with the cards of match `number` (FirstMatchNumber..LastMatchNumber). Does nothing
// and returns false when New Game is disabled or the number is out of range.
bool StartNumberedMatch(Game& g, int number);

} // namespace ventora
