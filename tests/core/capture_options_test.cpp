#include "rules/capture_options.h"

#include <gtest/gtest.h>

#include <bit>

namespace ventora {
namespace {

// Options written as {HandIdx, {slots...}}, in the order the enumeration must give them.
struct Expected {
    int hand;
    std::vector<int> slots;
};

// The table and player 2's hand given as card numbers, and the list for player 2 to move.
void layOn(GameState& s, const std::vector<int>& table, const std::vector<int>& hand) {
    s.TableCards = {};
    for (std::size_t i = 0; i < table.size(); ++i) s.TableCards[i + 1] = static_cast<Card>(table[i]);
    s.Hands[2] = {};
    for (std::size_t i = 0; i < hand.size(); ++i) s.Hands[2][i + 1] = static_cast<Card>(hand[i]);
    s.CardsInHand = static_cast<int>(hand.size());
    FindCaptureOptions(s, 2);
}

std::vector<Expected> optionsOf(const GameState& s) {
    std::vector<Expected> out;
    for (int k = 1; k <= s.CaptureOptionCount(); ++k) {
        const TCaptureOption& o = s.CaptureOptions[k];
        Expected e{o.HandIdx, {}};
        int sum = 0;
        for (int i = 1; i <= o.Count; ++i) {
            e.slots.push_back(o.slot(i));
            sum += s.TableValues[o.slot(i)];
        }
        // No slot beyond the count, and none outside the table.
        EXPECT_EQ(std::popcount(o.Slots), o.Count);
        EXPECT_EQ(o.slot(o.Count + 1), 0);
        EXPECT_EQ(o.Slots & ~(((std::uint64_t{1} << s.TableCount) - 1) << 1), 0u);
        EXPECT_EQ(o.Value, sum);
        EXPECT_EQ(o.Value, s.HandValues[o.HandIdx]);
        out.push_back(e);
    }
    return out;
}

struct CaptureOptions : ::testing::Test {
    GameState s{std::make_unique<SeededRandom>(1)};

