#include "ai/strategy.h"
#include "position.h"
#include "rules/capture_options.h"
#include "rules/consistency.h"
#include "rules/end_of_hand.h"
#include "rules/playout.h"
#include "rules/plays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventora {
namespace {

using testing::LayPosition;

// Checks the state after every play of a playout and keeps what happened.
struct Watcher final : PlayListener {
    const GameState* s = nullptr;
    std::vector<std::string> faults;
    std::vector<PlayRecord> plays;
    std::vector<HandScore> hands;
    std::vector<MatchRecord> results;

    void onPlay(const PlayRecord& play) override {
        plays.push_back(play);
        // Told before the turn passes: only the card counts are checked here, the whole state after it.
        if (s->SeenCount > CardsInDeck) faults.push_back("more cards seen than the deck holds");
    }
    void onHandScored(const HandScore& h) override { hands.push_back(h); }
    void onMatchResult(const MatchRecord& r) override { results.push_back(r); }
};

GameState newMatch(int players, std::uint64_t seed) {
    GameState s(std::make_unique<SeededRandom>(seed));
    SetNumPlayers(s, players);
    return s;
}

class Playout : public ::testing::TestWithParam<int> {
  protected:
    ClassicPolicy classic;
    SeatPolicies seats{nullptr, &classic, &classic, &classic, &classic};
};

TEST_P(Playout, WholeMatchesKeepEveryCardInOnePlaceAndEndAtTheTarget) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameState s = newMatch(GetParam(), seed);
        Watcher w;
        w.s = &s;
        BeginMatch(s);
        for (;;) {
            BeginHand(s);
            DealHands(s);
            for (int p = PlayerToMove(s); p != 0; p = PlayerToMove(s)) {
                FindCaptureOptions(s, p);
                const bool more = PlayMove(s, p, classic.Choose(s, p), &w);
                ASSERT_EQ(CheckConsistency(s), "") << "seed " << seed;
                if (!more) break;
            }
            const HandScore h = EndHand(s, &w);
            EXPECT_EQ(h.Cards[1] + h.Cards[2], CardsInDeck) << "seed " << seed;
            if (s.MatchResult == MatchWonBySide1 || s.MatchResult == MatchWonBySide2) break;
        }
        EXPECT_TRUE(w.faults.empty());
        EXPECT_EQ(static_cast<int>(w.plays.size()), 36 * s.HandsPlayed);
        ASSERT_FALSE(w.results.empty());
        const MatchRecord& last = w.results.back();
        EXPECT_EQ(last.Hands, s.HandsPlayed);
        EXPECT_GE(std::max(last.Totals[1], last.Totals[2]), s.PointsToWin);
        EXPECT_GT(last.Totals[last.Result], last.Totals[3 - last.Result]);
    }
}

TEST_P(Playout, PlayMatchIsTheSameMatchPlayedHandByHand) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        GameState a = newMatch(GetParam(), seed);
        GameState b = newMatch(GetParam(), seed);
        Watcher wa, wb;
        wa.s = &a;
        wb.s = &b;
        const int result = PlayMatch(a, seats, &wa);
        BeginMatch(b);
        do PlayHand(b, seats, &wb);
        while (b.MatchResult != MatchWonBySide1 && b.MatchResult != MatchWonBySide2);
        EXPECT_EQ(result, b.MatchResult);
        ASSERT_EQ(wa.plays.size(), wb.plays.size());
        for (std::size_t i = 0; i < wa.plays.size(); ++i) EXPECT_EQ(wa.plays[i].card, wb.plays[i].card);
        EXPECT_EQ(a.MatchPoints, b.MatchPoints);
    }
}

