#include "ai/deal_reading.h"
#include "ai/expert_player.h"
#include "ai/match_odds.h"
#include "ai/opponent_model.h"
#include "ai/strong_player.h"
#include "ai/world_sampler.h"
#include "ai_position.h"
#include "position.h"
#include "rules/capture_options.h"
#include "rules/consistency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <thread>

namespace ventora {
namespace {

// A small search, so that many positions stay quick in the sanitizer build; the properties tested hold
// for any budget.
StrongSettings smallSearch() {
    StrongSettings s;
    s.Rollouts = 48;
    s.MinWorlds = 6;
    return s;
}

ClassicPolicy classic;
const SeatPolicies classicSeats{nullptr, &classic, &classic, &classic, &classic};

// A position of a seeded match played by the classic player: some whole hands, then the given number of
// plays into the next hand; the options of the player to move are listed.
GameState positionAfter(int players, std::uint64_t seed, int hands, int plays) {
    GameState s(std::make_unique<SeededRandom>(seed));
    SetNumPlayers(s, players);
    BeginMatch(s);
    for (int h = 0; h < hands; ++h) {
        PlayHand(s, classicSeats);
        if (s.MatchResult == MatchWonBySide1 || s.MatchResult == MatchWonBySide2) BeginMatch(s);
    }
    BeginHand(s);
    DealHands(s);
    testing::ClassicPlaysOn(s, plays);
    return s;
}

// The seats other than p, as the mask a deal reading takes.
unsigned everyOtherSeat(const GameState& s, int p) {
    unsigned seats = 0;
    for (int q = 1; q <= s.NumPlayers; ++q)
        if (q != p) seats |= 1u << q;
    return seats;
}

// Positions all over a match, for both sizes of table.
struct Spot {
    int players;
    std::uint64_t seed;
    int hands, plays;
};
std::vector<Spot> spots(int count) {
    std::vector<Spot> out;
    std::mt19937 r(7);
    for (int i = 0; i < count; ++i)
        out.push_back({i % 2 == 0 ? 2 : 4, 100u + i, static_cast<int>(r() % 4), static_cast<int>(r() % 36)});
    return out;
}

// Deals the cards that player p cannot see afresh among the other hands (each keeping its size) and the
// deck, and reseeds the deck: another way the hidden cards could lie, the same for p.
void permuteHidden(GameState& s, int p, std::uint64_t seed) {
    std::vector<Card> pool;
    for (int q = 1; q <= s.NumPlayers; ++q)
        if (q != p)
            for (int i = 1; i <= 3; ++i)
                if (s.Hands[q][i]) pool.push_back(s.Hands[q][i]);
    for (int c = 1; c <= CardsInDeck; ++c)
        if (!s.Drawn[c]) pool.push_back(static_cast<Card>(c));
    std::shuffle(pool.begin(), pool.end(), std::mt19937_64(seed));
    for (Card c : pool) s.Drawn[c] = false;
    std::size_t next = 0;
    for (int q = 1; q <= s.NumPlayers; ++q)
        if (q != p)
            for (int i = 1; i <= 3; ++i)
                if (s.Hands[q][i]) s.Drawn[s.Hands[q][i] = pool[next++]] = true;
    s.Random.reseed(seed * 31 + 1);
}

struct Decision {
    ComputerChoice choice;
    ComputerReasoning why;
};
Decision decide(const GameState& s, std::uint64_t seed, StrongSettings settings = smallSearch()) {
    StrongStrategy strong(seed, settings);
    Decision d;
    d.choice = strong.Decide(PlayerView::of(s, PlayerToMove(s)), &d.why);
    return d;
}

TEST(StrongPlayer, ItsChoiceDoesNotDependOnHowTheHiddenCardsLie) {
    // Its usual search, the one that weighs every hand the other may hold and spends a second round on its
    // two best moves, that one in every order of each hand, and the one that solves the playouts per world
    // from the deal before the last on (two players in the two deals before the last, where a world fixes
    // every card left): none may learn the hidden cards.
    StrongSettings everyHand = smallSearch();
    everyHand.EveryHand = true;
    everyHand.Focus = 50;
    everyHand.Draws = 64; // room for every hand of one or two cards, and of three late in the hand
    StrongSettings everyOrder = everyHand;
    everyOrder.AllOrders = true;
    everyOrder.SureLast = true;
    StrongSettings crossing = smallSearch();
    crossing.Exact = 4;
    crossing.Sure = 1;
    std::vector<Spot> late;
    for (int plays = 18; plays < 30; plays += 2) late.push_back({2, 300u + plays, plays % 3, plays});
    int permutedHands = 0;
    for (const auto& [settings, where] :
         {std::pair{smallSearch(), spots(40)}, std::pair{everyHand, spots(40)},
          std::pair{everyOrder, spots(40)}, std::pair{crossing, late}})
        for (const Spot& spot : where) {
            GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
            const int p = PlayerToMove(s);
            const Decision before = decide(s, 5, settings);
            for (std::uint64_t k = 1; k <= 3; ++k) {
                const auto hands = s.Hands;
                permuteHidden(s, p, spot.seed * 10 + k);
                ASSERT_EQ(CheckConsistency(s), "");
                permutedHands += hands != s.Hands;
                const Decision after = decide(s, 5, settings);
                SCOPED_TRACE(::testing::Message()
                             << spot.players << " players, seed " << spot.seed << ", play " << spot.plays
                             << ", permutation " << k << ", every hand " << settings.EveryHand);
                EXPECT_EQ(after.choice.kind, before.choice.kind);
                EXPECT_EQ(after.choice.HandPos, before.choice.HandPos);
                EXPECT_EQ(after.choice.OptionIdx, before.choice.OptionIdx);
                ASSERT_EQ(after.why.Searched.size(), before.why.Searched.size());
                for (std::size_t i = 0; i < after.why.Searched.size(); ++i)
                    EXPECT_EQ(after.why.Searched[i].Value, before.why.Searched[i].Value) << "move " << i;
            }
        }
    EXPECT_GT(permutedHands, 120) << "the permutations must really move the hidden cards";
}

TEST(StrongPlayer, TheSeedChangesTheSamplesNotTheRules) {
    // Two seeds weigh the same moves, each with a value of its own sampling.
    int differ = 0;
    for (const Spot& spot : spots(10)) {
        const GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
        const Decision a = decide(s, 1), b = decide(s, 2);
        ASSERT_EQ(a.why.Searched.size(), b.why.Searched.size());
        for (std::size_t i = 0; i < a.why.Searched.size(); ++i)
            differ += a.why.Searched[i].Value != b.why.Searched[i].Value;
    }
    EXPECT_GT(differ, 0);
}

TEST(WorldSampler, EveryWorldFitsWhatTheSeatKnows) {
    for (const Spot& spot : spots(30)) {
        const GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
        const int p = PlayerToMove(s);
        const PlayerView v = PlayerView::of(s, p);
        WorldSampler sampler(v);
        std::set<Card> hidden;
        for (int q = 1; q <= s.NumPlayers; ++q)
            for (int i = 1; i <= 3; ++i)
                if (q != p && s.Hands[q][i]) hidden.insert(s.Hands[q][i]);
        for (int c = 1; c <= CardsInDeck; ++c)
            if (!s.Drawn[c]) hidden.insert(static_cast<Card>(c));
        ASSERT_EQ(sampler.unseenCount(), static_cast<int>(hidden.size()));

        SearchRandom r{spot.seed};
        GameState w(std::make_unique<SeededRandom>(0));
        std::set<std::vector<int>> otherHands; // ints: a set of byte vectors trips a false warning under LTO
        std::size_t heldByOthers = 0;
        for (int k = 0; k < 20; ++k) {
            sampler.sample(r, w);
            SCOPED_TRACE(::testing::Message() << "seed " << spot.seed << ", world " << k);
            ASSERT_EQ(CheckConsistency(w), "");
            EXPECT_EQ(w.Hands[p], s.Hands[p]);
            EXPECT_EQ(w.TableCards, s.TableCards);
            EXPECT_EQ(w.Captured, s.Captured);
            EXPECT_EQ(w.SweepCount, s.SweepCount);
            EXPECT_EQ(w.SeenByValue, s.SeenByValue);
            EXPECT_EQ(w.CaptureOptions, s.CaptureOptions);
            std::vector<int> dealt;
            for (int q = 1; q <= s.NumPlayers; ++q) {
                int held = 0, heldReally = 0;
                for (int i = 1; i <= 3; ++i) {
                    held += w.Hands[q][i] != 0;
                    heldReally += s.Hands[q][i] != 0;
                    if (q != p && w.Hands[q][i]) {
                        EXPECT_TRUE(hidden.count(w.Hands[q][i])) << "card " << int(w.Hands[q][i]);
                        dealt.push_back(w.Hands[q][i]);
                    }
                }
                EXPECT_EQ(held, heldReally) << "player " << q;
            }
            for (int c = 1; c <= CardsInDeck; ++c) {
                if (!w.Drawn[c]) {
                    EXPECT_TRUE(hidden.count(static_cast<Card>(c))) << "deck card " << c;
                }
            }
            otherHands.insert(dealt);
            heldByOthers = dealt.size();
        }
        if (heldByOthers > 0 && sampler.unseenCount() > static_cast<int>(heldByOthers) + 2) {
            EXPECT_GT(otherHands.size(), 1u) << "the worlds must vary";
        }
    }
}

// Two players: the hands the other may hold, each once, made of unseen cards only; none with four.
TEST(WorldSampler, EveryHandTheOtherMayHoldOnce) {
    int enumerated = 0;
    for (const Spot& spot : spots(30)) {
        const GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
        const int p = PlayerToMove(s);
        WorldSampler sampler(PlayerView::of(s, p));
        SCOPED_TRACE(::testing::Message() << spot.players << " players, seed " << spot.seed);
        if (spot.players == 4) {
            EXPECT_EQ(sampler.handChoices(1'000'000), 0);
            continue;
        }
        const int q = 3 - p, size = sampler.handSizeOf(q), n = sampler.unseenCount();
        long expected = 1;
        for (int i = 0; i < size; ++i) expected = expected * (n - i) / (i + 1);
        EXPECT_EQ(sampler.handChoices(expected), expected);
        EXPECT_EQ(sampler.handChoices(expected - 1), 0) << "more hands than the limit";
        const std::set<Card> unseen(sampler.unseen().begin(), sampler.unseen().begin() + n);
        std::set<std::vector<int>> seen;
        SearchRandom r{spot.seed};
        sampler.forEachHand(r, [&](const AllHands& hands) {
            EXPECT_EQ(hands[p], s.Hands[p]);
            std::vector<int> cards;
            for (int i = 1; i <= MaxHandCards; ++i) {
                if (i > size) {
                    EXPECT_EQ(hands[q][i], 0);
                    continue;
                }
                EXPECT_TRUE(unseen.count(hands[q][i])) << "card " << int(hands[q][i]);
                cards.push_back(hands[q][i]);
            }
            std::sort(cards.begin(), cards.end());
            EXPECT_TRUE(std::adjacent_find(cards.begin(), cards.end()) == cards.end()) << "a card twice";
            EXPECT_TRUE(seen.insert(cards).second) << "a hand twice";
        });
        EXPECT_EQ(static_cast<long>(seen.size()), expected);
        enumerated += seen.size() > 1;
    }
    EXPECT_GT(enumerated, 5);
}

// Checks every move the strong player makes in whole matches against the rules of the seat.
class CheckedStrong final : public Policy {
  public:
    explicit CheckedStrong(StrongStrategy& s) : strong_(s) {}
    Move Choose(const GameState& s, int p) override {
        const PlayerView v = PlayerView::of(s, p);
        const Move m = MoveOf(strong_.Decide(v, nullptr));
        const std::vector<Move> legal = LegalMoves(v);
        EXPECT_NE(std::find(legal.begin(), legal.end(), m), legal.end())
            << "player " << p << " plays position " << m.HandPos << " option " << m.OptionIdx;
        EXPECT_GE(m.HandPos, 1);
        EXPECT_LE(m.HandPos, s.CardsInHand);
        if (m.captures()) {
            EXPECT_LE(m.OptionIdx, s.CaptureOptionCount());
            EXPECT_EQ(s.CaptureOptions[m.OptionIdx].HandIdx, m.HandPos);
        }
        ++moves;
        return m;
    }
    int moves = 0;

