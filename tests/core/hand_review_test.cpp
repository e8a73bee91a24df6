#include "game/review_texts.h"
#include "play/chance_worker.h"
#include "play/chances.h"
#include "play/hand_review.h"
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "rules/capture_options.h"
#include "rules/playout.h"
#include "scoring/match_end.h"
#include "table_fixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

namespace ventora {
namespace {

using testing::TableFixture;

// A small search keeps whole hands quick in the sanitizer build; what is tested holds for any budget.
StrongSettings smallSearch() {
    StrongSettings s;
    s.Rollouts = 60;
    s.MinWorlds = 6;
    return s;
}

// The cards player p cannot see, dealt afresh among the other hands (each keeping its size) and the
// deck, with the deck's generator reseeded: another way the hidden cards could lie, the same for p.
void redealHidden(GameState& s, int p, std::uint64_t seed) {
    std::vector<Card*> places;
    std::vector<Card> hidden;
    for (int q = 1; q <= s.NumPlayers; ++q)
        for (int i = 1; q != p && i <= 3; ++i)
            if (s.Hands[q][i]) places.push_back(&s.Hands[q][i]);
    for (Card* c : places) hidden.push_back(*c);
    for (int c = 1; c <= CardsInDeck; ++c)
        if (!s.Drawn[c]) hidden.push_back(static_cast<Card>(c));
    std::mt19937_64 r(seed);
    std::shuffle(hidden.begin(), hidden.end(), r);
    for (Card c : hidden) s.Drawn[c] = false;
    for (std::size_t i = 0; i < places.size(); ++i) s.Drawn[*places[i] = hidden[i]] = true;
    s.Random.reseed(seed + 17);
}

struct Review : TableFixture {
    Review() { g.KeepReview = true; }

    bool humanToMove() const { return PlayerToMove(s) == s.HumanPlayer(); }

    // One hand through the handlers: the human clicks a random card a random number of times, OK after
    // every computer move, then the score button.
    void playHand(std::uint64_t seed) {
        std::mt19937 r(static_cast<unsigned>(seed));
        for (int plays = 0; !w.BConta_Punti.visible; ++plays) {
            ASSERT_LT(plays, 100);
            if (humanToMove()) {
                const int card = 1 + static_cast<int>(r() % s.CardsInHand);
                for (int clicks = 1 + static_cast<int>(r() % 3); clicks > 0; --clicks) HandCardClick(g, card);
                BitBtn1Click(g);
            } else {
                BitBtn2Click(g);
            }
        }
        BConta_PuntiClick(g);
    }

