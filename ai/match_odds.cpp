#include "ai/match_odds.h"

#include "ai/strategy.h"
#include "rules/end_of_hand.h"
#include "rules/house_rules.h"
#include "rules/playout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace ventora {

namespace {

constexpr int Span = MatchOdds::MaxHandPoints + 1;
constexpr int ClassicHands = 3000;
constexpr std::uint64_t ClassicSeed = 0x5eed0dd5;

} // namespace

MatchOdds::HandPointsTable ClassicHandPoints(int numPlayers, int hands, const Rules& rules) {
    MatchOdds::HandPointsTable table(Span * Span, 0.0);
    GameState s(std::make_unique<SeededRandom>(ClassicSeed + numPlayers));
    SetNumPlayers(s, numPlayers);
    s.HouseRules = rules;
    ClassicPolicy classic;
    SeatPolicies seats{nullptr, &classic, &classic, &classic, &classic};
    BeginMatch(s);
    for (int i = 0; i < hands; ++i) {
        const HandScore h = PlayHand(s, seats);
        const int a = std::min(h.Points[1], MatchOdds::MaxHandPoints),
                  b = std::min(h.Points[2], MatchOdds::MaxHandPoints);
        table[a * Span + b] += 0.5;
        table[b * Span + a] += 0.5;
        // Only the hand's points count here: keep the match from ever being decided.
        s.MatchPoints = {};
        s.MatchResult = MatchUndecided;
    }
    for (double& p : table) p /= hands;
    return table;
}

MatchOdds::MatchOdds(const HandPointsTable& hand, int pointsToWin, int numPlayers, const Rules& rules)
    : target_(pointsToWin), players_(numPlayers), rules_(rules),
      fromHandStart_(pointsToWin * pointsToWin, 0.0) {
    // Every hand gives at least one point (the seven of coins), so the totals only grow: fill from the
    // highest sum of the two totals down.
    for (int sum = 2 * (target_ - 1); sum >= 0; --sum)
        for (int own = std::min(sum, target_ - 1); own >= 0 && sum - own < target_; --own) {
            const int other = sum - own;
            double w = 0.0, mass = 0.0;
            for (int a = 0; a < Span; ++a)
                for (int b = 0; b < Span; ++b) {
                    const double p = hand[a * Span + b];
                    if (p == 0.0 || a + b == 0) continue;
                    w += p * winAfterHand(own + a, other + b);
                    mass += p;
                }
            fromHandStart_[own * target_ + other] = mass > 0 ? w / mass : 0.5;
        }
}

double MatchOdds::winAfterHand(int own, int other) const {
    switch (MatchOutcome(own, other, target_)) {
    case MatchWonBySide1:
        return 1.0;
    case MatchWonBySide2:
        return 0.0;
    case MatchTied:
        return 0.5;
    default:
        return fromHandStart_[own * target_ + other];
    }
}

MatchOdds MatchOdds::of(int numPlayers, int pointsToWin, const Rules& rules) {
    // One table per number of players and rule set (by the rules' own text), each played out once; a
    // few kilobytes each.
    static std::mutex guard;
    static std::map<std::pair<int, std::string>, HandPointsTable> tables;
    const int players = numPlayers == 4 ? 4 : 2;
    const std::lock_guard lock(guard);
    auto [at, added] = tables.try_emplace({players, RulesText(rules)});
    if (added) at->second = ClassicHandPoints(players, ClassicHands, rules);
    return MatchOdds(at->second, pointsToWin, players, rules);
}

} // namespace ventora