  private:
    StrongStrategy& strong_;
};

TEST(StrongPlayer, PlaysOnlyLegalMovesThroughWholeMatches) {
    StrongSettings everyOrder = smallSearch();
    everyOrder.AllOrders = true;
    everyOrder.SureLast = true;
    StrongSettings crossing = smallSearch();
    crossing.Exact = 4;
    crossing.Sure = 1;
    for (const auto& [players, settings] : {std::pair{2, smallSearch()}, std::pair{4, smallSearch()},
                                            std::pair{2, everyOrder}, std::pair{2, crossing}}) {
        StrongStrategy strong(3, settings);
        CheckedStrong checked(strong);
        SeatPolicies seats = classicSeats;
        seats[players] = &checked;
        if (players == 4) seats[1] = &checked;
        GameState s(std::make_unique<SeededRandom>(17 + players));
        SetNumPlayers(s, players);
        for (int hand = 0; hand < 3; ++hand) {
            if (hand == 0) BeginMatch(s);
            BeginHand(s);
            DealHands(s);
            for (int p = PlayerToMove(s); p != 0; p = PlayerToMove(s)) {
                FindCaptureOptions(s, p);
                const bool more = PlayMove(s, p, seats[p]->Choose(s, p));
                ASSERT_EQ(CheckConsistency(s), "");
                if (!more) break;
            }
            EndHand(s);
        }
        EXPECT_GT(checked.moves, 30);
    }
}

TEST(LegalMoves, EveryCaptureAndOnlyTheCardsThatCaptureNothing) {
    GameState s(std::make_unique<SeededRandom>(1));
    // Table: 3 of cups, 4 of swords; hand: 7 of coins (takes 3 + 4), 3 of clubs (takes the 3), king.
    testing::LayPosition(s, 2, {1, 2}, {13, 24}, {{7, 33, 10}});
    FindCaptureOptions(s, 1);
    const std::vector<Move> moves = LegalMoves(PlayerView::of(s, 1));
    const std::vector<Move> expected{{1, 1}, {2, 2}, {3, 0}};
    EXPECT_EQ(moves, expected);
}

TEST(DealReading, TheRealDealAlwaysFitsTheClassicOpponents) {
    int read = 0, rejected = 0;
    for (const Spot& spot : spots(40)) {
        const GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
        const int p = PlayerToMove(s);
        const PlayerView v = PlayerView::of(s, p);
        DealReading reading(v, everyOtherSeat(s, p));
        if (!reading.readsAnything()) continue;
        ++read;
        SCOPED_TRACE(::testing::Message() << "seed " << spot.seed << ", play " << spot.plays);
        EXPECT_TRUE(reading.fits(s)) << "the hands really held must explain the plays made";
        WorldSampler sampler(v);
        SearchRandom r{spot.seed};
        GameState w(std::make_unique<SeededRandom>(0));
        for (int k = 0; k < 30; ++k) {
            sampler.sample(r, w);
            rejected += !reading.fits(w);
        }
    }
    EXPECT_GT(read, 20);
    EXPECT_GT(rejected, 0) << "some sampled worlds must contradict the plays";
}

TEST(DealReading, ACaptureLeftUntakenRulesOutTheHandThatHadIt) {
    // Player 1 (classic) laid down the king of cups although holding, in the world tried, the seven of
    // cups that takes the seven of coins: the classic player never does that.
    GameState s(std::make_unique<SeededRandom>(1));
    testing::LayPosition(s, 2, {1, 2}, {7, 20}, {{17, 25}, {31, 32, 33}}, 2, 3);
    s.DealNo = 1;
    s.DealTable[1] = 7;
    s.DealTableCount = 1;
    s.DealPlays[0] = DealPlay{1, 1, 20, 0, {}};
    s.DealPlayCount = 1;
    FindCaptureOptions(s, 2);
    DealReading reading(PlayerView::of(s, 2), 1u << 1);
    EXPECT_FALSE(reading.fits(s));
    s.Hands[1] = {0, 30, 40}; // two more kings: of three equal cards the first, no coin, goes down
    EXPECT_TRUE(reading.fits(s));
}

// A seat that plays any legal move, chosen by its own seeded generator: nothing like the classic player.
class AnyMove final : public Policy {
  public:
    explicit AnyMove(std::uint64_t seed) : r_(seed) {}
    Move Choose(const GameState& s, int p) override {
        const std::vector<Move> moves = LegalMoves(PlayerView::of(s, p));
        return moves[r_() % moves.size()];
    }