    void startMatch(int players, std::uint64_t seed) {
        reseed(seed);
        (players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
        NuovaPartita1Click(g);
    }
};

// The human (player 2) leads with the seven of cups, which sweeps the three of coins and the four of
// cups; he lays the two of swords down instead.
struct MissedSweep : TableFixture {
    MissedSweep() {
        lay(2, {2, 1}, {3, 14}, {{25, 36, 38}, {17, 22, 39}});
        FindCaptureOptions(s, 2);
    }
};

TEST_F(MissedSweep, CostsChanceAndTheStrongPlayerSweeps) {
    HandReview review;
    review.record(s, 2, Move{2, 0});
    review.record(s, 2, Move{1, 1});
    const std::vector<ReviewedPlay> plays = review.review();
    ASSERT_EQ(plays.size(), 2u);

    const ReviewedPlay& missed = plays[0];
    EXPECT_EQ(missed.Order, 1) << "the costly play heads the list";
    EXPECT_EQ(missed.PlayedCard, 22);
    EXPECT_TRUE(missed.PlayedTook.empty());
    EXPECT_EQ(missed.Choice, (Move{1, 1}));
    EXPECT_EQ(missed.ChoiceCard, 17);
    EXPECT_EQ(missed.ChoiceTook, (std::vector<Card>{3, 14}));
    EXPECT_TRUE(missed.Weighed && missed.PlayedWeighed);
    EXPECT_GT(missed.Cost, 0.02) << "a sweep is a point";
    EXPECT_DOUBLE_EQ(missed.Cost, missed.ChoiceValue - missed.PlayedValue);
    EXPECT_EQ(missed.Table, (std::vector<Card>{3, 14}));
    EXPECT_EQ(missed.Hand, (std::vector<Card>{17, 22, 39}));
    EXPECT_EQ(missed.DealNo, 1);

    const ReviewedPlay& swept = plays[1];
    EXPECT_EQ(swept.Order, 2);
    EXPECT_TRUE(swept.sameAsChoice());
    EXPECT_EQ(swept.Cost, 0.0);
    EXPECT_EQ(swept.PlayedValue, missed.ChoiceValue) << "one decision, one value for the same move";
}

TEST_F(MissedSweep, ALoneCardCostsNothingAndIsNotWeighed) {
    lay(2, {2, 1}, {3, 14}, {{25}, {22}}, 1, 1);
    FindCaptureOptions(s, 2);
    HandReview review;
    review.record(s, 2, Move{1, 0});
    const ReviewedPlay r = review.review().at(0);
    EXPECT_FALSE(r.Weighed);
    EXPECT_TRUE(r.sameAsChoice());
    EXPECT_EQ(r.Cost, 0.0);
}

TEST_F(Review, KeepsEveryPlayOfTheHumanAndRanksThemByCost) {
    for (int players : {2, 4}) {
        SCOPED_TRACE(::testing::Message() << players << " players");
        startMatch(players, 40 + players);
        EXPECT_FALSE(w.ReviewHand1.enabled) << "nothing to review while the hand runs";
        ASSERT_NO_FATAL_FAILURE(playHand(players));
        ASSERT_EQ(g.Review.count(), 36 / players) << "every play of the human's seat, and only those";
        for (int i = 0; i < g.Review.count(); ++i) EXPECT_EQ(g.Review.playerOf(i), s.HumanPlayer());
        EXPECT_TRUE(w.ReviewHand1.enabled);
        EXPECT_TRUE(g.BtnBottomDlg.ReviewBtn.clickable());

        const std::vector<ReviewedPlay> plays = g.Review.review(smallSearch());
        ASSERT_EQ(static_cast<int>(plays.size()), g.Review.count());
        std::vector<int> orders;
        for (std::size_t i = 0; i < plays.size(); ++i) {
            orders.push_back(plays[i].Order);
            EXPECT_GE(plays[i].Cost, 0.0);
            if (i == 0) continue;
            EXPECT_GE(plays[i - 1].Cost, plays[i].Cost);
            if (plays[i - 1].Cost == plays[i].Cost) {
                EXPECT_LT(plays[i - 1].Order, plays[i].Order);
            }
        }
        std::sort(orders.begin(), orders.end());
        for (int i = 0; i < static_cast<int>(orders.size()); ++i) EXPECT_EQ(orders[i], i + 1);
        EXPECT_GT(plays.front().Cost, 0.0) << "a random human gives something away in a hand";

        ReviewHand1Click(g);
        EXPECT_EQ(person.log.back(), "review");
        if (s.MatchResult == MatchUndecided || s.MatchResult == MatchTied) {
            Inizio_GiocoClick(g);
            EXPECT_FALSE(w.ReviewHand1.enabled) << "the next hand starts with nothing to review";
            EXPECT_EQ(g.Review.count(), 0);
        }
        person.log.clear();
        ReviewHand1Click(g);
        EXPECT_TRUE(person.log.empty()) << "a disabled item opens nothing";
        InterrompiPartita1Click(g);
    }
}

TEST_F(Review, NeverReadsTheHiddenCards) {
    startMatch(2, 7);
    ASSERT_NO_FATAL_FAILURE(playHand(3));
    ASSERT_GT(g.Review.count(), 0);
    HandReview permuted;
    int moved = 0;
    for (int i = 0; i < g.Review.count(); ++i) {
        GameState copy = g.Review.stateBefore(i);
        redealHidden(copy, g.Review.playerOf(i), 100 + i);
        ASSERT_EQ(CheckConsistency(copy), "");
        moved += copy.Hands != g.Review.stateBefore(i).Hands;
        permuted.record(copy, g.Review.playerOf(i), g.Review.playOf(i));
    }
    EXPECT_GT(moved, g.Review.count() / 2) << "the other hands must really change";
    const std::vector<ReviewedPlay> a = g.Review.review(smallSearch()), b = permuted.review(smallSearch());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "play " << a[i].Order);
        EXPECT_EQ(a[i].Order, b[i].Order);
        EXPECT_EQ(a[i].Choice, b[i].Choice);
        EXPECT_EQ(a[i].ChoiceCard, b[i].ChoiceCard);
        EXPECT_EQ(a[i].Cost, b[i].Cost);
        EXPECT_EQ(a[i].PlayedValue, b[i].PlayedValue);
    }
}

// Any legal move alike: an opponent far from the classic player, so that learning how classic it plays
// shows in the strong player's values.
class RandomPolicy final : public Policy {
  public:
    explicit RandomPolicy(unsigned seed) : r_(seed) {}
    Move Choose(const GameState& s, int p) override {
        const std::vector<Move> moves = LegalMoves(PlayerView::of(s, p));
        return moves[r_() % moves.size()];
    }

