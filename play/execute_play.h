#pragma once

#include "play/game.h"
#include "rules/plays.h"

namespace ventora {

// Plays move m of computer player p, a capture option of the turn's list or a card laid down
// (ApplyListedPlay: the move is one of the turn's own list, which a computer seat's choice picks from),
// and shows it until OK: its card turned up, a capture's table cards framed, a sweep marked and the
// capture kept for the last-capture panel, which a card laid down hides. The listener is told of the
// play, and *play too when given.
void ShowComputerPlay(Game& g, int p, Move m, PlayRecord* play);

// Plays the human's move m (player p), picked by his clicks from the turn's list, and closes it at once
// (ApplyAndCloseListedPlay: nothing shows between): a sweep is marked and a capture kept for the
// last-capture panel, his hand and the table are redrawn, and the turn passes.
void PlayHumanMove(Game& g, int p, Move m);

// Frames the table cards capture option k takes, and keeps them in Game::FramedSlots.
void FrameOption(Game& g, int k);

// Hides the frames of Game::FramedSlots.
void UnframeTable(Game& g);

// Closes the play of computer player p shown since ShowComputerPlay (ClosePlay), redraws his hand and
// the table, and passes the turn.
void FinishPlay(Game& g, int p);

} // namespace ventora
