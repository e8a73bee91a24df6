/*
 * Checks the mapping from card numbers 1 to 40 onto value, suit and side, the start-up settings,
 * and drawing from the deck. Each draw marks its card in the state's Drawn flags, and later draws
 * on that state skip marked cards, so the draw tests depend on the order of calls.
 */
#include "game/card.h"
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <set>

namespace ventora {
namespace {

TEST(CardValue, RankWithinEverySuit) {
    struct Case {
        int card, value;
    } cases[] = {{1, 1},  {11, 1},  {21, 1},  {31, 1},  {7, 7},   {17, 7}, {27, 7},
                 {37, 7}, {10, 10}, {20, 10}, {30, 10}, {40, 10}, {8, 8},  {39, 9}};
    // Values repeat every ten cards, with the tens at the end of each run: 39 gives 9 and 40 gives
    // 10, not 0.
    for (auto [card, value] : cases) EXPECT_EQ(CardValue(static_cast<Card>(card)), value) << "card " << card;
}

TEST(CardValue, SuitsAndSides) {
    EXPECT_EQ(SuitOf(1), 1);
    EXPECT_EQ(SuitOf(10), 1);
    EXPECT_EQ(SuitOf(11), 2);
    EXPECT_EQ(SuitOf(30), 3);
    EXPECT_EQ(SuitOf(31), 4);
    EXPECT_TRUE(IsCoin(7));
    EXPECT_FALSE(IsCoin(11));
    EXPECT_EQ(SideOf(1), 1);
    EXPECT_EQ(SideOf(3), 1);
    EXPECT_EQ(SideOf(2), 2);
    EXPECT_EQ(SideOf(4), 2);
}

TEST(Settings, StartUpDefaults) {
    GameState s(std::make_unique<SeededRandom>(1));
    EXPECT_EQ(s.NumPlayers, 2);
    EXPECT_EQ(s.DealsPerHand, 6);
    EXPECT_EQ(s.PointsToWin, 11);
    EXPECT_EQ(s.LastTakerSide, 0);
    SetNumPlayers(s, 4);
    EXPECT_EQ(s.DealsPerHand, 3);
    // The whole deck is dealt: four on the table, then three per player per deal.
    EXPECT_EQ(4 + s.DealsPerHand * s.NumPlayers * 3, 40);
    // Going back to two players must restore six deals, since 4 + 6 * 2 * 3 = 40.
    SetNumPlayers(s, 2);
    EXPECT_EQ(4 + s.DealsPerHand * s.NumPlayers * 3, 40);
}

TEST(DrawCard, FortyDrawsGiveEveryCardOnce) {
    GameState s(std::make_unique<SeededRandom>(12345));
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        const Card c = DrawCard(s);
        ASSERT_GE(c, 1);
        ASSERT_LE(c, 40);
        EXPECT_TRUE(seen.insert(c).second) << "card " << int(c) << " drawn twice";
        EXPECT_TRUE(s.Drawn[c]);
    }
    // With the range asserted above, 40 distinct cards are the whole deck.
    EXPECT_EQ(seen.size(), 40u);
}

TEST(DrawCard, FixedSequenceRejectsCardsAlreadyDrawn) {
    // Values 0..39 give the cards r + 1; a value whose card is out is rejected and the next one taken.
    GameState s(std::make_unique<SequenceRandom>(std::vector<int>{6, 6, 0, 6, 0, 39, 9}));
    EXPECT_EQ(DrawCard(s), 7);
    EXPECT_EQ(DrawCard(s), 1);  // 6 rejected
    EXPECT_EQ(DrawCard(s), 40); // 6 and 0 rejected
    EXPECT_EQ(DrawCard(s), 10);
    // The four draws used up all seven values, rejected ones included.
    EXPECT_THROW(DrawCard(s), SequenceUsedUp);
}

TEST(DrawCard, EmptyDeckIsReportedNotLooped) {
    GameState s(std::make_unique<SeededRandom>(7));
    for (int i = 0; i < 40; ++i) DrawCard(s);
    EXPECT_THROW(DrawCard(s), std::logic_error);
}

TEST(SequenceRandom, RejectsValuesOutsideTheDeck) {
    // 40 would become card 41; construction accepts it, and next() throws.
    SequenceRandom r({40});
    EXPECT_THROW(r.next(), std::out_of_range);
}

} // namespace
} // namespace ventora