  private:
    std::mt19937 r_;
};

// Seat 1 played by the strong player with the review's seed; each of its plays is kept and reviewed as
// it is made, and the review's own verdict is compared with the one the player made in the seat.
class ReviewedSeat final : public Policy {
  public:
    ReviewedSeat(HandReview& review, StrongStrategy& reviewer)
        : review_(review), reviewer_(reviewer), inSeat_(HandReview::Seed, smallSearch()) {}
    Move Choose(const GameState& s, int p) override {
        const PlayerView v = PlayerView::of(s, p);
        ComputerReasoning why;
        const Move m = MoveOf(inSeat_.Decide(v, &why));
        review_.record(s, p, m);
        const ReviewedPlay r = review_.reviewLast(reviewer_);
        EXPECT_EQ(r.Choice, m) << "play " << review_.count();
        if (why.Searched.front().Samples > 0) {
            EXPECT_EQ(r.ChoiceValue, why.Searched.front().Value) << "play " << review_.count();
            values_.push_back(why.Searched.front().Value);
            // A reviewer that knew nothing of the earlier deals.
            StrongStrategy unaware(HandReview::Seed, smallSearch());
            ComputerReasoning unawareWhy;
            unaware.Decide(v, &unawareWhy);
            differed_ += unawareWhy.Searched.front().Value != why.Searched.front().Value;
        }
        return m;
    }
    void newMatch() {
        inSeat_.NewMatch();
        review_.newMatch();
    }
    double trustOf(int q) const { return inSeat_.opponents().trust(q); }
    int differed() const { return differed_; }
    // The chosen moves' values of the plays weighed since the last call.
    std::vector<double> takeValues() { return std::exchange(values_, {}); }