  private:
    std::mt19937_64 r_;
};

TEST(DealReading, ASoftReadingNeverRulesOutTheRealDealOfAnUnusualOpponent) {
    // Every seat plays at random; the classic reading rules the real hands out again and again, the soft
    // one never does, and with trust 1 it is the classic reading.
    int read = 0, ruledOutByClassicReading = 0;
    for (int players : {2, 4})
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            AnyMove any(seed);
            GameState s(std::make_unique<SeededRandom>(seed));
            SetNumPlayers(s, players);
            BeginMatch(s);
            BeginHand(s);
            DealHands(s);
            const int plays = static_cast<int>(seed % (3 * players - 1)) + 1;
            for (int i = 0; i < plays; ++i) {
                const int p = PlayerToMove(s);
                FindCaptureOptions(s, p);
                PlayMove(s, p, any.Choose(s, p));
            }
            const int p = PlayerToMove(s);
            FindCaptureOptions(s, p);
            const PlayerView v = PlayerView::of(s, p);
            DealReading reading(v, everyOtherSeat(s, p));
            if (!reading.readsAnything()) continue;
            ++read;
            SCOPED_TRACE(::testing::Message() << players << " players, seed " << seed);
            EXPECT_GT(reading.likelihood(s.Hands, 0.9), 0.0);
            EXPECT_GT(reading.likelihood(s.Hands, 0.0), 0.0);
            EXPECT_EQ(reading.likelihood(s.Hands, 1.0) > 0.0, reading.fits(s));
            ruledOutByClassicReading += !reading.fits(s);
        }
    EXPECT_GT(read, 30);
    EXPECT_GT(ruledOutByClassicReading, read / 3);
}

TEST(DealReading, AWorldThatExplainsThePlaysWeighsMoreThanOneThatDoesNot) {
    // Over the worlds of classic positions: with trust 0.9 every world the classic reading keeps weighs
    // more than every world it rules out, and none weighs nothing.
    int compared = 0;
    for (const Spot& spot : spots(40)) {
        const GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
        const int p = PlayerToMove(s);
        const PlayerView v = PlayerView::of(s, p);
        DealReading reading(v, everyOtherSeat(s, p));
        if (!reading.readsAnything()) continue;
        WorldSampler sampler(v);
        SearchRandom r{spot.seed};
        double leastKept = 2.0, mostRuledOut = 0.0;
        for (int k = 0; k < 40; ++k) {
            sampler.drawHands(r);
            const double w = reading.likelihood(sampler.hands(), 0.9);
            EXPECT_GT(w, 0.0);
            if (reading.fits(sampler.hands()))
                leastKept = std::min(leastKept, w);
            else
                mostRuledOut = std::max(mostRuledOut, w);
        }
        if (leastKept <= 1.0 && mostRuledOut > 0.0) {
            ++compared;
            EXPECT_GT(leastKept, mostRuledOut) << "seed " << spot.seed << ", play " << spot.plays;
        }
    }
    EXPECT_GT(compared, 5);
}

// Seat 1, playing as the classic player, shows each view it moves in to a model of its opponents, twice.
struct Watcher final : Policy {
    OpponentModel model;
    int changedOnSecondLook = 0;
    Move Choose(const GameState& s, int p) override {
        const PlayerView v = PlayerView::of(s, p);
        model.observe(v);
        const double once = model.trust(2);
        model.observe(v); // the same deal seen again adds nothing
        changedOnSecondLook += model.trust(2) != once;
        return classic.Choose(s, p);
    }
};

// Whole hands of seat 1 watching seat 2, which plays as the policy given.
void watchHands(Watcher& watcher, Policy& other, int hands, std::uint64_t seed) {
    GameState s(std::make_unique<SeededRandom>(seed));
    SetNumPlayers(s, 2);
    BeginMatch(s);
    const SeatPolicies seats{nullptr, &watcher, &other, nullptr, nullptr};
    for (int h = 0; h < hands; ++h) {
        if (s.MatchResult == MatchWonBySide1 || s.MatchResult == MatchWonBySide2) BeginMatch(s);
        PlayHand(s, seats);
    }
}

TEST(OpponentModel, LearnsHowClassicAnOpponentPlays) {
    const OpponentModel fresh;
    EXPECT_NEAR(fresh.trust(2), 0.9, 0.03) << "before any play, the prior";
    AnyMove any(3);
    Watcher vsClassic, vsAny;
    watchHands(vsClassic, classic, 12, 5);
    watchHands(vsAny, any, 12, 5);
    EXPECT_GT(vsClassic.model.playsSeen(2), 20);
    EXPECT_GT(vsAny.model.playsSeen(2), 20);
    EXPECT_GT(vsClassic.model.trust(2), 0.95);
    EXPECT_LT(vsAny.model.trust(2), 0.4);
    EXPECT_EQ(vsClassic.model.playsSeen(1), 0) << "its own seat is never judged";
    EXPECT_EQ(vsClassic.changedOnSecondLook + vsAny.changedOnSecondLook, 0);
}

// A seat that plays as the policy given and counts, per deal of the match, its plays that had a choice.
struct Counted final : Policy {
    Policy& plays;
    std::vector<int> tellingByDeal;
    explicit Counted(Policy& policy) : plays(policy) {}
    static int dealOfMatch(const GameState& s) { return s.HandsPlayed * s.DealsPerHand + s.DealNo; }
    Move Choose(const GameState& s, int p) override {
        const std::size_t deal = static_cast<std::size_t>(dealOfMatch(s));
        if (tellingByDeal.size() <= deal) tellingByDeal.resize(deal + 1);
        tellingByDeal[deal] += LegalMoves(PlayerView::of(s, p)).size() > 1;
        return plays.Choose(s, p);
    }
};

// A seat that plays as the classic player and, at its first decision of each deal, checks that its model
// has counted every play with a choice that each opponent made in the deals before, whatever its place in
// the order: the deal before is read in full.
struct DealWatcher final : Policy {
    OpponentModel model;
    OneBased<const Counted*, 4> seats{};
    int checked = 0;
    Move Choose(const GameState& s, int p) override {
        model.observe(PlayerView::of(s, p));
        if (s.DealStep == 1) {
            for (int q = 1; q <= s.NumPlayers; ++q) {
                if (!seats[q]) continue;
                const std::vector<int>& telling = seats[q]->tellingByDeal;
                int before = 0;
                for (int d = 0; d < Counted::dealOfMatch(s) && d < static_cast<int>(telling.size()); ++d)
                    before += telling[static_cast<std::size_t>(d)];
                EXPECT_EQ(model.playsSeen(q), before)
                    << "player " << q << ", deal " << Counted::dealOfMatch(s);
                ++checked;
            }
        }
        return classic.Choose(s, p);
    }
};

TEST(OpponentModel, ByEachDealsFirstDecisionHasReadEveryOpponentsPlaysOfTheDealsBefore) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(::testing::Message() << players << " players");
        AnyMove any(7);
        Counted opponentA(any), opponentB(classic);
        DealWatcher watcher;
        GameState s(std::make_unique<SeededRandom>(31));
        SetNumPlayers(s, players);
        BeginMatch(s);
        SeatPolicies seats{nullptr, &watcher, &opponentA, &classic, &opponentB};
        watcher.seats[2] = &opponentA;
        if (players == 4) watcher.seats[4] = &opponentB;
        // Hands enough for the watcher to open some of them and to play after both opponents in others.
        for (int h = 0; h < 3 && s.MatchResult == MatchUndecided; ++h) PlayHand(s, seats);
        EXPECT_GT(watcher.checked, 3 * s.DealsPerHand / 2);
        EXPECT_GT(watcher.model.playsSeen(2), 10);
        EXPECT_EQ(watcher.model.playsSeen(3), 0) << "the partner is never judged";
        if (players == 4) {
            EXPECT_GT(watcher.model.trust(4), watcher.model.trust(2));
        }
    }
}

