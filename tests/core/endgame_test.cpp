#include "ai/endgame.h"
#include "ai/strong_player.h"
#include "ai_position.h"
#include "rules/capture_options.h"
#include "rules/end_of_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace ventora {
namespace {

// The hand's margin in points for a side.
class Margin final : public HandValue {
  public:
    explicit Margin(int side) : side_(side) {}
    double of(GameState& done) const override {
        GiveRestToLastTaker(done);
        const HandScore h = ScoreHand(done);
        return h.Points[side_] - h.Points[3 - side_];
    }

  private:
    int side_;
};

// Whether the side takes the seven of coins and at least four points: a value with many ties, where a
// pruning fault shows.
class SevenAndFour final : public HandValue {
  public:
    explicit SevenAndFour(int side) : side_(side) {}
    double of(GameState& done) const override {
        GiveRestToLastTaker(done);
        const bool seven = done.Captured[side_][SevenOfCoins];
        return seven && ScoreHand(done).Points[side_] >= 4 ? 1.0 : 0.0;
    }

  private:
    int side_;
};

// Every line of play tried, no pruning: the value for side with both sides at their best.
double bruteForce(const GameState& from, int side, const HandValue& v) {
    GameState s = from;
    const int p = PlayerToMove(s);
    FindCaptureOptions(s, p);
    const bool maximise = SideOf(p) == side;
    double best =
        maximise ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (const Move m : LegalMoves(PlayerView::of(s, p))) {
        GameState child = s;
        const double x = PlayMove(child, p, m) ? bruteForce(child, side, v) : v.of(child);
        best = maximise ? std::max(best, x) : std::min(best, x);
    }
    return best;
}

// Every line tried against a model of the other side: its model's move with probability trust, any legal
// move alike otherwise.
double bruteForceAgainst(const GameState& from, int side, const HandValue& v, Policy& model, double trust) {
    GameState s = from;
    const int p = PlayerToMove(s);
    FindCaptureOptions(s, p);
    const Move likely = model.Choose(s, p);
    const std::vector<Move> moves = LegalMoves(PlayerView::of(s, p));
    double best = -std::numeric_limits<double>::infinity(), sum = 0.0, atLikely = 0.0;
    for (const Move m : moves) {
        GameState child = s;
        const double x =
            PlayMove(child, p, m) ? bruteForceAgainst(child, side, v, model, trust) : v.of(child);
        best = std::max(best, x);
        sum += x;
        if (m == likely) atLikely = x;
    }
    return SideOf(p) == side ? best
                             : trust * atLikely + (1 - trust) * sum / static_cast<double>(moves.size());
}

// A seeded hand played by the classic player up to the given play of its last deal; the options of the
// player to move are listed.
GameState lastDealPosition(int players, std::uint64_t seed, int playsIntoLastDeal) {
    return testing::ClassicPlaysInto(players, seed, CardsInDeck - 4 - 3 * players + playsIntoLastDeal);
}

TEST(ExactEndgame, AgreesWithEveryLineTriedOnTheLastDeal) {
    // Two players from the deal's first play on; four players (every hand known to the solver) from its
    // sixth, where trying every line stays quick.
    ExactEndgame exact;
    int positions = 0, differentMoves = 0;
    for (int players : {2, 4})
        for (std::uint64_t seed = 1; seed <= 12; ++seed)
            for (int plays = players == 2 ? 0 : 6; plays < 3 * players; plays += 2) {
                const GameState s = lastDealPosition(players, seed, plays);
                ASSERT_TRUE(ExactEndgame::nothingToDraw(s));
                const int p = PlayerToMove(s);
                const int side = SideOf(p);
                SCOPED_TRACE(::testing::Message()
                             << players << " players, seed " << seed << ", play " << plays);
                const Margin margin(side);
                const SevenAndFour seven(3 - side);
                EXPECT_EQ(exact.value(s, side, margin), bruteForce(s, side, margin));
                EXPECT_EQ(exact.value(s, 3 - side, seven), bruteForce(s, 3 - side, seven));
                std::vector<double> values;
                for (const Move m : LegalMoves(PlayerView::of(s, p))) {
                    GameState child = s;
                    const double expected =
                        PlayMove(child, p, m) ? bruteForce(child, side, margin) : margin.of(child);
                    EXPECT_EQ(exact.valueAfter(s, p, m, side, margin), expected)
                        << "position " << m.HandPos << " option " << m.OptionIdx;
                    values.push_back(expected);
                }
                differentMoves +=
                    std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) != values.end();
                ++positions;
            }
    EXPECT_GT(differentMoves, positions / 8) << "the positions must offer moves of different worth";
}