  private:
    HandReview& review_;
    StrongStrategy& reviewer_;
    StrongStrategy inSeat_;
    std::vector<double> values_;
    int differed_ = 0;
};

// The review reasons as the strong player would have in the seat: from what the seat had seen of its
// opponents' plays in this match up to each play, no more (however much the reviewing player saw before),
// and nothing of an earlier match.
TEST(ReviewLearning, KnowsWhatTheSeatHadSeenInTheMatch) {
    HandReview review;
    StrongStrategy reviewer(HandReview::Seed, smallSearch());
    ReviewedSeat seat(review, reviewer);
    RandomPolicy random(3);
    const SeatPolicies seats{nullptr, &seat, &random, nullptr, nullptr};
    GameState s(std::make_unique<SeededRandom>(21));
    SetNumPlayers(s, 2);
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(::testing::Message() << "match " << match);
        seat.newMatch();
        BeginMatch(s);
        // Three hands: the seat learns of a deal only where the opponent plays its last card before the
        // seat's own, one hand in two, so the third starts from what an earlier hand taught.
        for (int hand = 0; hand < 3 && s.MatchResult == MatchUndecided; ++hand) {
            review.clear();
            BeginHand(s);
            DealHands(s);
            PlayRestOfHand(s, seats);
            // The whole hand reviewed afterwards says what each play said as it was made.
            std::vector<double> values = seat.takeValues(), reviewed;
            for (const ReviewedPlay& r : review.review(smallSearch()))
                if (r.Weighed) reviewed.push_back(r.ChoiceValue);
            std::sort(values.begin(), values.end());
            std::sort(reviewed.begin(), reviewed.end());
            EXPECT_EQ(reviewed, values) << "hand " << hand;
            EndHand(s);
        }
        EXPECT_LT(seat.trustOf(2), 0.8) << "the random opponent must have been seen to play otherwise";
    }
    EXPECT_GT(seat.differed(), 3) << "what the seat had seen must show in the values";
}

TEST_F(Review, IsKeptOnlyWhenAsked) {
    g.KeepReview = false;
    startMatch(2, 9);
    ASSERT_NO_FATAL_FAILURE(playHand(1));
    EXPECT_EQ(g.Review.count(), 0);
    EXPECT_FALSE(w.ReviewHand1.enabled);
    EXPECT_FALSE(g.BtnBottomDlg.ReviewBtn.visible);
}

// The chance of winning from a seat's view, at each kind of moment of a match.
struct Chances : Review {
    ChanceEstimate estimate{48};
    const MatchOdds odds = MatchOdds::of(2, 11);
};

TEST_F(Chances, ComeFromTheSeatsViewAlone) {
    startMatch(2, 11);
    std::mt19937 r(5);
    int checked = 0;
    for (int plays = 0; !w.BConta_Punti.visible && plays < 100; ++plays) {
        const int human = s.HumanPlayer();
        const double now = estimate.of(s, human);
        EXPECT_GE(now, 0.0);
        EXPECT_LE(now, 1.0);
        // Also while a computer's move waits for OK: the hidden cards then include its other cards.
        GameState other = s;
        redealHidden(other, human, 300 + plays);
        ChanceEstimate fresh{48};
        EXPECT_EQ(fresh.of(other, human), now) << "play " << plays;
        ++checked;
        if (humanToMove()) {
            HandCardClick(g, 1 + static_cast<int>(r() % s.CardsInHand));
            BitBtn1Click(g);
        } else {
            BitBtn2Click(g);
        }
    }
    EXPECT_GT(checked, 30);
}

TEST_F(Chances, AtTheEndOfAHandAreTheMatchOddsOfItsPoints) {
    startMatch(2, 12);
    for (int plays = 0; !w.BConta_Punti.visible; ++plays) {
        ASSERT_LT(plays, 100);
        if (humanToMove()) {
            Image19Click(g);
            BitBtn1Click(g);
        } else {
            BitBtn2Click(g);
        }
    }
    const double due = estimate.of(s, s.HumanPlayer(), true);
    BConta_PuntiClick(g);
    const double scored = odds.winAfterHand(s.MatchPoints[2], s.MatchPoints[1]);
    EXPECT_DOUBLE_EQ(due, scored) << "the last play leaves nothing unknown";
    EXPECT_DOUBLE_EQ(estimate.of(s, s.HumanPlayer()), scored) << "between hands";
    EXPECT_DOUBLE_EQ(estimate.of(s, 1), odds.winAfterHand(s.MatchPoints[1], s.MatchPoints[2]));
}

