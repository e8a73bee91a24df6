#include "ai_position.h"

namespace ventora {
namespace {

using testing::AiPosition;
using testing::allCardsBut;
using testing::runningSum;
using Kind = ComputerChoice::Kind;

// The move, decided once with reasoning and once without: both must agree.
ComputerChoice decide(const AiPosition& p, ComputerReasoning& why) {
    const ComputerChoice c = ChooseComputerMove(p.view(), &why);
    const ComputerChoice bare = ChooseComputerMove(p.view());
    EXPECT_EQ(bare.kind, c.kind);
    EXPECT_EQ(bare.OptionIdx, c.OptionIdx);
    EXPECT_EQ(bare.HandPos, c.HandPos);
    return c;
}

std::vector<int> ranking(const ComputerReasoning& why) {
    std::vector<int> r;
    for (int j = 0; j < why.CandidateCount; ++j) r.push_back(why.Candidates[j].OptionIdx);
    return r;
}

HandFlags keep(bool a, bool b, bool c) {
    return {false, a, b, c};
}

TEST(OptionScore, RunningDoubleInTheRulesOrder) {
    struct Case {
        const char* what;
        std::vector<int> table, hand;
        int option;
        double running; // the amounts in the order of the rules, added one by one
        double decimal;
    } cases[] = {
        {"the seven of coins taken with the seven of cups",
         {7, 32},
         {17, 24, 29},
         1,
         runningSum({0.0476 * 2, 0.1667, 0.175, 1.0, 0.175}),
         1.6119},
        {"the three of swords taken with the three of clubs",
         {23, 35},
         {33},
         1,
         runningSum({0.0476 * 2}),
         0.0952},
        {"the three of swords, alone on the table", {23}, {33}, 1, runningSum({1.5, 0.0476 * 2}), 1.5952},
        {"the seven of coins played on the seven of swords",
         {27, 34},
         {7},
         1,
         runningSum({0.0476 * 2, 0.175, 0.1667, 0.175, 1.0}),
         1.6119},
        {"the five of coins taken with the five of swords",
         {5, 39},
         {25},
         1,
         runningSum({0.0476 * 2, 0.1667, 0.025, 0.025}),
         0.3119},
        {"a triple with the six of coins, after a pair",
         {6, 21, 32, 38},
         {19},
         2,
         runningSum({0.0476 * 4, 0.1667, 0.05}),
         0.4071},
        {"the whole table in a quadruple with the seven of coins",
         {7, 11, 21, 31},
         {40},
         1,
         runningSum({1.5, 0.0476 * 5, 0.1667, 0.175, 1.0}),
         3.0797},
    };
    for (const Case& t : cases) {
        const AiPosition p(t.table, t.hand);
        ASSERT_GE(p.s.CaptureOptionCount(), t.option) << t.what;
        const double score = OptionScore(p.view(), t.option);
        EXPECT_DOUBLE_EQ(score, t.running) << t.what;
        EXPECT_NEAR(score, t.decimal, 1e-12) << t.what;
    }
}

TEST(ComputerMove, NoCaptureLaysACardDownWithEveryCardFree) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        int handPos;
        DiscardRule rule;
    } cases[] = {
        {"three cards: the discard choice, here the lowest", {13, 24, 38}, 1, DiscardRule::Lowest},
        {"one card: it is laid down", {38}, 1, DiscardRule::OnlyCard},
    };
    for (const Case& t : cases) {
        const AiPosition p({30, 39}, t.hand, {1, 11});
        ASSERT_EQ(p.s.CaptureOptionCount(), 0) << t.what;
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        EXPECT_EQ(c.kind, Kind::Discard) << t.what;
        EXPECT_EQ(c.HandPos, t.handPos) << t.what;
        EXPECT_EQ(why.HandKeep, keep(false, false, false)) << t.what;
        EXPECT_EQ(why.Rule, t.rule) << t.what;
        EXPECT_EQ(why.CandidateCount, 0) << t.what;
        EXPECT_EQ(why.DiscardCandidateCount, static_cast<int>(t.hand.size())) << t.what;
    }
}

