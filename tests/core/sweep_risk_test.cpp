/*
 * Checks the sweep estimate against hand-worked fractions and then, by sign only, against shuffled
 * deals. In both, a list of exposed card numbers is first tallied by value and in total, and those
 * tallies go to SweepRisk with the table value and three hand places, where 0 is an empty place.
 * The shuffled deals reach combinations that the fixed cases do not list.
 */
#include "ai_position.h"

#include <algorithm>
#include <array>
#include <random>

namespace ventora {
namespace {

using testing::allCardsBut;

// The counts of exposed cards that a list of exposed card numbers implies.
struct Exposed {
    OneBased<int, 10> SeenByValue{};
    int SeenCount = 0;

    explicit Exposed(const std::vector<int>& cards) {
        // Both tallies grow per list entry, so a card listed twice counts twice. Card 15 counts as
        // a five.
        for (int c : cards) ++SeenByValue[CardValue(static_cast<Card>(c))], ++SeenCount;
    }
};

TEST(SweepRisk, Cases) {
    struct Case {
        const char* what;
        int v, a, b, c;
        std::vector<int> exposed;
        // Cards held times copies left over cards unseen. In the first case two are held, 4 - 1 =
        // 3 fives remain and 40 - 4 - 2 = 34 cards are unseen. The empty-table figures fit a
        // numerator of 4 less the exposed cards less the empty hand places: 4 - 4 - 1 = -1.
        double expected;
    } cases[] = {
        {"one five of four exposed, two cards held", 5, 3, 8, 0, {15, 21, 32, 34}, 2 * (3.0 / 34.0)},
        {"all four fives exposed", 5, 3, 8, 0, {5, 15, 25, 35, 21, 32, 34, 36}, 0.0},
        {"two fives exposed and two held", 5, 5, 5, 0, {15, 25, 21, 32}, 0.0},
        {"one five exposed and three held", 5, 5, 5, 5, {15, 21, 32, 34}, 0.0},
        {"none of four exposed, three cards held", 9, 3, 8, 1, {15, 21, 32, 34}, 3 * (4.0 / 33.0)},
        {"an empty table, two cards held: negative", 0, 3, 8, 0, {15, 21, 32, 34}, 2 * (-1.0 / 34.0)},
        {"an empty table, three cards held: zero", 0, 3, 8, 1, {15, 21, 32, 34}, 0.0},
        {"an empty table, later in the hand", 0, 3, 0, 0, {15, 21, 32, 34, 1, 11}, 1 * (-4.0 / 33.0)},
        {"the last play: unseen = 0", 4, 9, 0, 0, allCardsBut({39}), 1.0},
        {"the last play, value held", 9, 9, 0, 0, allCardsBut({39}), 1.0},
        {"the last play, empty table", 0, 9, 0, 0, allCardsBut({39}), 1.0},
        {"unseen below zero: k whatever seen", 4, 9, 9, 9, allCardsBut({39}), 3.0},
        {"nothing held: k = 0", 5, 0, 0, 0, {15, 21, 32, 34}, 0.0},
    };
    for (const Case& t : cases) {
        const Exposed e(t.exposed);
        EXPECT_DOUBLE_EQ(SweepRisk(t.v, std::array{t.a, t.b, t.c}, e.SeenByValue, e.SeenCount), t.expected)
            << t.what;
    }
}

TEST(SweepRisk, TheRulesExampleIsAboutPoint17647) {
    const Exposed e({15, 21, 32, 34});
    // 2 * 3 / 34 = 0.176470..., hence a tolerance rather than an exact comparison.
    EXPECT_NEAR(SweepRisk(5, std::array{3, 8, 0}, e.SeenByValue, e.SeenCount), 0.17647, 1e-5);
}

// With a, b, c taken from the player's own cards, every value's estimate is at least 0, and for v = 0 at
// most 0 while some card is unseen; checked over many dealt positions of every size.
TEST(SweepRisk, SignsOverDealtPositions) {
    std::mt19937 random(7);
    std::vector<int> deck(CardsInDeck);
    for (int c = 1; c <= CardsInDeck; ++c) deck[c - 1] = c;
    for (int round = 0; round < 2000; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        const int held = 1 + round % 3;
        // The largest result is 40 - held, so the slice below never runs past the deck's end.
        const int exposed = 4 + round % (CardsInDeck - 4 - held + 1);
        // Exposed cards start right after the held ones, so no card is counted as both.
        const Exposed e(std::vector<int>(deck.begin() + held, deck.begin() + held + exposed));
        int hand[3] = {0, 0, 0};
        for (int i = 0; i < held; ++i) hand[i] = CardValue(static_cast<Card>(deck[i]));
        for (int v = 1; v <= 10; ++v) EXPECT_GE(SweepRisk(v, hand, e.SeenByValue, e.SeenCount), 0.0) << v;
        // With nothing unseen the result is the number of cards held, which is positive, so the
        // upper bound of 0 would fail.
        if (e.SeenCount + held < CardsInDeck) {
            EXPECT_LE(SweepRisk(0, hand, e.SeenByValue, e.SeenCount), 0.0);
        }
    }
}

} // namespace
} // namespace ventora