    void lay(const std::vector<int>& table, const std::vector<int>& hand) { layOn(s, table, hand); }
    std::vector<Expected> options() const { return optionsOf(s); }
};

bool operator==(const Expected& a, const Expected& b) {
    return a.hand == b.hand && a.slots == b.slots;
}

void PrintTo(const Expected& e, std::ostream* os) {
    *os << "{hand " << e.hand << ", slots";
    for (int slot : e.slots) *os << ' ' << slot;
    *os << '}';
}

TEST_F(CaptureOptions, OrderOfEntries) {
    struct Case {
        const char* what;
        std::vector<int> table, hand;
        std::vector<Expected> expected;
    } cases[] = {
        {"empty table", {}, {5, 6, 7}, {}},
        {"a single hides the combination 3 + 4", {3, 4, 7}, {17}, {{1, {3}}}},
        {"pairs in slot order", {3, 4, 2, 5}, {17}, {{1, {1, 2}}, {1, {3, 4}}}},
        {"four aces make one quadruple", {1, 11, 21, 31}, {4}, {{1, {1, 2, 3, 4}}}},
        {"four aces make six pairs for a two",
         {1, 11, 21, 31},
         {2},
         {{1, {1, 2}}, {1, {1, 3}}, {1, {1, 4}}, {1, {2, 3}}, {1, {2, 4}}, {1, {3, 4}}}},
        {"two equal hand values each get their copy", {2, 3, 35}, {5, 15}, {{1, {3}}, {2, {3}}}},
        {"combinations of a card without single, grouped by hand card",
         {1, 2, 3, 4},
         {6, 4, 10},
         {{1, {2, 4}}, {1, {1, 2, 3}}, {2, {4}}, {3, {1, 2, 3, 4}}}},
        {"pairs before triples", {1, 2, 3, 4, 5}, {16}, {{1, {1, 5}}, {1, {2, 4}}, {1, {1, 2, 3}}}},
    };
    for (const auto& c : cases) {
        lay(c.table, c.hand);
        EXPECT_EQ(options(), c.expected) << c.what;
        EXPECT_EQ(s.TableCount, static_cast<int>(c.table.size())) << c.what;
    }
}

TEST_F(CaptureOptions, OnlyTheCardsHeldAreConsidered) {
    lay({5, 6}, {15});
    s.Hands[2][2] = 16; // a stale card beyond CardsInHand must be ignored
    FindCaptureOptions(s, 2);
    EXPECT_EQ(options(), (std::vector<Expected>{{1, {1}}}));
    EXPECT_EQ(s.HandValues[2], 0);
}

TEST_F(CaptureOptions, ManyOptionsAreAllKeptInOrder) {
    // A four against 1,1,1,1,2,2,2,2,3,3: 8 pairs 1+3, 6 pairs 2+2, 24 triples 1+1+2, one quadruple.
    lay({1, 11, 21, 31, 2, 12, 22, 32, 3, 13}, {4});
    const auto got = options();
    ASSERT_EQ(got.size(), 39u);
    EXPECT_EQ(got.front(), (Expected{1, {1, 9}}));
    EXPECT_EQ(got[8], (Expected{1, {5, 6}}));
    EXPECT_EQ(got[14], (Expected{1, {1, 2, 5}}));
    EXPECT_EQ(got.back(), (Expected{1, {1, 2, 3, 4}}));
    for (std::size_t i = 1; i < got.size(); ++i) {
        if (got[i - 1].slots.size() == got[i].slots.size()) {
            EXPECT_LT(got[i - 1].slots, got[i].slots) << "entries " << i << " and " << i + 1;
        }
    }
}

// The classic player reads the table's sum from the list: it must follow each new table, a smaller one too.
TEST_F(CaptureOptions, AddsUpTheTable) {
    lay({5, 13, 24, 40}, {5});
    EXPECT_EQ(s.TableValueSum, 5 + 3 + 4 + 10);
    lay({2}, {5});
    EXPECT_EQ(s.TableValueSum, 2);
    lay({}, {5});
    EXPECT_EQ(s.TableValueSum, 0);
}

TEST_F(CaptureOptions, ClearsTheFlagsOfTheTurn) {
    s.SweepPending = true;
    lay({5}, {5});
    EXPECT_FALSE(s.SweepPending);
    lay({}, {5});
    EXPECT_EQ(s.CaptureOptionCount(), 0);
    EXPECT_EQ(s.TableValues[1], 0) << "values of a former table are cleared";
}

// A table that shrinks by a few cards, or by many (a long table taken at once, as the house rules allow),
// keeps no value of its former cards, and none is written past the slots it ever held.
TEST_F(CaptureOptions, ClearsTheValuesOfAFormerTableOfAnySize) {
    for (const int shrunk : {1, 3, 4, 5, 12}) {
        std::vector<int> table;
        for (int i = 1; i <= 14; ++i) table.push_back(i);
        lay(table, {5});
        ASSERT_EQ(s.TableValues[14], 4);
        table.resize(14 - static_cast<std::size_t>(shrunk));
        lay(table, {5});
        for (int t = 1; t <= MaxTableSlots; ++t)
            EXPECT_EQ(s.TableValues[t], t <= 14 - shrunk ? (t - 1) % 10 + 1 : 0)
                << "slot " << t << " after " << shrunk << " cards left";
    }
}

// A list follows the table from turn to turn: the same table again, one card laid on it, a card changed in
// place, cards taken, a table past seven cards and back, and the house rules switched between two turns.
// Each list must be the one a state that never listed a table makes of the same position.
TEST_F(CaptureOptions, EachTableListedAsAFreshStateListsIt) {
    const Rules anySum{.AnySum = true};
    struct Step {
        std::vector<int> table;
        Rules rules;
    };
    const Step steps[] = {
        {{3, 14}, {}},                           // a table
        {{3, 14}, {}},                           // the same again
        {{3, 14, 5}, {}},                        // a card laid
        {{3, 14, 6}, {}},                        // the laid card changed in place
        {{3, 15, 6}, {}},                        // an earlier card changed, the count the same
        {{6}, {}},                               // two taken
        {{}, {}},                                // swept
        {{2}, {}},                               // laid on an empty table
        {{2, 1, 1, 11, 21, 31, 12}, {}},         // seven cards
        {{2, 1, 1, 11, 21, 31, 12, 22}, {}},     // an eighth laid
        {{2, 1, 1, 11, 21, 31, 12, 22, 32}, {}}, // a ninth
        {{2, 1, 1, 11, 21, 31, 12, 23}, {}},     // back to eight, the last changed
        {{2, 1, 1, 11, 21, 31, 12}, {}},         // seven again
        {{2, 1, 1, 11, 21, 31, 12}, anySum},     // the same under sums of any size
        {{2, 1, 1, 11, 21, 31, 12, 13}, anySum}, // one laid under them
        {{2, 1, 1, 11, 21, 31, 12, 13}, {}},     // and the plain game again
        {{4, 1, 1, 11, 21, 31}, {}},             // six, each changed
        {{4, 1, 1, 11, 21, 31, 2}, {}},          // a seventh laid
        {{4, 1, 1, 11, 21, 31, 2, 3}, {}},       // an eighth
    };
    const std::vector<int> hand = {5, 17, 40};
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        s.HouseRules = steps[k].rules;
        lay(steps[k].table, hand);
        GameState fresh(std::make_unique<SeededRandom>(1));
        fresh.HouseRules = steps[k].rules;
        layOn(fresh, steps[k].table, hand);
        EXPECT_EQ(options(), optionsOf(fresh)) << "step " << k;
        EXPECT_EQ(s.TableCount, fresh.TableCount) << "step " << k;
        EXPECT_EQ(s.TableValues, fresh.TableValues) << "step " << k;
        EXPECT_EQ(s.TableValueSum, fresh.TableValueSum) << "step " << k;
        EXPECT_EQ(s.TableSingles, fresh.TableSingles) << "step " << k;
        EXPECT_EQ(s.TablePairs, fresh.TablePairs) << "step " << k;
        EXPECT_EQ(s.TableReach, fresh.TableReach) << "step " << k;
    }
}

} // namespace
} // namespace ventora