// A capture of the whole table outranks every other, and its risk never exceeds its score.
TEST(ComputerMove, TakesTheWholeTable) {
    struct Case {
        const char* what;
        std::vector<int> table, hand, playedBefore;
        int option;
    } cases[] = {
        {"the king takes 7 + 1 + 2, rather than the seven of coins taking the seven of cups",
         {17, 31, 22},
         {7, 40},
         {34},
         2},
        {"the king takes the seven of coins and the three, rather than the seven of cups the seven",
         {7, 33},
         {17, 30},
         {34, 24},
         2},
        {"the last play of the hand, where unseen is 0 and the risk is 1.0",
         {5},
         {25},
         allCardsBut({25, 5}),
         1},
    };
    for (const Case& t : cases) {
        const AiPosition p(t.table, t.hand, t.playedBefore);
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        ASSERT_EQ(c.kind, Kind::Capture) << t.what;
        EXPECT_EQ(c.OptionIdx, t.option) << t.what;
        EXPECT_EQ(p.s.CaptureOptions[c.OptionIdx].Count, p.s.TableCount) << t.what;
        EXPECT_EQ(c.HandPos, p.s.CaptureOptions[t.option].HandIdx) << t.what;
        EXPECT_EQ(why.Candidates[0].OptionIdx, t.option) << t.what;
        EXPECT_EQ(why.AcceptedRank, 1) << t.what;
        EXPECT_EQ(why.Candidates[0].Remaining, 0) << t.what;
        EXPECT_TRUE(why.Candidates[0].RiskWeighed) << t.what;
        EXPECT_LE(why.Candidates[0].Risk, why.Candidates[0].Score) << t.what;
    }
    const AiPosition last({5}, {25}, allCardsBut({25, 5}));
    ComputerReasoning why;
    decide(last, why);
    EXPECT_EQ(why.Candidates[0].Risk, 1.0);
    EXPECT_NEAR(why.Candidates[0].Score, 1.8119, 1e-12);
}

// Between equal scores the later option is weighed first, except at the fifth place, where the earlier
// option stays and a later equal one is dropped.
TEST(ComputerMove, RanksEqualScoresLaterFirst) {
    struct Case {
        const char* what;
        std::vector<int> table, hand;
        int options;
        std::vector<int> ranking;
    } cases[] = {
        {"two threes take the same three", {23, 38, 29}, {33, 13}, 2, {2, 1}},
        {"nine pairs of an ace and an eight", {11, 21, 31, 18, 28, 38}, {29}, 9, {5, 4, 3, 2, 1}},
    };
    for (const Case& t : cases) {
        const AiPosition p(t.table, t.hand);
        ASSERT_EQ(p.s.CaptureOptionCount(), t.options) << t.what;
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        EXPECT_EQ(ranking(why), t.ranking) << t.what;
        for (int k = 2; k <= t.options; ++k) // all equal: equal doubles
            EXPECT_EQ(OptionScore(p.view(), k), OptionScore(p.view(), 1)) << t.what;
        ASSERT_EQ(c.kind, Kind::Capture) << t.what;
        EXPECT_EQ(c.OptionIdx, t.ranking[0]) << t.what << ": more than 10 stays on the table, so no risk";
        EXPECT_EQ(c.HandPos, p.s.CaptureOptions[t.ranking[0]].HandIdx) << t.what;
        EXPECT_FALSE(why.Candidates[0].RiskWeighed) << t.what;
    }
}

// Table 1, 1, 2, 2, 8: the four of cups has a pair and two triples (leaving 10), the five of cups two
// triples (leaving 9), the ace two singles (leaving 13). The five best all leave 10 or less with an
// estimate of 0.375 above their scores; the ace's singles, which would be safe, are never looked at.
TEST(ComputerMove, OnlyTheFiveBestAreWeighed) {
    const AiPosition p({11, 21, 12, 22, 18}, {14, 15, 31});
    ASSERT_EQ(p.s.CaptureOptionCount(), 7);
    ComputerReasoning why;
    const ComputerChoice c = decide(p, why);
    EXPECT_EQ(ranking(why), (std::vector<int>{5, 4, 3, 2, 1}));
    for (int j = 0; j < 5; ++j) {
        const auto& w = why.Candidates[j];
        EXPECT_TRUE(w.Examined) << j;
        EXPECT_TRUE(w.Refused) << j;
        EXPECT_DOUBLE_EQ(w.Risk, 3 * (4.0 / 32.0)) << j;
        EXPECT_EQ(w.Remaining, j < 2 ? 9 : 10) << j;
    }
    EXPECT_EQ(why.AcceptedRank, 0);
    EXPECT_TRUE(why.FallbackPlayed);
    EXPECT_EQ(why.FallbackOption, 5) << "of the equal best score minus risk, the higher ranked";
    ASSERT_EQ(c.kind, Kind::Capture) << "every card can capture, so none may be laid down";
    EXPECT_EQ(c.OptionIdx, 5);
    EXPECT_EQ(c.HandPos, 2);
    EXPECT_EQ(why.HandKeep, keep(true, true, true));
}