TEST(ExactEndgame, AgainstAModelAgreesWithEveryLineTried) {
    ExactEndgame exact;
    ClassicPolicy classic;
    for (double trust : {1.0, 0.9, 0.0}) {
        exact.modelOtherSide(&classic, trust);
        for (int players : {2, 4})
            for (std::uint64_t seed = 1; seed <= 8; ++seed)
                for (int plays = players == 2 ? 0 : 6; plays < 3 * players; plays += 3) {
                    const GameState s = lastDealPosition(players, seed, plays);
                    const int side = SideOf(PlayerToMove(s));
                    SCOPED_TRACE(::testing::Message() << players << " players, seed " << seed << ", play "
                                                      << plays << ", trust " << trust);
                    for (int valued : {side, 3 - side}) {
                        const Margin margin(valued);
                        EXPECT_NEAR(exact.value(s, valued, margin),
                                    bruteForceAgainst(s, valued, margin, classic, trust), 1e-9);
                    }
                }
    }
}

TEST(ExactEndgame, SureOfTheModelItPlaysThroughTheDealBeforeTheLast) {
    // Trusted at least as much as the threshold, the other side makes its model's move alone: the value
    // of a model trusted fully, also from the deal before the last of two players, which the search
    // crosses into the last deal. Below the threshold the search mixes in the other moves as before.
    ExactEndgame exact;
    ClassicPolicy classic;
    const struct {
        double trust, sureFrom;
        int playsIntoDeal; // of the last deal, or negative: of the deal before it, counted from its end
        bool sure;
    } cases[] = {
        {0.97, 0.9, 0, true},  {0.97, 0.9, 3, true},  {0.9, 0.9, 0, true},   {1.0, 0.9, 5, true},
        {0.97, 0.9, -6, true}, {0.97, 0.9, -3, true}, {0.97, 0.9, -1, true}, {0.8, 0.9, 2, false},
        {0.5, 1.0, 1, false},  {0.97, 2.0, 0, false},
    };
    for (const auto& c : cases)
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            const GameState s = lastDealPosition(2, seed, c.playsIntoDeal);
            ASSERT_EQ(ExactEndgame::nothingToDraw(s), c.playsIntoDeal >= 0);
            exact.modelOtherSide(&classic, c.trust, c.sureFrom);
            EXPECT_EQ(exact.sure(), c.sure);
            const int side = SideOf(PlayerToMove(s));
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", play " << c.playsIntoDeal << ", trust "
                                              << c.trust << ", sure from " << c.sureFrom);
            for (int valued : {side, 3 - side}) {
                const Margin margin(valued);
                EXPECT_NEAR(exact.value(s, valued, margin),
                            bruteForceAgainst(s, valued, margin, classic, c.sure ? 1.0 : c.trust), 1e-9);
            }
        }
}

TEST(ExactEndgame, TheStrongPlayerPlaysTheLastDealOfTwoAtItsBest) {
    // In the last deal of two players the other hand is known by elimination: every move's value is its
    // exact one, and the move played the best of them.
    StrongSettings settings;
    settings.MatchValue = false; // the margin, which the brute force computes as well
    settings.EndModel = false;   // against the best defence
    for (std::uint64_t seed = 20; seed < 40; ++seed)
        for (int plays = 0; plays < 6; ++plays) {
            const GameState s = lastDealPosition(2, seed, plays);
            const int p = PlayerToMove(s);
            const std::vector<Move> moves = LegalMoves(PlayerView::of(s, p));
            StrongStrategy strong(seed, settings);
            ComputerReasoning why;
            const Move played = MoveOf(strong.Decide(PlayerView::of(s, p), &why));
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", play " << plays);
            if (moves.size() <= 1) continue;
            double best = -1e9;
            for (const auto& searched : why.Searched) {
                const Move m{searched.HandPos, searched.OptionIdx};
                GameState child = s;
                const Margin margin(SideOf(p));
                const double exact =
                    PlayMove(child, p, m) ? bruteForce(child, SideOf(p), margin) : margin.of(child);
                EXPECT_EQ(searched.Value, exact) << "position " << m.HandPos << " option " << m.OptionIdx;
                best = std::max(best, exact);
            }
            EXPECT_EQ(why.Searched.front().Value, best);
            EXPECT_EQ(played, (Move{why.Searched.front().HandPos, why.Searched.front().OptionIdx}));
        }
}

} // namespace
} // namespace ventora