// A searching player plays out copies: a copy must play on by itself and leave the original untouched,
// and two copies reseeded alike must play the same hand.
TEST_P(Playout, ACopyPlaysOnWithoutTouchingTheOriginal) {
    GameState s = newMatch(GetParam(), 77);
    BeginMatch(s);
    BeginHand(s);
    DealHands(s);
    for (int plays = 0; plays < 7; ++plays) {
        const int p = PlayerToMove(s);
        FindCaptureOptions(s, p);
        ASSERT_TRUE(PlayMove(s, p, classic.Choose(s, p)));
    }
    const GameState before = s;
    GameState first = s, second = s;
    first.Random.reseed(5);
    second.Random.reseed(5);
    PlayRestOfHand(first, seats);
    PlayRestOfHand(second, seats);
    EXPECT_EQ(first.Captured, second.Captured);
    EXPECT_EQ(first.SweepCount, second.SweepCount);
    EXPECT_EQ(PlayerToMove(first), 0) << "the copy played to the end of the hand";

    EXPECT_EQ(s.Hands, before.Hands);
    EXPECT_EQ(s.TableCards, before.TableCards);
    EXPECT_EQ(s.Captured, before.Captured);
    EXPECT_EQ(s.Drawn, before.Drawn);
    EXPECT_EQ(s.TurnPos, before.TurnPos);
    EXPECT_EQ(s.DealNo, before.DealNo);
    EXPECT_EQ(CheckConsistency(s), "");
    // The original draws on from where it was: its next deal is the one the copies' reseeding replaced.
    GameState third = s;
    PlayRestOfHand(s, seats);
    PlayRestOfHand(third, seats);
    EXPECT_EQ(s.Captured, third.Captured);
}

// Each deal keeps the one before as the table saw it, across hands too; a match starts with none, so
// nothing of another match reaches its first deal.
TEST_P(Playout, EachDealKeepsTheDealBeforeAndAMatchBeginsWithNone) {
    GameState s = newMatch(GetParam(), 23);
    BeginMatch(s);
    for (int hand = 0; hand < 2; ++hand) PlayHand(s, seats);
    BeginMatch(s);
    EXPECT_EQ(s.LastDeal.PlayCount, 0);
    EXPECT_EQ(s.LastDeal.TableCount, 0);
    int deals = 0;
    // Deals the next deal and checks that it kept the one just played.
    const auto deal = [&] {
        const GameState before = s;
        DealHands(s);
        if (before.DealPlayCount > 0) ++deals;
        std::array<DealPlay, MaxDealPlays> kept{};
        ASSERT_EQ(s.LastDeal.unpack(kept), before.DealPlayCount);
        for (int i = 0; i < before.DealPlayCount; ++i) {
            EXPECT_EQ(kept[i].Player, before.DealPlays[i].Player) << "deal " << deals;
            EXPECT_EQ(kept[i].HandPos, before.DealPlays[i].HandPos) << "deal " << deals;
            EXPECT_EQ(kept[i].CardNo, before.DealPlays[i].CardNo) << "deal " << deals;
            EXPECT_EQ(kept[i].TookCount, before.DealPlays[i].TookCount) << "deal " << deals;
            for (int k = 0; k < before.DealPlays[i].TookCount; ++k)
                EXPECT_EQ(kept[i].TookSlots[k], before.DealPlays[i].TookSlots[k]) << "deal " << deals;
        }
        ASSERT_EQ(s.LastDeal.TableCount, before.DealTableCount);
        for (int t = 1; t <= MaxTableSlots; ++t)
            EXPECT_EQ(s.LastDeal.Table[t], t <= before.DealTableCount ? before.DealTable[t] : 0)
                << "deal " << deals << ", slot " << t;
        // The new deal's table as dealt, and nothing of the one before past it.
        for (int t = 1; t <= MaxTableSlots; ++t)
            EXPECT_EQ(s.DealTable[t], t <= s.DealTableCount ? s.TableCards[t] : 0)
                << "deal " << deals << ", slot " << t;
    };
    for (int hand = 0; hand < 2; ++hand) {
        BeginHand(s);
        deal();
        for (bool more = true; more;) {
            const int p = PlayerToMove(s);
            FindCaptureOptions(s, p);
            const Move m = classic.Choose(s, p);
            ApplyListedPlay(s, p, m);
            ClosePlay(s, p, m.captures() ? s.CaptureOptions[m.OptionIdx].firstSlot() : s.TableCount + 1);
            const NextStep next = AdvanceTurnState(s);
            if (next == NextStep::Deal) deal();
            more = next != NextStep::HandOver;
        }
        EndHand(s);
    }
    EXPECT_EQ(deals, 2 * s.DealsPerHand - 1);
}

