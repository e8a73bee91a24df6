#include "position.h"
#include "rules/capture_options.h"
#include "rules/consistency.h"
#include "rules/end_of_hand.h"
#include "rules/house_rules.h"
#include "rules/playout.h"

#include "ai/strategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ventora {
namespace {

using testing::LayPosition;

// Player 1's options with hand and table, under rules: each as its hand position and table slots.
struct Option {
    int hand;
    std::vector<int> slots;
    bool operator==(const Option&) const = default;
};

std::vector<Option> optionsOf(const Rules& rules, const std::vector<int>& table,
                              const std::vector<int>& hand) {
    GameState s(std::make_unique<SeededRandom>(1));
    s.HouseRules = rules;
    LayPosition(s, 2, {1, 2}, table, {hand}, 1, static_cast<int>(hand.size()));
    FindCaptureOptions(s, 1);
    std::vector<Option> out;
    for (int k = 1; k <= s.CaptureOptionCount(); ++k) {
        const TCaptureOption& o = s.CaptureOptions[k];
        Option opt{o.HandIdx, {}};
        o.forEachSlot([&](int slot) { opt.slots.push_back(slot); });
        out.push_back(opt);
    }
    return out;
}

const Rules Off{};
const Rules AnySum{.AnySum = true};
const Rules AceTakesAll{.AceTakesAll = true};

TEST(AnySum, FiveCardsAndMoreAreOfferedAfterTheGroupsOfFour) {
    // The four aces and the two of coins against the six of cups: 1+1+1+1+2, five cards; no smaller group
    // makes six.
    const std::vector<int> table{1, 11, 21, 31, 2};
    EXPECT_TRUE(optionsOf(Off, table, {16}).empty()) << "today at most four cards";
    EXPECT_EQ(optionsOf(AnySum, table, {16}), (std::vector<Option>{{1, {1, 2, 3, 4, 5}}}));
    // Table 1, 1, 2, 3 and a seven: groups of four or fewer are the same as ever.
    EXPECT_EQ(optionsOf(AnySum, {1, 11, 2, 3}, {17}), optionsOf(Off, {1, 11, 2, 3}, {17}));
    // Table 1, 1, 1, 2, 2 and a seven of swords: groups of 2..5 cards in order of size, then of slots.
    EXPECT_EQ(optionsOf(AnySum, {1, 11, 21, 2, 12}, {27}), (std::vector<Option>{{1, {1, 2, 3, 4, 5}}}))
        << "1+1+1+2+2 = 7; no smaller group makes 7";
    // A single of the value still shuts out every group.
    EXPECT_EQ(optionsOf(AnySum, {1, 11, 21, 31, 2, 6}, {16}), (std::vector<Option>{{1, {6}}}));
}

TEST(AceTakesAll, AnAceTakesTheWholeTableAndIsNoSweep) {
    // An ace on a table holding a sum (2 + 3), another ace and a five: it takes all four, its one option;
    // the five beside it takes the five as ever.
    EXPECT_EQ(optionsOf(AceTakesAll, {2, 13, 11, 25}, {21, 35}),
              (std::vector<Option>{{1, {1, 2, 3, 4}}, {2, {4}}}));
    EXPECT_EQ(optionsOf(Off, {2, 13, 11, 25}, {21}), (std::vector<Option>{{1, {3}}})) << "today: the ace";

    GameState s(std::make_unique<SeededRandom>(1));
    s.HouseRules = AceTakesAll;
    LayPosition(s, 2, {1, 2}, {2, 13, 11, 25}, {{21, 35, 36}, {4, 5, 6}});
    FindCaptureOptions(s, 1);
    const PlayRecord play = ApplyPlay(s, 1, Move{1, 1});
    EXPECT_EQ(play.tookCount, 4);
    EXPECT_FALSE(play.sweep) << "an ace that takes all makes no sweep";
    EXPECT_EQ(s.SweepCount[1], 0);
    ClosePlay(s, 1);
    EXPECT_EQ(CheckConsistency(s), "");

    // On an empty table the ace can take nothing and is laid down.
    EXPECT_TRUE(optionsOf(AceTakesAll, {}, {21, 5}).empty());
}

// Side 1's pile holding the given cards, side 2 the rest of the deck.
GameState scoredWith(const Rules& rules, const std::vector<int>& side1) {
    GameState s(std::make_unique<SeededRandom>(1));
    s.HouseRules = rules;
    for (int c = 1; c <= CardsInDeck; ++c) s.Captured[2][c] = true;
    for (int c : side1) {
        s.Captured[1][c] = true;
        s.Captured[2][c] = false;
    }
    return s;
}

TEST(Napola, ThreePointsForAceTwoThreeAndOneForEachFollowingCoin) {
    struct Case {
        std::vector<int> side1;
        int side1Napola, side2Napola;
    } cases[] = {
        {{1, 2, 3}, 3, 0},          // length 3: the ace, two and three of coins
        {{1, 2, 3, 4, 5}, 5, 0},    // length 5
        {{1, 2, 3, 5, 6, 7}, 3, 0}, // broken after the three: the five and on do not count
        {{1, 2, 4, 5}, 0, 0},       // no three: no napola, and side 2 lacks the ace and the two
        {{4, 5}, 0, 3},             // side 2 holds the ace, two and three, not the four
        {{}, 0, 10},                // every coin: ten
    };
    for (const Case& c : cases) {
        const HandScore h = CountHand(scoredWith(Rules{.Napola = true}, c.side1));
        EXPECT_EQ(h.NapolaPoints[1], c.side1Napola) << ::testing::PrintToString(c.side1);
        EXPECT_EQ(h.NapolaPoints[2], c.side2Napola) << ::testing::PrintToString(c.side1);
        const HandScore plain = CountHand(scoredWith(Off, c.side1));
        EXPECT_EQ(plain.NapolaPoints[1] + plain.NapolaPoints[2], 0) << "off, nothing counts";
        EXPECT_EQ(h.Points[1] - plain.Points[1], c.side1Napola);
        EXPECT_EQ(h.Points[2] - plain.Points[2], c.side2Napola);
    }
}

TEST(KingOfCoins, APointToTheSideThatTookIt) {
    const HandScore with = CountHand(scoredWith(Rules{.KingOfCoins = true}, {KingOfCoins, 20}));
    EXPECT_EQ(with.KingOfCoinsPoint[1], 1);
    EXPECT_EQ(with.KingOfCoinsPoint[2], 0);
    const HandScore without = CountHand(scoredWith(Off, {KingOfCoins, 20}));
    EXPECT_EQ(without.KingOfCoinsPoint[1], 0);
    EXPECT_EQ(with.Points[1], without.Points[1] + 1);
    EXPECT_EQ(with.Points[2], without.Points[2]);
    EXPECT_EQ(CountHand(scoredWith(Rules{.KingOfCoins = true}, {20})).KingOfCoinsPoint[2], 1);
}

TEST(HouseRuleNames, ParseEachOnceAndRefuseTheRest) {
    std::string error;
    const auto all = ParseRules("any-sum,ace-takes-all,king-of-coins,napola", 2, error);
    ASSERT_TRUE(all) << error;
    EXPECT_TRUE(all->AnySum && all->AceTakesAll && all->KingOfCoins && all->Napola);
    EXPECT_EQ(RulesText(*all), "any-sum,ace-takes-all,king-of-coins,napola");
    EXPECT_EQ(RulesText(Rules{}), "");
    struct Bad {
        const char* text;
        const char* says;
    } bad[] = {{"napola,napola", "given twice"},
               {"napola,", "empty"},
               {"", "empty"},
               {"re-bello", "unknown house rule 're-bello'"},
               {"scopone,scientifico", "exclude each other"},
               {"scientifico,napola,scopone", "exclude each other"}};
    for (const Bad& b : bad) {
        EXPECT_FALSE(ParseRules(b.text, 4, error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << ": " << error;
    }
    for (const char* deal : {"scopone", "napola,scientifico"}) {
        EXPECT_FALSE(ParseRules(deal, 2, error)) << deal;
        EXPECT_NE(error.find("needs four players"), std::string::npos) << deal << ": " << error;
        EXPECT_TRUE(ParseRules(deal, 4, error)) << deal << ": " << error;
    }
    const auto scientifico = ParseRules("scientifico,any-sum", 4, error);
    ASSERT_TRUE(scientifico) << error;
    EXPECT_EQ(*scientifico, (Rules{.AnySum = true, .Scientifico = true}));
    EXPECT_EQ(RulesText(*scientifico), "any-sum,scientifico");
}

// The first hand of a match of four players under rules, dealt from random.
GameState dealtWith(std::unique_ptr<RandomSource> random, const Rules& rules) {
    GameState s(std::move(random));
    SetNumPlayers(s, 4);
    s.HouseRules = rules;
    BeginMatch(s);
    BeginHand(s);
    DealHands(s);
    return s;
}

// A deck laid in a known order: the values SequenceRandom hands out are the cards less one.
GameState stateWithDeck(const std::vector<int>& cards, const Rules& rules) {
    std::vector<int> values;
    for (int c : cards) values.push_back(c - 1);
    return dealtWith(std::make_unique<SequenceRandom>(values), rules);
}

std::vector<int> handOf(const GameState& s, int p) {
    std::vector<int> hand;
    for (int i = 1; i <= MaxHandCards; ++i)
        if (s.Hands[p][i]) hand.push_back(s.Hands[p][i]);
    return hand;
}

std::vector<int> tableOf(const GameState& s) {
    std::vector<int> table;
    for (int t = 1; t <= s.TableCount; ++t) table.push_back(s.TableCards[t]);
    return table;
}

TEST(Scopone, DealsNineEachAndFourOnTheTableInOneDeal) {
    // The king of coins and of cups, the five and six of coins on the table (two kings stand), then the
    // rest of the deck in order: nine to player 1, nine to player 2, and so on.
    std::vector<int> deck{10, 20, 5, 6};
    for (int c = 1; c <= CardsInDeck; ++c)
        if (c != 10 && c != 20 && c != 5 && c != 6) deck.push_back(c);
    const GameState s = stateWithDeck(deck, Rules{.Scopone = true});
    EXPECT_EQ(tableOf(s), (std::vector<int>{10, 20, 5, 6}));
    EXPECT_EQ(handOf(s, 1), (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 11, 12}));
    EXPECT_EQ(handOf(s, 2), (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 21, 22}));
    EXPECT_EQ(handOf(s, 3), (std::vector<int>{23, 24, 25, 26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(handOf(s, 4), (std::vector<int>{32, 33, 34, 35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(s.CardsInHand, 9);
    EXPECT_EQ(s.DealsPerHand, 1) << "no further deal";
    EXPECT_EQ(PlayerToMove(s), 1) << "player 1 leads the first hand, as ever";
    EXPECT_EQ(s.SeenCount, 4);
    EXPECT_EQ(CheckConsistency(s), "");
}

TEST(Scopone, ScientificoDealsTenEachAndLeadsOnAnEmptyTable) {
    std::vector<int> deck;
    for (int c = 1; c <= CardsInDeck; ++c) deck.push_back(c);
    GameState s = stateWithDeck(deck, Rules{.Scientifico = true});
    EXPECT_EQ(tableOf(s), std::vector<int>{});
    for (int p = 1; p <= 4; ++p) {
        std::vector<int> suit;
        for (int c = 1; c <= 10; ++c) suit.push_back((p - 1) * 10 + c);
        EXPECT_EQ(handOf(s, p), suit) << "player " << p << ": the whole suit";
    }
    EXPECT_EQ(s.SeenCount, 0);
    EXPECT_EQ(CheckConsistency(s), "");

    // On the empty table player 1 can only lay a card down, any of his ten.
    FindCaptureOptions(s, 1);
    const std::vector<Move> moves = LegalMoves(PlayerView::of(s, 1));
    ASSERT_EQ(moves.size(), 10u);
    for (int h = 1; h <= 10; ++h) EXPECT_EQ(moves[h - 1], (Move{h, 0}));
    // He lays the five of coins; player 2 holds the five of cups, must take it, and the lone card taken
    // is the whole table: a sweep.
    ASSERT_TRUE(PlayMove(s, 1, Move{5, 0}));
    EXPECT_EQ(tableOf(s), std::vector<int>{5});
    FindCaptureOptions(s, 2);
    ASSERT_EQ(s.CaptureOptionCount(), 1);
    EXPECT_EQ(s.CaptureOptions[1].HandIdx, 5);
    EXPECT_FALSE(IsLegal(s, 2, Move{5, 0})) << "a card that can capture must";
    EXPECT_TRUE(IsLegal(s, 2, Move{1, 0})) << "another card may be laid down";
    ASSERT_TRUE(PlayMove(s, 2, Move{5, 1}));
    EXPECT_EQ(s.SweepCount[SideOf(2)], 1);
    EXPECT_EQ(s.TableCards[1], 0) << "the table is empty";
    EXPECT_EQ(PlayerToMove(s), 3);
    EXPECT_EQ(s.CardsInHand, 10) << "player 3 still holds his ten";
    EXPECT_EQ(CheckConsistency(s), "");
}

// A whole hand of each deal played out by the classic player: every card is played, the last play
// sweeps no point, the rest of the table goes to the last taker, and the state stays consistent.
TEST(Scopone, AHandOfEachDealPlaysToItsEnd) {
    ClassicPolicy classic;
    for (const Rules rules : {Rules{.Scopone = true}, Rules{.Scientifico = true}}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            GameState s = dealtWith(std::make_unique<SeededRandom>(seed), rules);
            int plays = 0;
            bool more = true;
            for (int p = PlayerToMove(s); more && p != 0; p = PlayerToMove(s)) {
                FindCaptureOptions(s, p);
                const bool last = IsLastPlayOfHand(s);
                more = PlayMove(s, p, classic.Choose(s, p));
                ++plays;
                ASSERT_EQ(last, !more) << "the hand ends with its last play";
                ASSERT_EQ(CheckConsistency(s), "") << "seed " << seed << ", play " << plays;
            }
            EXPECT_EQ(plays, rules.Scopone ? 36 : 40);
            EXPECT_EQ(s.DealNo, 1);
            const int lastTaker = s.LastTakerSide;
            const int left = s.TableCount;
            EndHand(s);
            int taken = 0;
            for (int side = 1; side <= 2; ++side)
                for (int c = 1; c <= CardsInDeck; ++c) taken += s.Captured[side][c];
            EXPECT_EQ(taken, CardsInDeck) << "every card ends in a pile";
            if (left > 0) {
                EXPECT_GE(lastTaker, 1) << "the rest of the table has a taker";
            }
        }
    }
}

// Every combination of the house rules: the classic player in every seat plays whole matches legally
// (ApplyPlay would throw otherwise) and the state stays consistent after every play.
TEST(HouseRules, EveryCombinationPlaysWholeMatchesConsistently) {
    ClassicPolicy classic;
    // Bits 4 and 5 are scopone and scientifico, which only four players can choose, and only one of.
    for (int mask = 0; mask < 48; ++mask)
        for (int players : {2, 4}) {
            if (mask >= 16 && players == 2) continue;
            GameState s(std::make_unique<SeededRandom>(static_cast<std::uint64_t>(mask * 10 + players)));
            SetNumPlayers(s, players);
            s.HouseRules = Rules{(mask & 1) != 0, (mask & 2) != 0,  (mask & 4) != 0,
                                 (mask & 8) != 0, (mask & 16) != 0, (mask & 32) != 0};
            BeginMatch(s);
            int plays = 0;
            for (int hand = 0; hand < 6; ++hand) {
                BeginHand(s);
                DealHands(s);
                for (int p = PlayerToMove(s); p != 0; p = PlayerToMove(s)) {
                    FindCaptureOptions(s, p);
                    const bool more = PlayMove(s, p, classic.Choose(s, p));
                    ++plays;
                    ASSERT_EQ(CheckConsistency(s), "") << "rules " << mask << ", " << players << " players";
                    if (!more) break;
                }
                EndHand(s);
                if (s.MatchResult == MatchWonBySide1 || s.MatchResult == MatchWonBySide2) BeginMatch(s);
            }
            EXPECT_EQ(plays, 6 * (mask & 32 ? 40 : 36)) << "every hand plays all its cards";
        }
}

} // namespace
} // namespace ventora
