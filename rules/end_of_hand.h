#pragma once

#include "game/game_state.h"
#include "rules/events.h"

namespace ventora {

// Gives the cards still lying on the table at the end of a hand to the side that captured last, however
// many deals ago that was. TableCards itself is left for the next hand to clear. Before the first capture
// of the run there is no such side: the cards then go to nobody.
void GiveRestToLastTaker(GameState& s);

// Scores the finished hand: cards, coins, the seven of coins, primiera and sweeps for both sides. Cards
// and coins are counted from each side's own pile, the point going to the side with more; equal amounts
// score nothing. The points are added to MatchPoints and recorded as the next entry of HandHistory.
HandScore ScoreHand(GameState& s);

// Decides the match after a hand has been scored. When both sides have reached PointsToWin the higher
// total wins and equal totals are a tie, decided again after every further hand; otherwise the side
// that has reached it wins. Leaves MatchResult undecided while neither side has.
void DecideMatch(GameState& s);

// How many of the cards firstCard..lastCard the side has taken in this hand.
int CapturedCount(const GameState& s, int side, int firstCard, int lastCard);

} // namespace ventora