// A match that keeps no deal before, or no record of the running deal either, plays exactly as one that
// keeps both, and what it does not keep stays empty.
TEST_P(Playout, AMatchThatKeepsNoDealBeforeOrNoRecordPlaysTheSame) {
    struct Case {
        const char* what;
        bool keepLastDeal, keepRecord;
    };
    for (const Case c : {Case{"no deal before", false, true}, Case{"no record", false, false}}) {
        SCOPED_TRACE(c.what);
        GameState keeping = newMatch(GetParam(), 31);
        GameState plain = keeping;
        plain.KeepLastDeal = c.keepLastDeal;
        plain.KeepDealRecord = c.keepRecord;
        BeginMatch(keeping);
        BeginMatch(plain);
        bool keptSome = false, recordedSome = false;
        for (int hand = 0; hand < 3; ++hand) {
            BeginHand(keeping);
            BeginHand(plain);
            DealHands(keeping);
            DealHands(plain);
            for (bool more = true; more;) {
                const int p = PlayerToMove(keeping);
                FindCaptureOptions(keeping, p);
                FindCaptureOptions(plain, p);
                const Move m = classic.Choose(keeping, p);
                ASSERT_EQ(classic.Choose(plain, p), m);
                more = PlayMove(keeping, p, m);
                ASSERT_EQ(PlayMove(plain, p, m), more);
                keptSome = keptSome || keeping.LastDeal.PlayCount > 0;
                recordedSome = recordedSome || plain.DealPlayCount > 0;
                EXPECT_EQ(plain.LastDeal.PlayCount, 0);
                EXPECT_EQ(plain.LastDeal.TableCount, 0);
                if (!c.keepRecord) {
                    EXPECT_EQ(plain.DealPlayCount, 0);
                    EXPECT_EQ(plain.DealTableCount, 0);
                }
                ASSERT_EQ(plain.Hands, keeping.Hands);
                ASSERT_EQ(plain.TableCards, keeping.TableCards);
                ASSERT_EQ(CheckConsistency(plain), "");
            }
            EXPECT_EQ(EndHand(plain).Points, EndHand(keeping).Points);
        }
        EXPECT_TRUE(keptSome);
        EXPECT_EQ(recordedSome, c.keepRecord);
        EXPECT_EQ(plain.Captured, keeping.Captured);
        EXPECT_EQ(plain.MatchPoints, keeping.MatchPoints);
        EXPECT_EQ(CheckConsistency(plain), "");
    }
}

// A position laid from a seat's view knows the deal before, as the seat does; a deal dealt from it, which
// only a search plays, leaves none.
TEST_P(Playout, AKnownPositionKnowsTheDealBeforeAndDealsOnWithoutOne) {
    GameState s = newMatch(GetParam(), 37);
    BeginMatch(s);
    BeginHand(s);
    DealHands(s);
    while (s.DealNo == 0) {
        const int p = PlayerToMove(s);
        FindCaptureOptions(s, p);
        ASSERT_TRUE(PlayMove(s, p, classic.Choose(s, p)));
    }
    ASSERT_GT(s.LastDeal.PlayCount, 0);
    const int p = PlayerToMove(s);
    FindCaptureOptions(s, p);
    GameState w(std::make_unique<SeededRandom>(5));
    LayKnownPosition(w, PlayerView::of(s, p));
    EXPECT_EQ(w.LastDeal.PlayCount, s.LastDeal.PlayCount);
    EXPECT_EQ(w.LastDeal.TableCount, s.LastDeal.TableCount);
    EXPECT_EQ(w.LastDeal.CardNo, s.LastDeal.CardNo);
    DealHands(w);
    EXPECT_EQ(w.LastDeal.PlayCount, 0);
    EXPECT_EQ(w.LastDeal.TableCount, 0);
}