// Seat 1 plays as the classic player, and shows each view it moves in to a strong player, which learns.
struct Teacher final : Policy {
    StrongStrategy& strong;
    explicit Teacher(StrongStrategy& s) : strong(s) {}
    Move Choose(const GameState& s, int p) override {
        strong.Decide(PlayerView::of(s, p), nullptr);
        return classic.Choose(s, p);
    }
};

// A strong player taught by watching its seat's views through the given hands of a seeded two-player
// match against an opponent that plays any move.
void teachAgainstAnyMove(StrongStrategy& taught, int hands) {
    Teacher teacher(taught);
    AnyMove any(4);
    GameState s(std::make_unique<SeededRandom>(9));
    SetNumPlayers(s, 2);
    BeginMatch(s);
    const SeatPolicies seats{nullptr, &teacher, &any, nullptr, nullptr};
    for (int h = 0; h < hands; ++h) PlayHand(s, seats);
}

// What the strong player learnt in a match is forgotten when the next begins: it then decides as a fresh
// one does, so a match plays alike from its number whatever came before it.
TEST(StrongPlayer, ANewMatchForgetsWhatTheLastTaught) {
    StrongStrategy taught(3, smallSearch());
    teachAgainstAnyMove(taught, 4);
    int differedBefore = 0, compared = 0;
    for (const Spot& spot : spots(16)) {
        if (spot.players != 2 || spot.plays < 6) continue;
        const GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
        const PlayerView v = PlayerView::of(s, PlayerToMove(s));
        if (LegalMoves(v).size() < 2) continue;
        ++compared;
        StrongStrategy learnt(taught), fresh(3, smallSearch());
        ComputerReasoning learntWhy, freshWhy;
        learnt.Decide(v, &learntWhy);
        fresh.Decide(v, &freshWhy);
        bool same = learntWhy.Searched.size() == freshWhy.Searched.size();
        for (std::size_t i = 0; same && i < freshWhy.Searched.size(); ++i)
            same = learntWhy.Searched[i].Value == freshWhy.Searched[i].Value;
        differedBefore += !same;

        StrongStrategy forgot(taught);
        forgot.NewMatch();
        ComputerReasoning forgotWhy;
        EXPECT_EQ(MoveOf(forgot.Decide(v, &forgotWhy)), MoveOf(fresh.Decide(v, &freshWhy)));
        ASSERT_EQ(forgotWhy.Searched.size(), freshWhy.Searched.size());
        for (std::size_t i = 0; i < freshWhy.Searched.size(); ++i)
            EXPECT_EQ(forgotWhy.Searched[i].Value, freshWhy.Searched[i].Value) << "seed " << spot.seed;
    }
    EXPECT_GT(compared, 2);
    EXPECT_GT(differedBefore, 0) << "what it learnt never showed, so its forgetting is not tested";
}

