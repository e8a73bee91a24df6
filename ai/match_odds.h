#pragma once

#include "game/house_rules.h"

#include <vector>

namespace ventora {

// The chance that a side wins the match, from the totals of the two sides once a hand is over. Built
// once per number of players, house rules and target from how the points of a hand fall between two
// sides of equal strength (the classic player's own hands under those rules, played out with a fixed
// seed), so that a point is worth what it is worth at that score: little early on, everything one point
// from the target. House rules that add points (king of coins, napola) or deal the hand whole give other
// hands, and so other odds.
class MatchOdds {
  public:
    // The odds for a match of numPlayers (2 or 4) to pointsToWin under the house rules, from the classic
    // player's hands (played out once per number of players and rules, on first use; safe to call from
    // several threads).
    static MatchOdds of(int numPlayers, int pointsToWin, const Rules& rules = {});
    int pointsToWin() const { return target_; }
    // Made for a match of these.
    bool fits(int numPlayers, int pointsToWin, const Rules& rules) const {
        return players_ == numPlayers && target_ == pointsToWin && rules_ == rules;
    }

    // The chance of winning for a side with total own against other, both counted after the hand: 1 or 0
    // for a decided match, even for a tie (which plays on), otherwise the chance from the next hand on.
    double winAfterHand(int own, int other) const;

    // How often a hand gives a side a points and the other side b, a and b capped at MaxHandPoints.
    static constexpr int MaxHandPoints = 16;
    using HandPointsTable = std::vector<double>; // (a, b) at a * (MaxHandPoints + 1) + b; sums to 1

    // From a table of hand points, for a match of numPlayers to pointsToWin under the rules the table is of.
    MatchOdds(const HandPointsTable& hand, int pointsToWin, int numPlayers, const Rules& rules);

  private:
    int target_;
    int players_;
    Rules rules_;
    std::vector<double> fromHandStart_; // [own * target + other], both below the target
};

// How the points of a hand fall between the two sides when the classic player plays every seat under the
// house rules: many hands played out from a fixed seed, each counted for both sides so that the table is
// symmetric.
MatchOdds::HandPointsTable ClassicHandPoints(int numPlayers, int hands, const Rules& rules = {});

} // namespace ventora