// A playout applies and closes a play in one step: it must leave the state, and tell the play, exactly as
// the window's two steps do, on the hand's last play too (no sweep) and under the house rules that change
// what a card takes (an ace taking the whole table, long sums).
TEST_P(Playout, ApplyAndCloseLeavesWhatApplyThenCloseLeaves) {
    for (const Rules rules : {Rules{}, Rules{.AnySum = true, .AceTakesAll = true}}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            GameState s = newMatch(GetParam(), seed);
            s.HouseRules = rules;
            BeginMatch(s);
            for (int hand = 0; hand < 3; ++hand) {
                BeginHand(s);
                DealHands(s);
                for (int p = PlayerToMove(s); p != 0; p = PlayerToMove(s)) {
                    FindCaptureOptions(s, p);
                    const Move m = classic.Choose(s, p);
                    GameState two = s;
                    const PlayRecord a = ApplyListedPlay(two, p, m);
                    ClosePlay(two, p);
                    PlayRecord b;
                    GameState unrecorded = s;
                    ASSERT_EQ(ApplyAndCloseListedPlay(unrecorded, p, m), a.card);
                    ASSERT_EQ(ApplyAndCloseListedPlay(s, p, m, &b), a.card);
                    ASSERT_EQ(unrecorded.TableCards, s.TableCards);
                    ASSERT_EQ(unrecorded.Hands, s.Hands);
                    const std::string at = "seed " + std::to_string(seed) + ", play " +
                                           std::to_string(s.DealPlayCount) + " of deal " +
                                           std::to_string(s.DealNo + 1);
                    ASSERT_EQ(a.card, b.card) << at;
                    ASSERT_EQ(a.tookCount, b.tookCount) << at;
                    ASSERT_EQ(a.took, b.took) << at;
                    ASSERT_EQ(a.sweep, b.sweep) << at;
                    ASSERT_EQ(two.Hands, s.Hands) << at;
                    ASSERT_EQ(two.CardsInHand, s.CardsInHand) << at;
                    ASSERT_EQ(two.TableCards, s.TableCards) << at;
                    ASSERT_EQ(two.TableCount, s.TableCount) << at;
                    ASSERT_EQ(two.Captured, s.Captured) << at;
                    ASSERT_EQ(two.SweepCount, s.SweepCount) << at;
                    ASSERT_EQ(two.SweepPending, s.SweepPending) << at;
                    ASSERT_EQ(two.LastTakerSide, s.LastTakerSide) << at;
                    ASSERT_EQ(two.SeenByValue, s.SeenByValue) << at;
                    ASSERT_EQ(two.DealPlayCount, s.DealPlayCount) << at;
                    const DealPlay &x = two.DealPlays[s.DealPlayCount - 1],
                                   &y = s.DealPlays[s.DealPlayCount - 1];
                    ASSERT_TRUE(x.Player == y.Player && x.HandPos == y.HandPos && x.CardNo == y.CardNo &&
                                x.TookCount == y.TookCount && x.TookSlots == y.TookSlots)
                        << at;
                    ASSERT_EQ(CheckConsistency(s), "") << at;
                    const NextStep next = AdvanceTurnState(s);
                    if (next == NextStep::Deal) DealHands(s);
                    if (next == NextStep::HandOver) break;
                }
                EndHand(s);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TwoAndFourPlayers, Playout, ::testing::Values(2, 4));

// The sweep rule's one home: a whole-table capture is a sweep, but for the very last play of the hand.
TEST(ApplyPlay, WholeTableCaptureIsASweepButForTheHandsLastPlay) {
    struct Case {
        int dealNo, turnPos, cardsInHand;
        bool sweep;
    } cases[] = {{0, 1, 3, true}, {5, 1, 1, true}, {5, 2, 2, true}, {5, 2, 1, false}};
    for (const Case& c : cases) {
        GameState s(std::make_unique<SeededRandom>(1));
        const int p = c.turnPos; // the turn order is 1, 2
        const std::vector<int> seven{7}, none{};
        // The seven of coins against the three of cups and the four of swords.
        LayPosition(s, 2, {1, 2}, {13, 24}, {p == 1 ? seven : none, p == 2 ? seven : none}, c.turnPos,
                    c.cardsInHand);
        s.DealNo = c.dealNo;
        FindCaptureOptions(s, p);
        ASSERT_EQ(s.CaptureOptionCount(), 1);
        const PlayRecord play = ApplyPlay(s, p, Move{1, 1});
        EXPECT_EQ(play.sweep, c.sweep) << "deal " << c.dealNo << ", turn " << c.turnPos;
        EXPECT_EQ(s.SweepCount[SideOf(p)], c.sweep ? 1 : 0);
        EXPECT_EQ(s.LastTakerSide, SideOf(p));
        EXPECT_TRUE(s.Captured[SideOf(p)][13] && s.Captured[SideOf(p)][24] && s.Captured[SideOf(p)][7]);
        EXPECT_EQ(play.tookCount, 2);
    }
}

// Closing the gaps a play leaves: the cards keep their order from the first slot, every slot past them is
// empty, and the slots before firstGap are neither walked nor moved.
TEST(CloseTableGaps, KeepsTheOrderAndEmptiesTheRest) {
    struct Case {
        const char* what;
        std::vector<int> before; // slots 1..count, 0 for a gap
        int firstGap;
        std::vector<int> after;
    } cases[] = {
        {"no gap", {5, 6, 7}, 1, {5, 6, 7}},
        {"a gap in the middle", {5, 0, 7, 8}, 1, {5, 7, 8, 0}},
        {"gaps first and last", {0, 0, 7, 0, 9, 0}, 1, {7, 9, 0, 0, 0, 0}},
        {"every card taken", {0, 0, 0}, 1, {0, 0, 0}},
        {"from the first gap on", {5, 0, 7, 0, 9}, 2, {5, 7, 9, 0, 0}},
        {"a card laid down past the table", {5, 6, 7}, 4, {5, 6, 7}},
        {"a whole table of forty with one gap", {}, 1, {}},
    };
    cases[6].before.assign(MaxTableSlots, 0);
    for (int slot = 1; slot <= MaxTableSlots; ++slot) cases[6].before[slot - 1] = slot == 3 ? 0 : slot;
    for (int slot = 1; slot <= MaxTableSlots; ++slot)
        cases[6].after.push_back(slot == MaxTableSlots ? 0 : slot < 3 ? slot : slot + 1);
    for (const Case& c : cases) {
        OneBased<Card, MaxTableSlots> table{};
        for (std::size_t i = 0; i < c.before.size(); ++i) table[i + 1] = static_cast<Card>(c.before[i]);
        const int count = static_cast<int>(c.before.size());
        int cards = 0;
        for (const int card : c.after) cards += card != 0;
        EXPECT_EQ(CloseTableGaps(table, count, c.firstGap), cards) << c.what;
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(table[i + 1], c.after[i]) << c.what << ", slot " << i + 1;
        for (int slot = count + 1; slot <= MaxTableSlots; ++slot) EXPECT_EQ(table[slot], 0) << c.what;
    }
}

// The deal's snapshot of the table, whatever the sizes of the table and of the snapshot it replaces: a
// table that ends within the first eight slots or past them, and a former snapshot shorter, as long or
// longer, up to a table of discards far past the cloth.
TEST(DealHands, SnapshotsTheTableAndNothingOfTheOneBefore) {
    struct Case {
        int before, now;
    } cases[] = {{0, 0}, {0, 4}, {4, 0}, {3, 7},  {7, 3},  {12, 1}, {8, 7},
                 {7, 8}, {9, 8}, {8, 9}, {20, 6}, {6, 20}, {20, 9}, {30, 30}};
    for (const Case& c : cases) {
        GameState s(std::make_unique<SeededRandom>(5));
        SetNumPlayers(s, 2);
        BeginMatch(s);
        s.Drawn = {};
        s.TableCards = {};
        for (int t = 1; t <= c.before; ++t) s.DealTable[t] = static_cast<Card>(41 - t);
        s.DealTableCount = c.before;
        for (int t = 1; t <= c.now; ++t) {
            s.TableCards[t] = static_cast<Card>(t);
            s.Drawn[t] = true;
        }
        s.TableCount = c.now;
        DealHands(s);
        EXPECT_EQ(s.DealTableCount, c.now) << c.before << " -> " << c.now;
        for (int t = 1; t <= MaxTableSlots; ++t)
            EXPECT_EQ(s.DealTable[t], t <= c.now ? t : 0) << c.before << " -> " << c.now << ", slot " << t;
    }
}

// The counts of a pile over ranges of cards that start and end anywhere; a range reaching past the deck is
// cut to it, and an empty one counts nothing.
TEST(CapturedCount, CountsTheCardsOfAnyRange) {
    GameState s(std::make_unique<SeededRandom>(1));
    for (const int card : {1, 2, 3, 9, 10, 11, 19, 20, 21, 40}) s.Captured[2][card] = true;
    struct Case {
        int first, last, count;
    } cases[] = {{1, 40, 10}, {1, 10, 5},  {11, 20, 3}, {5, 13, 3}, {9, 16, 3},  {22, 39, 0}, {40, 40, 1},
                 {4, 8, 0},   {0, 41, 10}, {-3, 2, 2},  {1, 1, 1},  {12, 11, 0}, {41, 60, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CapturedCount(s, 2, c.first, c.last), c.count) << c.first << ".." << c.last;
        EXPECT_EQ(CapturedCount(s, 1, c.first, c.last), 0) << c.first << ".." << c.last;
    }
}

} // namespace
} // namespace ventora