// The same table of 1, 1, 2, 2, 8 with a king exposed: the four's options (leaving 10) now carry 3 x 3/31,
// the five's (leaving 9) still 3 x 4/31, so every candidate is still refused, but the four's triples keep
// the better score minus risk, though the five's triples scored higher.
TEST(ComputerMove, TheFallbackIsTheBestScoreMinusRisk) {
    struct Case {
        const char* what;
        std::vector<int> playedBefore;
        int option;
    } cases[] = {
        {"equal risks: the best score", {}, 5},
        {"a king exposed: the higher-ranked of the two triples of the four", {40}, 3},
    };
    for (const Case& t : cases) {
        const AiPosition p({11, 21, 12, 22, 18}, {14, 15, 31}, t.playedBefore);
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        EXPECT_EQ(ranking(why), (std::vector<int>{5, 4, 3, 2, 1})) << t.what;
        for (int j = 0; j < 5; ++j) EXPECT_TRUE(why.Candidates[j].Refused) << t.what << j;
        EXPECT_EQ(why.FallbackOption, t.option) << t.what;
        ASSERT_EQ(c.kind, Kind::Capture) << t.what;
        EXPECT_EQ(c.OptionIdx, t.option) << t.what;
        EXPECT_EQ(c.HandPos, p.s.CaptureOptions[t.option].HandIdx) << t.what;
    }
}

// Table 1, 2, 2, 8 with seven cards played before: the five of cups takes 1 + 2 + 2 (0.2154) and leaves
// 8, with an estimate of 2 x 3/27; the ace takes the ace (0.0952) and leaves 12, so it needs no estimate.
TEST(ComputerMove, AcceptsALowerCandidateThatLeavesMoreThanTen) {
    const AiPosition p({11, 12, 22, 18}, {15, 31}, {23, 24, 26, 29, 30, 33, 34});
    ASSERT_EQ(p.s.CaptureOptionCount(), 2);
    ComputerReasoning why;
    const ComputerChoice c = decide(p, why);
    EXPECT_EQ(ranking(why), (std::vector<int>{1, 2}));
    EXPECT_TRUE(why.Candidates[0].Refused);
    EXPECT_EQ(why.Candidates[0].Remaining, 8);
    EXPECT_DOUBLE_EQ(why.Candidates[0].Risk, 2 * (3.0 / 27.0));
    EXPECT_EQ(why.Candidates[1].Remaining, 12);
    EXPECT_FALSE(why.Candidates[1].RiskWeighed);
    EXPECT_FALSE(why.Candidates[1].Refused);
    EXPECT_EQ(why.AcceptedRank, 2);
    ASSERT_EQ(c.kind, Kind::Capture);
    EXPECT_EQ(c.OptionIdx, 2);
    EXPECT_EQ(c.HandPos, 2);
}

TEST(ComputerMove, StopsAtTheFirstAcceptedCandidate) {
    const AiPosition p({23, 38, 29}, {33, 13});
    ComputerReasoning why;
    decide(p, why);
    EXPECT_TRUE(why.Candidates[0].Examined);
    EXPECT_FALSE(why.Candidates[1].Examined);
}

// Every candidate refused: the best score minus risk is played, unless a card that can neither capture
// nor is the seven of coins can be laid down instead.
TEST(ComputerMove, FallbackWhenEveryCandidateIsRefused) {
    struct Case {
        const char* what;
        std::vector<int> table, hand, playedBefore;
        Kind kind;
        int option, handPos;
        HandFlags keep;
        DiscardRule rule;
    } cases[] = {
        {"one card: the greatest score minus risk, 1 + 2 + 2 before 2 + 3",
         {11, 12, 22, 23},
         {15},
         allCardsBut({15}, {11, 12, 22, 23}),
         Kind::Capture,
         3,
         1,
         keep(false, false, false),
         DiscardRule::None},
        {"the seven of coins cannot capture, the two of cups can: both kept, the capture played",
         {21, 31, 18},
         {7, 12},
         {25, 35},
         Kind::Capture,
         1,
         2,
         keep(true, true, false),
         DiscardRule::None},
        {"the six of clubs cannot capture: it is laid down",
         {21, 31, 18},
         {36, 12},
         {25, 35},
         Kind::Discard,
         0,
         1,
         keep(false, true, false),
         DiscardRule::OnlyCard},
        {"the six and the four of clubs cannot capture: the discard choice lays the four",
         {21, 31, 18},
         {36, 12, 34},
         {25, 35},
         Kind::Discard,
         0,
         3,
         keep(false, true, false),
         DiscardRule::Sixes},
    };
    for (const Case& t : cases) {
        const AiPosition p(t.table, t.hand, t.playedBefore);
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        for (int j = 0; j < why.CandidateCount; ++j) EXPECT_TRUE(why.Candidates[j].Refused) << t.what << j;
        EXPECT_EQ(why.AcceptedRank, 0) << t.what;
        EXPECT_EQ(c.kind, t.kind) << t.what;
        EXPECT_EQ(c.HandPos, t.handPos) << t.what;
        EXPECT_EQ(why.HandKeep, t.keep) << t.what;
        EXPECT_EQ(why.Rule, t.rule) << t.what;
        EXPECT_EQ(why.FallbackPlayed, t.kind == Kind::Capture) << t.what;
        if (t.kind == Kind::Capture) {
            EXPECT_EQ(c.OptionIdx, t.option) << t.what;
        }
    }
}