// Against an opponent that has shown it plays any move, the reading is let go (its plays say next to
// nothing of its hand), and with mix it is played out as it plays; choices still never depend on the
// hidden cards.
TEST(StrongPlayer, AnOpponentTrustedLittleIsNotReadAndMayBePlayedOutAsItPlays) {
    StrongStrategy taught(3, smallSearch());
    teachAgainstAnyMove(taught, 3);
    ASSERT_LT(taught.opponents().trust(2), 0.5);

    const auto with = [&](const std::string& extra) {
        std::string error;
        StrongSettings settings = *StrongSettings::parse("rollouts=48,worlds=6" + extra, error);
        StrongStrategy strong(3, settings);
        strong.learnt(taught.opponents());
        return strong;
    };
    int readingMattered = 0, mixMattered = 0, compared = 0;
    for (const Spot& spot : spots(24)) {
        if (spot.players != 2 || spot.plays < 4) continue;
        GameState s = positionAfter(2, spot.seed, spot.hands, spot.plays);
        const int p = PlayerToMove(s);
        if (p != 1 || LegalMoves(PlayerView::of(s, p)).size() < 2) continue;
        ++compared;
        const auto values = [&](StrongStrategy strong) {
            ComputerReasoning why;
            strong.Decide(PlayerView::of(s, p), &why);
            std::vector<double> out;
            for (const auto& m : why.Searched) out.push_back(m.Value);
            return out;
        };
        const std::vector<double> usual = values(with("")), mixed = values(with(",mix=100"));
        EXPECT_EQ(usual, values(with(",read=off"))) << "seed " << spot.seed;
        readingMattered += usual != values(with(",readfrom=0"));
        mixMattered += usual != mixed;
        permuteHidden(s, p, spot.seed);
        EXPECT_EQ(mixed, values(with(",mix=100"))) << "seed " << spot.seed << ": the hidden cards showed";
    }
    EXPECT_GT(compared, 2);
    EXPECT_GT(readingMattered, 0) << "reading that seat changed nothing, so letting it go is not tested";
    EXPECT_GT(mixMattered, 0);
}