TEST_F(Chances, AreWorkedOutOffTheCallersThreadAndTheLatestQuestionIsAnswered) {
    std::mutex m;
    std::condition_variable told;
    std::vector<std::pair<std::uint64_t, double>> answers;
    std::vector<std::pair<GameState, std::uint64_t>> asked;
    {
        ChanceWorker worker([&](std::uint64_t request, double chance) {
            std::lock_guard lock(m);
            answers.emplace_back(request, chance);
            told.notify_all();
        });
        startMatch(2, 13);
        for (int plays = 0; plays < 6; ++plays) {
            asked.emplace_back(s, worker.ask(s, s.HumanPlayer(), false));
            if (humanToMove()) {
                Image19Click(g);
                BitBtn1Click(g);
            } else {
                BitBtn2Click(g);
            }
        }
        std::unique_lock lock(m);
        ASSERT_TRUE(told.wait_for(lock, std::chrono::seconds(60), [&] {
            return !answers.empty() && answers.back().first == asked.back().second;
        }));
    }
    // Each answer is the estimate of its own question, in the order asked; none is answered twice.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(answers[i].first, answers[i - 1].first);
        }
        const auto& [state, number] = asked.at(answers[i].first - 1);
        ASSERT_EQ(number, answers[i].first);
        EXPECT_EQ(answers[i].second, ChanceEstimate{}.of(state, state.HumanPlayer()));
    }
}

TEST(ChancesAtStart, AreEvenForTheFirstHandOfAMatch) {
    GameState s(std::make_unique<SeededRandom>(3));
    BeginMatch(s);
    BeginHand(s);
    DealHands(s);
    FindCaptureOptions(s, PlayerToMove(s));
    ChanceEstimate estimate{200};
    EXPECT_NEAR(estimate.of(s, 2), 0.5, 0.2);
    EXPECT_NEAR(estimate.of(s, 1) + estimate.of(s, 2), 1.0, 0.25) << "two views of one position, roughly";
}

TEST(ReviewTexts, TellAPlayAndAChanceInBothLanguages) {
    const struct {
        Card card;
        std::vector<Card> took;
        int language;
        const char* text;
    } rows[] = {
        {17, {3, 14}, Italian, "sette di coppe prende tre di denari e quattro di coppe"},
        {17, {3, 14}, English, "seven of cups takes three of coins and four of cups"},
        {40, {1, 2, 23}, English, "king of clubs takes ace of coins, two of coins and three of swords"},
        {22, {}, Italian, "posa il due di spade"},
        {21, {}, Italian, "posa l'asso di spade"},
        {22, {}, English, "lays the two of swords down"},
    };
    for (const auto& row : rows) EXPECT_EQ(PlayText(row.card, row.took, row.language), row.text);
    EXPECT_EQ(PercentText(0.1234, Italian), "12,3%");
    EXPECT_EQ(PercentText(0.1234, English), "12.3%");
    EXPECT_EQ(PercentText(1.0, English), "100.0%");
    const struct {
        bool same, weighed;
        int language;
        const char* text;
    } details[] = {
        {false, true, Italian,
         "Smazzata 2. La tua giocata: posa il due di spade; quella del computer forte: sette di coppe prende "
         "tre di denari. Probabilità di vincere la partita: 40,0% con la tua giocata, 55,5% con la sua."},
        {false, true, English,
         "Deal 2. Your play: lays the two of swords down; the strong player's: seven of cups takes three of "
         "coins. Chance of winning the match: 40.0% with your play, 55.5% with its own."},
        {true, true, English,
         "Deal 2. Your play: lays the two of swords down, as the strong player would have played. Chance of "
         "winning the match: 40.0% with your play."},
        {true, false, Italian, "Smazzata 2. La tua giocata: posa il due di spade, l'unica possibile."},
    };
    for (const auto& d : details)
        EXPECT_EQ(ReviewDetail(2, PlayText(22, {}, d.language), PlayText(17, {3}, d.language), d.same,
                               d.weighed, 0.4, 0.555, d.language),
                  d.text);
    for (int n = 1; n <= ReviewTextCount; ++n)
        for (int language : {Italian, English}) EXPECT_FALSE(ReviewText(n, language).empty()) << n;
    EXPECT_THROW(ReviewText(ReviewTextCount + 1, Italian), std::out_of_range);
}

} // namespace
} // namespace ventora
