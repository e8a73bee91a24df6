#pragma once

#include "game/game.h"

namespace ventora {

// Applies capture option k with the card at hand position h of player p: the cards go to the side's
// pile, a sweep is counted and marked when SweepPending is set, and the capture is written as a sum in
// the last-capture panel. A computer player's card is turned up and the captured cards framed.
void ExecuteCapture(Game& g, int p, int k, int h);

// Lays the card at hand position h of player p on the table, in the first free slot.
void LayDown(Game& g, int p, int h);

// Writes the last-capture text into text: "7 = 3 + 4" for one to three cards, "10=1+2+3+4" for four.
void CaptureText(std::string& text, int playedValue, const int* takenValues, int count);

// Closes a play of player p: closes the gaps in his hand and on the table, redraws both, passes the turn.
void FinishPlay(Game& g, int p);

} // namespace ventora
