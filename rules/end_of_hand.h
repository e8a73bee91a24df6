#pragma once

#include "game/game_state.h"
#include "rules/events.h"

namespace ventora {

// Gives the cards still lying on the table at the end of a hand to the side that captured last, however
// many deals ago that was. TableCards itself is left for the next hand to clear. Before the first capture
// of the run there is no such side: the cards then go to nobody.
void GiveRestToLastTaker(GameState& s);

// Counts the finished hand's points, line by line: cards, coins, the seven of coins, primiera and sweeps
// for both sides, and the king of coins and napola when the house rules count them. Cards and coins are
// counted from each side's own pile, the point going to the side with more; equal amounts score
// nothing. Changes nothing: Hand and Totals are left for ScoreHand.
HandScore CountHand(const GameState& s);

// The napola points of a side holding the coins marked in held (1..10): three for the ace, two and three,
// one more for each following coin held without a break; 0 without the first three.
int NapolaPoints(const CardSet& held);

// Scores the finished hand (CountHand), adds the points to MatchPoints and records them as the next entry
// of HandHistory.
HandScore ScoreHand(GameState& s);

// How a match to target stands at the totals points1 and points2: when both sides have reached the target
// the higher total wins and equal totals are a tie; otherwise the side that has reached it wins, and the
// match is undecided while neither has.
int MatchOutcome(int points1, int points2, int target);

// Decides the match after a hand has been scored, by MatchOutcome; a tie is decided again after every
// further hand. Leaves MatchResult as it is while neither side has reached the target.
void DecideMatch(GameState& s);

// How many of the cards firstCard..lastCard the side has taken in this hand.
int CapturedCount(const GameState& s, int side, int firstCard, int lastCard);

} // namespace ventora
