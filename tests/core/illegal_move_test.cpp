#include "position.h"
#include "rules/capture_options.h"
#include "rules/consistency.h"
#include "rules/plays.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ventora {
namespace {

using testing::LayPosition;

// A capture option written by hand, as a faulty caller might pass it.
TCaptureOption forged(int handIdx, std::vector<int> slots) {
    TCaptureOption o;
    o.HandIdx = static_cast<std::uint8_t>(handIdx);
    o.Count = static_cast<std::uint8_t>(slots.size());
    for (int slot : slots) o.take(slot);
    return o;
}

// What an unchecked play would leave behind: the effects of a move with no rule asked, recorded in the
// deal's plays as any play is.
void forcePlay(GameState& s, int p, int handPos, const std::vector<int>& slots) {
    const Card c = s.Hands[p][handPos];
    DealPlay& d = s.DealPlays[s.DealPlayCount++];
    d = DealPlay{static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(handPos), c, 0, {}};
    ++s.SeenByValue[CardValue(c)];
    ++s.SeenCount;
    s.Hands[p][handPos] = 0;
    if (slots.empty()) {
        s.TableCards[++s.TableCount] = c;
    } else {
        s.Captured[SideOf(p)][c] = true;
        for (int slot : slots) {
            s.Captured[SideOf(p)][s.TableCards[slot]] = true;
            s.TableCards[slot] = 0;
            d.TookSlots[d.TookCount++] = static_cast<std::uint8_t>(slot);
        }
    }
    ClosePlay(s, p);
}

struct IllegalCase {
    const char* what;
    Rules rules;
    std::vector<int> table, hand;
    int mover;    // the player who tries to move (player 1 is to move)
    Move move;    // OptionIdx 99 means: the forged option below, appended to the listed ones
    std::vector<int> forgedSlots;
    const char* reason;
};

const Rules AnySum{.AnySum = true};
const Rules AceTakesAll{.AceTakesAll = true};

// Player 1 (side 1) to move in step 1 of a two-player deal; the king of cups is card 20, the seven of cups
// 17, the three of coins 3, the four of cups 14.
const IllegalCase IllegalMoves[] = {
    {"a king 'taking' 3 + 4 and sweeping", {}, {3, 14}, {20, 31, 32}, 1, {1, 99}, {1, 2}, "do not let"},
    {"a seven laid down where it could capture", {}, {17, 2}, {27, 31, 32}, 1, {1, 0}, {}, "must capture"},
    {"a seven laid down where a sum of two makes seven", {}, {3, 14}, {27, 31, 32}, 1, {1, 0}, {},
     "must capture"},
    {"a pair taken while a single of the value lies there", {}, {17, 3, 14}, {27, 31, 32}, 1, {1, 99}, {2, 3},
     "do not let"},
    {"a sum that does not add up", {}, {3, 15}, {27, 31, 32}, 1, {1, 99}, {1, 2}, "do not let"},
    {"five cards without sums of any size", {}, {1, 11, 21, 31, 2}, {16, 33, 34}, 1, {1, 99}, {1, 2, 3, 4, 5},
     "do not let"},
    {"the same slot taken twice", {}, {3, 14, 12}, {18, 33, 34}, 1, {1, 99}, {1, 1}, "do not let"},
    {"a slot past the table", {}, {3, 14}, {27, 33, 34}, 1, {1, 99}, {1, 3}, "do not let"},
    {"a slot before the table's first that would make the sum", {}, {1, 13, 5}, {24, 33, 34}, 1, {1, 99},
     {0, 1, 2}, "do not let"},
    {"an ace that takes all taking one card", AceTakesAll, {11, 5}, {21, 33, 34}, 1, {1, 99}, {1}, "do not let"},
    {"an ace that takes all laid down on a table", AceTakesAll, {5, 6}, {21, 33, 34}, 1, {1, 0}, {},
     "must capture"},
    {"a move out of turn", {}, {5, 6}, {33, 34, 35}, 2, {1, 0}, {}, "turn"},
    {"an empty hand position", {}, {5, 6}, {33, 34, 0}, 1, {3, 0}, {}, "no card"},
    {"a position past the hand", {}, {5, 6}, {33, 34, 35}, 1, {4, 0}, {}, "no card"},
    {"an option that does not exist", {}, {5, 6}, {33, 35, 36}, 1, {2, 7}, {}, "no such"},
    {"another card's option", {}, {5, 6}, {15, 35, 36}, 1, {2, 1}, {}, "another card"},
};

GameState laid(const IllegalCase& c) {
    GameState s(std::make_unique<SeededRandom>(1));
    s.HouseRules = c.rules;
    LayPosition(s, 2, {1, 2}, c.table, {c.hand, {36, 37, 38}});
    if (c.hand[2] == 0) s.CardsInHand = 3; // the empty position is the fault, not the hand's size
    FindCaptureOptions(s, 1);
    return s;
}

// Plays the case's move through one door, which must refuse it with the case's reason and leave the state
// as it was.
template <typename Apply> void expectRefused(GameState& s, const IllegalCase& c, Move m, Apply apply) {
    const GameState before = s;
    try {
        apply(s, c.mover, m);
        ADD_FAILURE() << c.what << ": applied";
    } catch (const IllegalMove& e) {
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
    EXPECT_EQ(s.Hands, before.Hands) << c.what;
    EXPECT_EQ(s.TableCards, before.TableCards) << c.what;
    EXPECT_EQ(s.Captured, before.Captured) << c.what;
    EXPECT_EQ(s.SeenByValue, before.SeenByValue) << c.what;
    EXPECT_EQ(s.SweepCount, before.SweepCount) << c.what;
    EXPECT_EQ(s.DealPlayCount, before.DealPlayCount) << c.what;
    EXPECT_EQ(s.LastTakerSide, before.LastTakerSide) << c.what;
}

TEST(IllegalMoves, ApplyPlayRefusesEachAndChangesNothing) {
    for (const IllegalCase& c : IllegalMoves) {
        GameState s = laid(c);
        Move m = c.move;
        if (m.OptionIdx == 99) {
            s.CaptureOptions.push_back(forged(m.HandPos, c.forgedSlots));
            m.OptionIdx = s.CaptureOptionCount();
        }
        EXPECT_FALSE(IsLegal(s, c.mover, m)) << c.what;
        expectRefused(s, c, m, [](GameState& g, int p, Move v) { ApplyPlay(g, p, v); });
    }
}

// Every listed option and every card that cannot capture is a legal move; nothing else of the hand is.
TEST(IllegalMoves, TheListedMovesAreLegal) {
    for (const IllegalCase& c : IllegalMoves) {
        if (c.mover != 1 || c.hand[2] == 0) continue;
        GameState s = laid(c);
        const std::vector<Move> legal = LegalMoves(PlayerView::of(s, 1));
        for (const Move m : legal) EXPECT_TRUE(IsLegal(s, 1, m)) << c.what;
        for (int h = 1; h <= 3; ++h) {
            const bool listed = std::find(legal.begin(), legal.end(), Move{h, 0}) != legal.end();
            EXPECT_EQ(IsLegal(s, 1, Move{h, 0}), listed) << c.what << ", laying down card " << h;
        }
    }
}

// A move taken as one of the turn's list is still refused, changing nothing, when the list does not offer
// it: a forged option is the one fault it leaves to the list, which the rules wrote.
TEST(IllegalMoves, ApplyListedPlayRefusesEveryMoveTheListDoesNotOffer) {
    for (const IllegalCase& c : IllegalMoves) {
        if (c.move.OptionIdx == 99) continue;
        GameState s = laid(c);
        expectRefused(s, c, c.move, [](GameState& g, int p, Move v) { ApplyListedPlay(g, p, v); });
        // The door that makes a record only when asked refuses alike, asked or not.
        PlayRecord record;
        expectRefused(s, c, c.move, [&](GameState& g, int p, Move v) { ApplyListedPlay(g, p, v, &record); });
        expectRefused(s, c, c.move, [](GameState& g, int p, Move v) { ApplyListedPlay(g, p, v, nullptr); });
    }
}

// Every listed move plays alike through either door.
TEST(IllegalMoves, ListedMovesPlayAlikeThroughApplyPlayAndApplyListedPlay) {
    for (const IllegalCase& c : IllegalMoves) {
        if (c.mover != 1 || c.hand[2] == 0) continue;
        const GameState s = laid(c);
        for (const Move m : LegalMoves(PlayerView::of(s, 1))) {
            GameState checked = s, listed = s, unrecorded = s;
            const PlayRecord a = ApplyPlay(checked, 1, m);
            const PlayRecord b = ApplyListedPlay(listed, 1, m);
            // Without a record the play is the same, and the card it played is given back.
            EXPECT_EQ(ApplyListedPlay(unrecorded, 1, m, nullptr), a.card) << c.what;
            EXPECT_EQ(unrecorded.TableCards, checked.TableCards) << c.what;
            EXPECT_EQ(unrecorded.Captured, checked.Captured) << c.what;
            EXPECT_EQ(unrecorded.SweepPending, checked.SweepPending) << c.what;
            EXPECT_EQ(unrecorded.Hands, checked.Hands) << c.what;
            EXPECT_EQ(a.card, b.card) << c.what;
            EXPECT_EQ(a.took, b.took) << c.what;
            EXPECT_EQ(a.sweep, b.sweep) << c.what;
            EXPECT_EQ(checked.TableCards, listed.TableCards) << c.what;
            EXPECT_EQ(checked.Captured, listed.Captured) << c.what;
            EXPECT_EQ(checked.SweepCount, listed.SweepCount) << c.what;
            EXPECT_EQ(checked.Hands, listed.Hands) << c.what;
        }
    }
}

// The state an unchecked illegal play would leave is caught by the consistency check, through the deal's
// record; the same play made legally leaves no fault.
TEST(IllegalMoves, TheConsistencyCheckCatchesTheirTraces) {
    for (const IllegalCase& c : IllegalMoves) {
        if (c.mover != 1 || c.move.HandPos > 3 || c.hand[c.move.HandPos - 1] == 0 ||
            (c.move.OptionIdx != 0 && c.move.OptionIdx != 99))
            continue;
        GameState s = laid(c);
        ASSERT_EQ(CheckConsistency(s), "") << c.what;
        forcePlay(s, 1, c.move.HandPos, c.forgedSlots);
        EXPECT_NE(CheckConsistency(s).find("breaks the rules"), std::string::npos)
            << c.what << ": " << CheckConsistency(s);
    }
    GameState s = laid(IllegalMoves[1]);
    forcePlay(s, 1, 1, {1}); // the seven takes the seven
    EXPECT_EQ(CheckConsistency(s), "");
}

TEST(IllegalMoves, TheConsistencyCheckCatchesATableChangedBehindThePlays) {
    GameState s = laid(IllegalMoves[1]);
    s.TableCards[2] = 0;
    s.TableCards[1] = 2;
    s.Drawn[17] = false;
    --s.SeenByValue[7];
    --s.SeenCount;
    EXPECT_NE(CheckConsistency(s).find("card 17 should lie on the table"), std::string::npos)
        << CheckConsistency(s);
}

} // namespace
} // namespace ventora
