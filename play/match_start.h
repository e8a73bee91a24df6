#pragma once

#include "play/game.h"

namespace ventora {

// Starts a match: locks the number of players, resets the match state, sets the turn order before the
// first hand, then starts the first hand and its first deal.
void StartMatch(Game& g);

// Starts a hand: rotates the turn order by one, resets the hand state and lays four table cards, laying
// them again (the whole deck restored) while three or four of them are kings.
void StartHand(Game& g);

} // namespace ventora
