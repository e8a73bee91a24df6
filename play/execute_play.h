#pragma once

#include "play/game.h"

namespace ventora {

// Applies capture option k with the card at hand position h of player p (ApplyListedPlay: the option is
// one of the turn's own list, which the person's clicks and a computer seat's choice pick from) and
// shows it: a sweep is marked, and the capture is kept for the last-capture panel. A computer player's
// card is turned up and the captured cards framed.
PlayRecord ExecuteCapture(Game& g, int p, int k, int h);

// Lays the card at hand position h of player p on the table, in the first free slot (ApplyListedPlay,
// which refuses it for a card that can capture).
PlayRecord LayDown(Game& g, int p, int h);

// Frames the table cards capture option k takes, and keeps them in Game::FramedSlots.
void FrameOption(Game& g, int k);

// Hides the frames of Game::FramedSlots.
void UnframeTable(Game& g);

// Closes a play of player p (ClosePlay), redraws his hand and the table, and passes the turn.
void FinishPlay(Game& g, int p);

} // namespace ventora