// A last card with a single capture makes it, whether the weighing accepts it or refuses it for its risk
// and falls back to it; the move decided without reasons (which skips the weighing) is the same.
TEST(ComputerMove, ALastCardWithOneCaptureMakesIt) {
    const struct {
        const char* what;
        std::vector<int> table, playedBefore;
        bool refused;
    } cases[] = {
        {"the two of clubs takes the two of cups and leaves 17: accepted", {12, 28, 29}, {}, false},
        {"it leaves 3 on the hand's last play, every other card seen: refused, played all the same",
         {12, 23},
         allCardsBut({32}, {12, 23}),
         true},
    };
    for (const auto& t : cases) {
        const AiPosition p(t.table, {32}, t.playedBefore);
        ASSERT_EQ(p.s.CaptureOptionCount(), 1) << t.what;
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        EXPECT_EQ(c.kind, Kind::Capture) << t.what;
        EXPECT_EQ(c.OptionIdx, 1) << t.what;
        EXPECT_EQ(c.HandPos, 1) << t.what;
        EXPECT_EQ(why.HandKeep, HandFlags{}) << t.what;
        EXPECT_EQ(why.FallbackPlayed, t.refused) << t.what;
    }
}

// A single capture is weighed only when it leaves 10 or less: leaving 19 it is made; leaving exactly 10 (a
// king) its risk outweighs its score and the card that captures is kept back. The choice without reasons,
// which skips the weighing above 10, is the same.
TEST(ComputerMove, ASingleCaptureIsWeighedOnlyWhenItLeavesTenOrLess) {
    const struct {
        const char* what;
        std::vector<int> table;
        Kind kind;
        int handPos;
    } cases[] = {
        {"the two of swords takes the two of cups and leaves 19", {12, 19, 20}, Kind::Capture, 1},
        {"it would leave the king alone: the lowest other card, the three, is laid down",
         {12, 20},
         Kind::Discard,
         2},
    };
    for (const auto& t : cases) {
        const AiPosition p(t.table, {22, 33, 34});
        ASSERT_EQ(p.s.CaptureOptionCount(), 1) << t.what;
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        EXPECT_EQ(c.kind, t.kind) << t.what;
        EXPECT_EQ(c.HandPos, t.handPos) << t.what;
        EXPECT_EQ(why.CandidateCount, 1) << t.what;
        EXPECT_EQ(why.Candidates[0].Refused, t.kind == Kind::Discard) << t.what;
    }
}

// A last card that can take nothing is laid down, with or without reasons, on a table or an empty one.
TEST(ComputerMove, ALastCardThatTakesNothingIsLaidDown) {
    for (const std::vector<int>& table : {std::vector<int>{13, 24}, std::vector<int>{}}) {
        const AiPosition p(table, {32});
        ASSERT_EQ(p.s.CaptureOptionCount(), 0);
        ComputerReasoning why;
        const ComputerChoice c = decide(p, why);
        EXPECT_EQ(c.kind, Kind::Discard);
        EXPECT_EQ(c.OptionIdx, 0);
        EXPECT_EQ(c.HandPos, 1);
        EXPECT_EQ(why.HandKeep, HandFlags{});
        EXPECT_EQ(why.Rule, DiscardRule::OnlyCard);
    }
}

TEST(ComputerMove, FallbackScoresAreScoreMinusRisk) {
    const AiPosition p({11, 12, 22, 23}, {15}, allCardsBut({15}, {11, 12, 22, 23}));
    ComputerReasoning why;
    decide(p, why);
    EXPECT_EQ(ranking(why), (std::vector<int>{3, 2, 1}));
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(why.Candidates[j].Risk, 1.0) << "unseen is 0 on the last play";
        EXPECT_EQ(why.Candidates[j].Remaining, 3);
    }
    EXPECT_NEAR(why.Candidates[0].Score, 0.2154, 1e-12);
    EXPECT_NEAR(why.Candidates[1].Score, 0.1678, 1e-12);
    EXPECT_EQ(why.FallbackOption, 3);
}

TEST(ComputerMove, DependsOnNothingButTheView) {
    const AiPosition p({11, 21, 12, 22, 18}, {14, 15, 31});
    const PlayerView v = p.view();
    const ComputerChoice first = ChooseComputerMove(v);
    for (int i = 0; i < 3; ++i) {
        const ComputerChoice again = ChooseComputerMove(v);
        EXPECT_EQ(again.OptionIdx, first.OptionIdx);
        EXPECT_EQ(again.HandPos, first.HandPos);
    }
}

} // namespace
} // namespace ventora