TEST(MatchOdds, APointIsWorthWhatTheScoreMakesIt) {
    const MatchOdds odds = MatchOdds::of(2, 11);
    EXPECT_EQ(odds.winAfterHand(11, 3), 1.0);
    EXPECT_EQ(odds.winAfterHand(5, 12), 0.0);
    EXPECT_EQ(odds.winAfterHand(13, 12), 1.0);
    EXPECT_EQ(odds.winAfterHand(12, 12), 0.5) << "a tie plays on between equals";
    for (int own = 0; own < 11; ++own)
        for (int other = 0; other < 11; ++other) {
            SCOPED_TRACE(::testing::Message() << own << " to " << other);
            EXPECT_NEAR(odds.winAfterHand(own, other) + odds.winAfterHand(other, own), 1.0, 1e-9);
            if (own + 1 < 11) {
                EXPECT_GT(odds.winAfterHand(own + 1, other), odds.winAfterHand(own, other));
            }
        }
    EXPECT_GT(odds.winAfterHand(10, 9) - odds.winAfterHand(9, 9),
              odds.winAfterHand(1, 0) - odds.winAfterHand(0, 0))
        << "a point near the target counts for more than one at the start";
}

TEST(MatchOdds, TheHandPointsAreADistribution) {
    const MatchOdds::HandPointsTable t = ClassicHandPoints(2, 200);
    double sum = 0.0;
    for (double p : t) sum += p;
    EXPECT_NEAR(sum, 1.0, 1e-9);
    EXPECT_EQ(t[0], 0.0) << "every hand scores the seven of coins";
}

// The expert decides as the strong player with the expert's settings for the size of its table.
TEST(ExpertPlayer, PlaysTheSettingsOfItsTable) {
    EXPECT_TRUE(ExpertSettings(2).GreedyOwn);
    EXPECT_FALSE(ExpertSettings(4).GreedyOwn);
    const std::unique_ptr<Strategy> expert = MakeExpertPlayer(9);
    // Late in a hand, where even the expert's budget is quick.
    for (const auto& [players, plays] : {std::pair{2, 28}, {4, 32}, {2, 26}}) {
        const GameState s = positionAfter(players, 40 + plays, 1, plays);
        const PlayerView v = PlayerView::of(s, PlayerToMove(s));
        StrongStrategy same(9, ExpertSettings(players));
        expert->NewMatch(); // each position is of a match of its own
        testing::ExpectDecideAlike(*expert, same, v);
    }
}

// The points of a hand fall otherwise under house rules that add points or deal the hand whole, and the
// odds follow: lumpier points give the side far behind more hope.
TEST(MatchOdds, FollowTheHouseRules) {
    const auto meanPoints = [](const MatchOdds::HandPointsTable& t) {
        const int span = MatchOdds::MaxHandPoints + 1;
        double m = 0.0;
        for (int a = 0; a < span; ++a)
            for (int b = 0; b < span; ++b) m += t[a * span + b] * a;
        return m;
    };
    Rules king, napola, scientifico;
    king.KingOfCoins = true;
    napola.Napola = true;
    scientifico.Scientifico = true;
    const double plain = meanPoints(ClassicHandPoints(2, 1000));
    EXPECT_NEAR(meanPoints(ClassicHandPoints(2, 1000, king)) - plain, 0.5, 0.2)
        << "the king of coins is one point more a hand, half of it to each side on average";
    EXPECT_GT(meanPoints(ClassicHandPoints(2, 1000, napola)) - plain, 0.3);

    EXPECT_GT(MatchOdds::of(2, 11, napola).winAfterHand(0, 8),
              MatchOdds::of(2, 11).winAfterHand(0, 8) + 0.02);
    EXPECT_GT(MatchOdds::of(4, 11, scientifico).winAfterHand(0, 8),
              MatchOdds::of(4, 11).winAfterHand(0, 8) + 0.01);
    EXPECT_TRUE(MatchOdds::of(2, 11, napola).fits(2, 11, napola));
    EXPECT_FALSE(MatchOdds::of(2, 11, napola).fits(2, 11, Rules{}));
    for (int own = 0; own < 11; ++own)
        for (int other = 0; other < 11; ++other)
            EXPECT_NEAR(MatchOdds::of(2, 11, napola).winAfterHand(own, other) +
                            MatchOdds::of(2, 11, napola).winAfterHand(other, own),
                        1.0, 1e-9);
}

