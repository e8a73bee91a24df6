#pragma once

#include "game/game.h"

namespace ventora {

// Gives the cards still lying on the table at the end of a hand to the side that captured last, however
// many deals ago that was, and hides their pictures. TableCards itself is left for the next hand to clear.
// Before the first capture of the run there is no such side: the cards then go to nobody.
void GiveRestToLastTaker(Game& g);

// Scores the finished hand into the hand-score dialog and the match state: cards, coins, the seven of
// coins, primiera and sweeps for both sides; the points are added to MatchPoints and recorded as the
// next entry of HandHistory. Fills every label and picture the dialog shows, but does not show it.
// Cards and coins are counted from each side's own pile, the point going to the side with more.
void ScoreHand(Game& g);

// How many of the cards firstCard..lastCard the side has taken in this hand.
int CapturedCount(const GameState& s, int side, int firstCard, int lastCard);

} // namespace ventora
