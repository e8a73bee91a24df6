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

// The last deal of two players, player 2 first to play with the 10 of clubs and the 4s of swords and
// clubs, player 1 holding the 6 of cups, the king of coins and the 10 of swords; on the table the 9 of
// clubs and the 3 of swords. Player 2 can take nothing and lays its lowest card, the first of two alike
// in its hand: the 4 of swords, from its second position. Had the 4 of clubs come before it, that would
// have been laid; so its hand is the 10, then the 4 of clubs. If player 1 lays its 10, player 2 may take
// it with its own 10 or take the 4 with the 4, alike to the classic player, which then plays its later
// card: the 4 takes the 4, and player 1's 10 stays to be taken back. In the other order the 10 would be
// taken: laying it is then as bad as it is best here.
GameState handOrderPosition() {
    GameState s(std::make_unique<SeededRandom>(1));
    testing::LayPosition(s, 2, {2, 1}, {39, 23}, {{16, 10, 30}, {40, 24, 34}}, 1, 3);
    s.DealNo = s.DealsPerHand - 1;
    for (const auto& [side, pile] :
         {std::pair{1, std::vector{4, 5, 7, 13, 14, 15, 19, 20, 21, 22, 26, 28, 29, 32, 38}},
          std::pair{2, std::vector{1, 2, 3, 6, 8, 9, 11, 12, 17, 18, 25, 27, 31, 33, 35, 36, 37}}})
        for (int c : pile) {
            s.Captured[side][c] = true;
            testing::Expose(s, c);
        }
    s.LastTakerSide = 1;
    ClassicPolicy classic;
    FindCaptureOptions(s, 2);
    PlayMove(s, 2, classic.Choose(s, 2));
    FindCaptureOptions(s, 1);
    return s;
}

TEST(ExactEndgame, TheStrongPlayerWeighsTheOtherHandInEachOrderItsPlaysAllow) {
    const GameState s = handOrderPosition();
    ASSERT_EQ(s.DealPlayCount, 1);
    ASSERT_EQ(s.DealPlays[0].CardNo, 24);
    ASSERT_EQ(s.DealPlays[0].HandPos, 2);
    ASSERT_TRUE(ExactEndgame::nothingToDraw(s));
    GameState otherOrder = s;
    std::swap(otherOrder.Hands[2][1], otherOrder.Hands[2][2]);
    ClassicPolicy classic;
    const Margin margin(1);
    // Each move of player 1 (by its card) with its margin against the classic player, in the real order of
    // the other hand and in the other one.
    const struct {
        int card;
        double real, other;
    } moves[] = {{30, 0.0, -2.0}, {16, -1.0, -1.0}, {10, -2.0, -2.0}};
    const auto valueOf = [&](const GameState& from, int card) {
        GameState child = from;
        int pos = 1;
        while (child.Hands[1][pos] != card) ++pos;
        EXPECT_EQ(child.CaptureOptionCount(), 0);
        return PlayMove(child, 1, Move{pos, 0}) ? bruteForceAgainst(child, 1, margin, classic, 1.0)
                                                : margin.of(child);
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.card);
        ASSERT_EQ(valueOf(s, m.card), m.real);
        ASSERT_EQ(valueOf(otherOrder, m.card), m.other);
    }
    // Taking the classic player as trusted fully, only the real order explains its play: every value is
    // that order's. With nothing read, both orders weigh alike.
    const struct {
        const char* settings;
        int played; // 0: any of the best
        bool read;
    } cases[] = {
        {"value=margin,fit=off,trust=100", 30, true},
        {"value=margin,fit=off,trust=100,read=off", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        std::string error;
        const auto settings = StrongSettings::parse(c.settings, error);
        ASSERT_TRUE(settings) << error;
        StrongStrategy strong(1, *settings);
        ComputerReasoning why;
        const Move played = MoveOf(strong.Decide(PlayerView::of(s, 1), &why));
        if (c.played) EXPECT_EQ(s.Hands[1][played.HandPos], c.played);
        ASSERT_EQ(why.Searched.size(), std::size(moves));
        for (const auto& searched : why.Searched) {
            const int card = s.Hands[1][searched.HandPos];
            const auto m =
                std::find_if(std::begin(moves), std::end(moves), [&](auto& x) { return x.card == card; });
            ASSERT_NE(m, std::end(moves));
            EXPECT_EQ(searched.Value, c.read ? m->real : (m->real + m->other) / 2) << card;
        }
    }
    // The strong player as it plays, trusting the classic player less than fully, reads it too.
    StrongStrategy strong(1);
    EXPECT_EQ(s.Hands[1][MoveOf(strong.Decide(PlayerView::of(s, 1), nullptr)).HandPos], 30);
}

} // namespace
} // namespace ventora