// A strong player that has decided in a match of the ordinary rules values a match of other rules by that
// match's odds: it decides there as one that never saw the first match.
TEST(StrongPlayer, ValuesAMatchByItsOwnRules) {
    int compared = 0;
    for (const std::uint64_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        // The last deal of a hand, solved exactly: each move's value is the odds of the hand's outcomes.
        GameState plain = positionAfter(2, seed, 1, 30);
        const int p = PlayerToMove(plain);
        if (LegalMoves(PlayerView::of(plain, p)).size() < 2) continue;
        ++compared;
        GameState napola = plain;
        napola.HouseRules.Napola = true;
        StrongStrategy used(5, smallSearch()), fresh(5, smallSearch());
        used.Decide(PlayerView::of(plain, p), nullptr);
        ComputerReasoning usedWhy, freshWhy;
        used.Decide(PlayerView::of(napola, p), &usedWhy);
        fresh.Decide(PlayerView::of(napola, p), &freshWhy);
        ASSERT_EQ(usedWhy.Searched.size(), freshWhy.Searched.size());
        for (std::size_t i = 0; i < usedWhy.Searched.size(); ++i)
            EXPECT_EQ(usedWhy.Searched[i].Value, freshWhy.Searched[i].Value) << "seed " << seed;
    }
    EXPECT_GT(compared, 2);
}

// A budget's playouts stand for the settings' own; past its deadline the search decides on the deals
// played out so far; a stop makes the classic move at once.
TEST(StrongPlayer, TheBudgetBoundsTheSearch) {
    int searched = 0;
    for (const Spot& spot : spots(12)) {
        const GameState s = positionAfter(spot.players, spot.seed, spot.hands, spot.plays);
        const PlayerView v = PlayerView::of(s, PlayerToMove(s));
        if (LegalMoves(v).size() < 2) continue;
        ++searched;
        SCOPED_TRACE(::testing::Message() << spot.players << " players, seed " << spot.seed);

        StrongSettings larger = smallSearch();
        larger.Rollouts = 300;
        const Decision own = decide(s, 3, larger);
        StrongStrategy strong(3, smallSearch());
        ComputerReasoning why;
        DecisionBudget playouts;
        playouts.Rollouts = 300;
        const ComputerChoice budgeted = strong.DecideWithin(v, &why, playouts);
        EXPECT_EQ(MoveOf(budgeted), MoveOf(own.choice));
        ASSERT_EQ(why.Searched.size(), own.why.Searched.size());
        for (std::size_t i = 0; i < why.Searched.size(); ++i)
            EXPECT_EQ(why.Searched[i].Value, own.why.Searched[i].Value);

        DecisionBudget late;
        late.Deadline = DecisionBudget::Clock::now();
        strong.DecideWithin(v, &why, late);
        ASSERT_FALSE(why.Searched.empty());
        for (const auto& m : why.Searched) EXPECT_EQ(m.Samples, 1) << "one deal, then the deadline";

        const std::atomic<bool> stop{true};
        DecisionBudget stopped;
        stopped.Stop = &stop;
        ComputerReasoning classicWhy;
        EXPECT_EQ(MoveOf(strong.DecideWithin(v, &why, stopped)), MoveOf(ChooseComputerMove(v, &classicWhy)));
        EXPECT_TRUE(why.Searched.empty()) << "nothing searched";
        EXPECT_EQ(why.CandidateCount, classicWhy.CandidateCount);
    }
    EXPECT_GT(searched, 5);
}

// A stop raised while the search runs (a signal, Stop Game) drops it: the classic move, nothing searched.
// The search is the largest allowed, so only a stop that goes unheard lets it finish; should the machine
// hold the stopping thread back that long, the attempt is made again, a bounded number of times.
TEST(StrongPlayer, AStopRaisedDuringTheSearchEndsIt) {
    const GameState s = positionAfter(4, 11, 0, 0);
    const PlayerView v = PlayerView::of(s, PlayerToMove(s));
    ASSERT_GE(LegalMoves(v).size(), 2u);
    ComputerReasoning classicWhy;
    const Move classicMove = MoveOf(ChooseComputerMove(v, &classicWhy));
    StrongSettings huge;
    huge.Rollouts = StrongSettings::MaxRollouts;
    bool stoppedMidway = false;
    for (int attempt = 0; attempt < 3 && !stoppedMidway; ++attempt) {
        StrongStrategy strong(3, huge);
        std::atomic<bool> started{false}, stop{false};
        DecisionBudget budget;
        budget.Stop = &stop;
        ComputerReasoning why;
        ComputerChoice chosen{};
        std::thread search([&] {
            started = true;
            chosen = strong.DecideWithin(v, &why, budget);
        });
        while (!started) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // into the search, far from its end
        stop = true;
        search.join();
        if (!why.Searched.empty()) continue; // the whole search ran before the stop: try again
        stoppedMidway = true;
        EXPECT_EQ(MoveOf(chosen), classicMove);
    }
    EXPECT_TRUE(stoppedMidway) << "three searches of the largest budget ran to their end despite the stop";
}

