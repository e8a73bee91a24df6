/*
 * Checks which hand position ChooseDiscardPosition lays when no free card can capture, and which
 * rule it reports. Most tests are tables of positions run through one helper, which asks for the
 * choice with and without a record of the reasoning, as recording must not change it. The cases
 * cover a single free card, equal values, the risk of a sweep, and the later rules down to the
 * lowest card. The last two tests read the recorded candidates directly.
 */
#include "ai_position.h"

namespace ventora {
namespace {

using testing::AiPosition;

// Flags are indexed by hand position, which counts from 1, so the entry at 0 is a filler. True
// keeps that card out of the choice.
HandFlags keep(bool a, bool b, bool c) {
    return {false, a, b, c};
}
const HandFlags AllFree{};

// Cards are numbered by suit in tens: coins 1 to 10, cups 11 to 20, swords 21 to 30, clubs 31 to
// 40, so 24 is the four of swords.
struct Case {
    const char* what;
    std::vector<int> table, hand, playedBefore;
    int handPos;
    DiscardRule rule;
    HandFlags keep = AllFree;
};

// Lays out each case, checks that no card of the hand could capture (the discard choice is only asked
// then, for the cards it is given), and checks the position chosen and the rule that settled it.
void check(const Case& t) {
    const AiPosition p(t.table, t.hand, t.playedBefore);
    for (int k = 1; k <= p.s.CaptureOptionCount(); ++k)
        ASSERT_TRUE(t.keep[p.s.CaptureOptions[k].HandIdx]) << t.what << ": a free card could capture";
    ComputerReasoning why;
    EXPECT_EQ(ChooseDiscardPosition(p.view(), p.s.CardsInHand, t.keep, &why), t.handPos) << t.what;
    EXPECT_EQ(why.Rule, t.rule) << t.what;
    EXPECT_EQ(ChooseDiscardPosition(p.view(), p.s.CardsInHand, t.keep), t.handPos) << t.what << " (no why)";
}

TEST(DiscardChoice, OneCardFree) {
    // In the last case the third position is empty yet not flagged as kept; it must not count as a
    // second free card.
    const Case cases[] = {
        {"one card, no capture", {30, 39}, {38}, {1, 11}, 1, DiscardRule::OnlyCard},
        {"three cards, two kept",
         {30, 39},
         {13, 24, 38},
         {1, 11},
         2,
         DiscardRule::OnlyCard,
         keep(true, false, true)},
        {"two cards, the first kept",
         {30, 39},
         {13, 24},
         {1, 11},
         2,
         DiscardRule::OnlyCard,
         keep(true, false, false)},
    };
    for (const Case& t : cases) check(t);
}

TEST(DiscardChoice, CardsOfOneValueLayTheFirstThatIsNoCoin) {
    // Coins are the numbers up to 10, so in {3, 13, 23} the 3 is passed over and 13, at position
    // 2, is laid.
    const Case cases[] = {
        {"the four of coins and the four of cups", {38, 39}, {4, 14}, {1, 11}, 2, DiscardRule::EqualValues},
        {"the four of cups and the four of coins", {38, 39}, {14, 4}, {1, 11}, 1, DiscardRule::EqualValues},
        {"three threes, the three of coins first",
         {38, 39},
         {3, 13, 23},
         {1, 11},
         2,
         DiscardRule::EqualValues},
        {"three threes, none a coin", {38, 39}, {13, 23, 33}, {1, 11}, 1, DiscardRule::EqualValues},
    };
    for (const Case& t : cases) check(t);
}

// With the table at 10 or more no discard can leave a sweep; the later rules avoid sevens, coins, sixes,
// then cards a seven could take with one or two table cards.
TEST(DiscardChoice, TableAtTenOrMore) {
    // A discard helps a seven when it adds up to 7 with one table card, as 2 with 5, or with two,
    // as 4 with 1 + 2. This counts only while a seven is unseen, and each table card is used once:
    // 3 with a lone 2 makes 5, not 7.
    const Case cases[] = {
        {"6 + 5: the seven of cups is kept back, the king of clubs laid",
         {16, 25},
         {17, 40},
         {1, 11},
         2,
         DiscardRule::Sevens},
        {"king of cups + eight of swords: the three of coins and the nine of clubs",
         {20, 28},
         {3, 39},
         {1, 11},
         2,
         DiscardRule::Coins},
        {"king of cups + eight of swords: the nine of clubs and the three of coins",
         {20, 28},
         {39, 3},
         {1, 11},
         1,
         DiscardRule::Coins},
        {"king of cups + eight of swords: the six of cups and the four of swords",
         {20, 28},
         {16, 24},
         {1, 11},
         2,
         DiscardRule::Sixes},
        {"king of cups + eight of swords: the three and the four of coins, both coins, the lower",
         {20, 28},
         {3, 4},
         {1, 11},
         1,
         DiscardRule::Coins},
        {"king of cups + eight of swords: a kept three between the six and the four",
         {20, 28},
         {16, 3, 24},
         {1, 11},
         3,
         DiscardRule::Sixes,
         keep(false, true, false)},
        {"5 + king, a seven unseen: the two would make 7 with the five, the nine is laid",
         {15, 30},
         {22, 39},
         {1, 11},
         2,
         DiscardRule::SevenSingle},
        {"5 + king, all four sevens exposed: no seven can be made, the lower is laid",
         {15, 30},
         {22, 39},
         {7, 17, 27, 37},
         1,
         DiscardRule::Lowest},
        {"1 + 2 + king: the four would make 7 with the ace and the two",
         {21, 32, 30},
         {24, 38},
         {5, 15},
         2,
         DiscardRule::SevenPair},
        {"no rule settles: the lowest", {30, 39}, {38, 24, 13}, {1, 11}, 3, DiscardRule::Lowest},
        {"2 + king: the three would make 7 only with the one two taken twice, and is laid",
         {22, 30},
         {13, 39},
         {1, 11},
         1,
         DiscardRule::Lowest},
        {"2 + 2 + king: the three makes 7 with the two twos, the nine is laid",
         {22, 12, 30},
         {13, 39},
         {1, 11},
         2,
         DiscardRule::SevenPair},
    };
    for (const Case& t : cases) check(t);
}

// Below 10 on the table, a discard that a single card of the next player could then sweep is avoided.
TEST(DiscardChoice, RiskOfASweep) {
    // A discard is risky when the new table total is at most 10 and a card of that value is
    // unseen. With 2 on the table, laying 4 leaves 6, and one six is unseen; laying 8 leaves 10,
    // with four tens unseen, so the four is laid. A seven on a four makes 11, beyond a single
    // card.
    const Case cases[] = {
        {"empty table: every card risky, the smallest estimate, the three",
         {},
         {25, 38, 13},
         {3, 23, 18, 34, 36, 40},
         3,
         DiscardRule::AllRisky},
        {"empty table: the six is safe, the others of its value exposed",
         {},
         {26, 39},
         {6, 16, 36, 1, 11},
         1,
         DiscardRule::SweepRisk},
        {"empty table: equal estimates, the first", {}, {25, 38}, {3, 23, 34, 36}, 1, DiscardRule::AllRisky},
        {"a two on the table: the four (leaving 6) and the eight (leaving 10) risky, the four less so",
         {12},
         {14, 38},
         {6, 16, 26, 31},
         1,
         DiscardRule::AllRisky},
        {"a four on the table: the three is risky, the two sevens then both excluded, the last not a coin",
         {34},
         {17, 27, 3},
         {1, 11, 21},
         2,
         DiscardRule::Sevens},
    };
    for (const Case& t : cases) check(t);
}

TEST(DiscardChoice, RecordsTheCandidatesAndTheirRisks) {
    const AiPosition p({}, {25, 38, 13}, {3, 23, 18, 34, 36, 40});
    ComputerReasoning why;
    ChooseDiscardPosition(p.view(), 3, AllFree, &why);
    ASSERT_EQ(why.DiscardCandidateCount, 3);
    // Six cards played and three held leave 31 unseen. Each expected risk is three times the share
    // of the card's value among them: with 3, 23 and 13 seen, one three is left, giving 3/31.
    const double unseen = 40 - (6 + 3);
    const struct {
        int position;
        Card card;
        int value;
        double risk;
    } expected[] = {{1, 25, 5, 3 * (3 / unseen)}, {2, 38, 8, 3 * (2 / unseen)}, {3, 13, 3, 3 * (1 / unseen)}};
    for (int i = 0; i < 3; ++i) {
        const auto& d = why.DiscardCandidates[i];
        EXPECT_EQ(d.Position, expected[i].position) << i;
        EXPECT_EQ(d.CardNo, expected[i].card) << i;
        EXPECT_EQ(d.Value, expected[i].value) << i;
        // The card that is laid is excluded too, so this flag alone does not tell which one was
        // chosen.
        EXPECT_TRUE(d.Excluded) << i;
        EXPECT_DOUBLE_EQ(d.Risk, expected[i].risk) << i;
    }
}

TEST(DiscardChoice, CandidatesAreTheFreePositionsOnly) {
    const AiPosition p({20, 28}, {16, 3, 24}, {1, 11});
    ComputerReasoning why;
    ChooseDiscardPosition(p.view(), 3, keep(false, true, false), &why);
    ASSERT_EQ(why.DiscardCandidateCount, 2);
    EXPECT_EQ(why.DiscardCandidates[0].Position, 1);
    // Positions stay those of the hand and are not renumbered when a kept card is left out.
    EXPECT_EQ(why.DiscardCandidates[1].Position, 3);
    EXPECT_TRUE(why.DiscardCandidates[0].Excluded) << "the six";
    EXPECT_FALSE(why.DiscardCandidates[1].Excluded);
}

} // namespace
} // namespace ventora