namespace ventora {
namespace {

// A seat's view made once, at the start, must read the state as it is at every later turn: a field
// copied when the view was made would go stale after the first play.
TEST(SeatViews, AViewMadeOnceFollowsTheState) {
    for (const int players : {2, 4}) {
        GameState s(std::make_unique<SeededRandom>(11));
        SetNumPlayers(s, players);
        BeginMatch(s);
        BeginHand(s);
        DealHands(s);
        const SeatViews views(s);
        for (int p = PlayerToMove(s), turn = 0; p != 0; p = PlayerToMove(s), ++turn) {
            FindCaptureOptions(s, p);
            const PlayerView& kept = views[p];
            const PlayerView made = PlayerView::of(s, p);
            EXPECT_EQ(kept.Player, p);
            EXPECT_EQ(&kept.Hand, &made.Hand);
            EXPECT_EQ(kept.CardsInHand, made.CardsInHand) << "turn " << turn;
            EXPECT_EQ(kept.TableCount, made.TableCount) << "turn " << turn;
            EXPECT_EQ(kept.TableValueSum, made.TableValueSum) << "turn " << turn;
            EXPECT_EQ(kept.SeenCount, made.SeenCount) << "turn " << turn;
            EXPECT_EQ(kept.TurnPos, made.TurnPos) << "turn " << turn;
            EXPECT_EQ(kept.DealNo, made.DealNo) << "turn " << turn;
            EXPECT_EQ(kept.DealStep, made.DealStep) << "turn " << turn;
            EXPECT_EQ(kept.DealPlayCount, made.DealPlayCount) << "turn " << turn;
            EXPECT_EQ(kept.LastTakerSide, made.LastTakerSide) << "turn " << turn;
            const ComputerChoice a = ChooseComputerMove(kept), b = ChooseComputerMove(made);
            EXPECT_EQ(MoveOf(a), MoveOf(b)) << "turn " << turn;
            PlayMove(s, p, MoveOf(a));
        }
    }
}

} // namespace
} // namespace ventora