TEST(StrongSettings, ParsesWhatItKnowsAndRefusesTheRest) {
    std::string error;
    const auto s = StrongSettings::parse("rollouts=500,value=margin,read=off,worlds=9,attempts=3,depth=1,"
                                         "group=4,key=table,settle=split,own=greedy,trust=75,draws=2,exact=0,"
                                         "fit=off,tail=30,mix=70,readfrom=40,focus=60,hands=drawn,cross=15,"
                                         "sure=95,last=sure,orders=all,endfrom=80",
                                         error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->Depth, 1);
    EXPECT_EQ(s->MinGroup, 4);
    EXPECT_TRUE(s->ByTable);
    EXPECT_TRUE(s->Split);
    EXPECT_TRUE(s->GreedyOwn);
    EXPECT_EQ(s->Rollouts, 500);
    EXPECT_EQ(s->MinWorlds, 9);
    EXPECT_EQ(s->ReadAttempts, 3);
    EXPECT_FALSE(s->MatchValue);
    EXPECT_FALSE(s->ReadPlays);
    EXPECT_EQ(s->Trust, 75);
    EXPECT_EQ(s->Draws, 2);
    EXPECT_EQ(s->Exact, 0);
    EXPECT_FALSE(s->FitTrust);
    EXPECT_EQ(s->TailShare, 30);
    EXPECT_EQ(s->MixBelow, 70);
    EXPECT_EQ(s->ReadFrom, 40);
    EXPECT_EQ(s->Focus, 60);
    EXPECT_FALSE(s->EveryHand);
    EXPECT_EQ(s->CrossShare, 15);
    EXPECT_EQ(s->Sure, 95);
    EXPECT_TRUE(s->SureLast);
    EXPECT_TRUE(s->AllOrders);
    EXPECT_EQ(s->EndFrom, 80);
    const auto crossing = StrongSettings::parse("exact=3,sure=0", error);
    ASSERT_TRUE(crossing) << error;
    EXPECT_EQ(crossing->Exact, 3);
    EXPECT_EQ(crossing->Sure, 0);
    const auto exactReading = StrongSettings::parse("read=on", error);
    ASSERT_TRUE(exactReading) << error;
    EXPECT_TRUE(exactReading->ReadPlays);
    EXPECT_FALSE(exactReading->SoftRead);
    const auto soft = StrongSettings::parse("read=soft", error);
    ASSERT_TRUE(soft) << error;
    EXPECT_TRUE(soft->ReadPlays && soft->SoftRead);
    EXPECT_TRUE(StrongSettings::parse("", error));
    const auto largest =
        StrongSettings::parse("rollouts=100000,worlds=10000,attempts=1000,group=10000", error);
    ASSERT_TRUE(largest) << error;
    EXPECT_EQ(largest->Rollouts, StrongSettings::MaxRollouts);
    EXPECT_EQ(largest->MinWorlds, StrongSettings::MaxWorlds);
}

// Each refusal names the item, escaped and cut short, and what is wrong with it.
TEST(StrongSettings, RefusesWithTheItemAndTheReason) {
    const struct {
        std::string text, message;
    } cases[] = {
        {"rollouts=0", "'rollouts=0': rollouts takes a whole number 1..100000"},
        {"rollouts=100001", "rollouts takes a whole number 1..100000"},
        {"rollouts=200000000", "'rollouts=200000000': rollouts takes a whole number"},
        {"rollouts=99999999999999999999", "rollouts takes a whole number"},
        {"rollouts=5x", "'rollouts=5x': rollouts takes a whole number"},
        {"rollouts=-1", "rollouts takes a whole number"},
        {"worlds=2000000000", "'worlds=2000000000': worlds takes a whole number 1..10000"},
        {"attempts=1001", "attempts takes a whole number 1..1000"},
        {"group=0", "group takes a whole number 1..10000"},
        {"depth=3", "depth takes a whole number 1..2"},
        {"value=points", "'value=points': value takes margin or match"},
        {"read=maybe", "read takes soft, on or off"},
        {"trust=101", "trust takes a whole number 0..100"},
        {"trust=-1", "trust takes a whole number 0..100"},
        {"draws=0", "draws takes a whole number 1..64"},
        {"exact=5", "exact takes a whole number 0..4"},
        {"exact=-1", "exact takes a whole number 0..4"},
        {"cross=0", "cross takes a whole number 1..100"},
        {"cross=101", "cross takes a whole number 1..100"},
        {"sure=101", "sure takes a whole number 0..100"},
        {"sure=9x", "'sure=9x': sure takes a whole number"},
        {"endfrom=101", "endfrom takes a whole number 0..100"},
        {"end=worst", "end takes best or model"},
        {"key=cards", "key takes plays or table"},
        {"settle=mean", "settle takes max or split"},
        {"own=strong", "own takes classic or greedy"},
        {"fit=yes", "fit takes off or on"},
        {"tail=0", "tail takes a whole number 1..100"},
        {"tail=101", "tail takes a whole number 1..100"},
        {"mix=101", "mix takes a whole number 0..100"},
        {"readfrom=-5", "readfrom takes a whole number 0..100"},
        {"focus=91", "focus takes a whole number 0..90"},
        {"hands=some", "hands takes drawn or all"},
        {"last=always", "last takes mixed or sure"},
        {"orders=some", "orders takes one or all"},
        {"speed=9", "'speed=9': unknown key"},
        {"rollouts", "'rollouts': not key=value"},
        {"rollouts=100,", "'': an empty item"},
        {",read=off", "'': an empty item"},
        {"read=off,,depth=1", "'': an empty item"},
        {"rollouts=100,depth=1,rollouts=5", "'rollouts=5': rollouts is given twice"},
        {"read=\x1b[2J", "'read=\\x1b[2J': read takes"},
        {"read=" + std::string(1000, 'x'), "'read=" + std::string(27, 'x') + "'...: read takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(StrongSettings::parse(c.text, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_LT(error.size(), 240u) << error; // the item cut short; the longest, the list of keys
    }
}

} // namespace
} // namespace ventora
