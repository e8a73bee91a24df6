#include "ai/beginner_player.h"
#include "ai/careless_player.h"
#include "ai/easy_player.h"
#include "ai/expert_player.h"
#include "ai/strong_levels.h"
#include "position.h"
#include "rules/capture_options.h"
#include "rules/consistency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace ventora {
namespace {

using testing::LayPosition;

// Plays a seat by a strategy in a playout, checking that every move it makes is one the rules allow.
struct CheckedPolicy : Policy {
    Strategy& strategy;
    int moves = 0, illegal = 0;
    explicit CheckedPolicy(Strategy& s) : strategy(s) {}
    Move Choose(const GameState& s, int p) override {
        const PlayerView v = PlayerView::of(s, p);
        const Move m = MoveOf(strategy.Decide(v, nullptr));
        const std::vector<Move> legal = LegalMoves(v);
        ++moves;
        illegal += std::find(legal.begin(), legal.end(), m) == legal.end();
        return m;
    }
};

// Whole matches of each level against the classic player, two and four players: every move legal, and
// the same seed plays the same match again.
TEST(CarelessPlayer, EveryMoveIsLegalAndASeedRepeatsTheMatch) {
    for (auto make : {MakeBeginnerPlayer, MakeEasyPlayer}) {
        for (int players : {2, 4}) {
            SCOPED_TRACE(::testing::Message() << players << " players");
            std::vector<int> results;
            for (int run = 0; run < 2; ++run) {
                const std::unique_ptr<Strategy> careless = make(7);
                CheckedPolicy seat(*careless);
                ClassicPolicy classic;
                GameState s(std::make_unique<SeededRandom>(21));
                SetNumPlayers(s, players);
                const SeatPolicies seats{nullptr, &classic, &seat, &classic, &seat};
                for (int match = 0; match < 6; ++match) {
                    BeginMatch(s);
                    results.push_back(PlayMatch(s, seats));
                    ASSERT_EQ(CheckConsistency(s), "");
                }
                EXPECT_GT(seat.moves, 100);
                EXPECT_EQ(seat.illegal, 0);
            }
            EXPECT_TRUE(std::equal(results.begin(), results.begin() + 6, results.begin() + 6));
        }
    }
}

struct Spot {
    std::vector<int> table, hand;
};

ComputerChoice decide(const Spot& spot, Carelessness c, std::uint64_t seed = 1) {
    GameState s(std::make_unique<SeededRandom>(1));
    LayPosition(s, 2, {1, 2}, spot.table, {spot.hand, {}});
    FindCaptureOptions(s, 1);
    CarelessStrategy careless(c, seed);
    return careless.Decide(PlayerView::of(s, 1), nullptr);
}

Card playedCard(const Spot& spot, const ComputerChoice& c) {
    return static_cast<Card>(spot.hand[c.HandPos - 1]);
}

// Each mistake, made every time, is the one it names; made never, the player is the classic one.
TEST(CarelessPlayer, EachMistakeIsTheOneItNames) {
    // The five of coins sweeps the two and three; the two of cups takes the two alone.
    const Spot sweep{{2, 13}, {5, 12, 27}};
    // Three cards are the most one capture takes: the eight's ace, two and five (the largest sum), or the
    // six's ace, two and three.
    const Spot capture{{1, 2, 13, 15}, {6, 38, 27}};
    // Nothing to take: a card is laid down.
    const Spot layDown{{10}, {1, 2, 3}};
    for (const Spot& spot : {sweep, capture, layDown}) {
        GameState s(std::make_unique<SeededRandom>(1));
        LayPosition(s, 2, {1, 2}, spot.table, {spot.hand, {}});
        FindCaptureOptions(s, 1);
        const ComputerChoice classic = ChooseComputerMove(PlayerView::of(s, 1));
        const ComputerChoice none = decide(spot, Carelessness{});
        EXPECT_EQ(MoveOf(none), MoveOf(classic));
    }
    EXPECT_EQ(playedCard(sweep, decide(sweep, Carelessness{})), 5) << "the classic player sweeps";
    EXPECT_EQ(playedCard(sweep, decide(sweep, Carelessness{.MissSweep = 1.0})), 12);

    const ComputerChoice largest = decide(capture, Carelessness{.LargestCapture = 1.0});
    EXPECT_EQ(largest.kind, ComputerChoice::Kind::Capture);
    EXPECT_EQ(playedCard(capture, largest), 38);
    GameState s(std::make_unique<SeededRandom>(1));
    LayPosition(s, 2, {1, 2}, capture.table, {capture.hand, {}});
    FindCaptureOptions(s, 1);
    EXPECT_EQ(s.CaptureOptions[largest.OptionIdx].Count, 3) << "the ace, two and five";

    std::set<int> laid;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const ComputerChoice c = decide(layDown, Carelessness{.CarelessDiscard = 1.0}, seed);
        EXPECT_EQ(c.kind, ComputerChoice::Kind::Discard);
        laid.insert(c.HandPos);
    }
    EXPECT_EQ(laid.size(), 3u) << "any card, whatever it gives the next player";
}

// The levels are made from the same pieces: at each size of table the expert looks further than the
// strong player, and the beginner is the more careless of the two careless levels.
TEST(PlayerLevels, TheLadderIsOrdered) {
    for (int players : {2, 4}) EXPECT_GT(ExpertSettings(players).Rollouts, StrongDefaults(players).Rollouts);
    const auto beginner = MakeBeginnerPlayer(), easy = MakeEasyPlayer();
    const Carelessness b = static_cast<CarelessStrategy&>(*beginner).carelessness(),
                       e = static_cast<CarelessStrategy&>(*easy).carelessness();
    EXPECT_GT(b.MissSweep, e.MissSweep);
    EXPECT_GT(b.LargestCapture, e.LargestCapture);
    EXPECT_GT(b.IgnoreRisk, e.IgnoreRisk);
    EXPECT_GT(b.CarelessDiscard, e.CarelessDiscard);
}

} // namespace
} // namespace ventora
