#pragma once

#include "game/game_state.h"
#include "rules/player_view.h"

#include <QJsonObject>

namespace ventora::net {

// What a seat is sent of the game: built from PlayerView alone, the view the computer players decide
// from, so that a person over the network and a computer player see exactly the same things. The legal
// moves are listed only for the seat to move.
QJsonObject SeatViewJson(const PlayerView& v);

// The state as seat p may see it: a copy on which p's own capture options are listed, so that the view
// holds p's hand values and options, never those of the player to move.
GameState SeatState(const GameState& s, int p);

// How many cards seat q holds, from the turn alone (what everyone at the table can count).
int HandCount(const PlayerView& v, int q);

} // namespace ventora::net
