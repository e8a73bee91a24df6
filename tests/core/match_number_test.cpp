#include "play/human_move.h"
#include "play/match_number.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "scoring/match_end.h"
#include "scoring/score_history.h"

#include "game/scripted_person.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace ventora {
namespace {

// Which cards each player received in each deal of each hand: (hand, player, deal) -> the three cards,
// sorted. Every card a player receives is played in the same deal, so a player's plays, taken three at
// a time, are his deals; the four table cards are the rest of the deck.
using Deals = std::map<std::tuple<int, int, int>, std::vector<Card>>;

class DealRecorder : public PlayListener {
  public:
    explicit DealRecorder(const GameState& s) : s_(s) {}
    void onPlay(const PlayRecord& play) override {
        const int hand = s_.HandsPlayed + 1;
        const int deal = played_[{hand, play.player}]++ / 3 + 1;
        auto& cards = deals[{hand, play.player, deal}];
        cards.push_back(play.card);
        std::sort(cards.begin(), cards.end());
    }
    Deals deals;

  private:
    const GameState& s_;
    std::map<std::pair<int, int>, int> played_;
};

// How the human plays the match: his first card's first capture, or his last card clicked twice
// (another capture where it has one) with a look at the score history before every move.
enum class Style { FirstCard, LastCardTwiceLooking };

struct MatchRun {
    Deals deals;
    int hands = 0;
};

MatchRun playMatch(int players, int number, Style style) {
    ScriptedPerson person;
    Game g(person);
    DealRecorder recorder(g.S);
    g.listener = &recorder;
    (players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
    EXPECT_TRUE(StartNumberedMatch(g, number));
    for (int steps = 0; g.Form1.InterrompiPartita1.enabled; ++steps) {
        if (steps > 5000) {
            ADD_FAILURE() << "the match does not end";
            break;
        }
        const MainWindowModel& w = g.Form1;
        if (w.BConta_Punti.visible) {
            BConta_PuntiClick(g);
        } else if (w.Inizio_Gioco.visible) {
            Inizio_GiocoClick(g);
        } else if (w.BitBtn2.visible) {
            BitBtn2Click(g);
        } else if (style == Style::FirstCard) {
            Image19Click(g);
            BitBtn1Click(g);
        } else {
            Punti21Click(g);
            HandCardClick(g, g.S.CardsInHand);
            HandCardClick(g, g.S.CardsInHand);
            BitBtn1Click(g);
        }
    }
    return {recorder.deals, g.S.HandsPlayed};
}

// The deals of the hands both runs played.
Deals firstHands(const Deals& deals, int hands) {
    Deals shown;
    for (const auto& [key, cards] : deals)
        if (std::get<0>(key) <= hands) shown[key] = cards;
    return shown;
}

TEST(MatchNumber, TheSameNumberDealsTheSameCardsHoweverThePlayerPlays) {
    for (int players : {2, 4}) {
        for (int number : {FirstMatchNumber, 48213, LastMatchNumber}) {
            SCOPED_TRACE(::testing::Message() << players << " players, match " << number);
            const MatchRun plain = playMatch(players, number, Style::FirstCard);
            const MatchRun other = playMatch(players, number, Style::LastCardTwiceLooking);
            const int hands = std::min(plain.hands, other.hands);
            ASSERT_GE(hands, 1);
            EXPECT_EQ(firstHands(plain.deals, hands), firstHands(other.deals, hands));
            EXPECT_EQ(firstHands(plain.deals, hands).size(), static_cast<size_t>(hands * 12));
        }
    }
}

TEST(MatchNumber, DifferentNumbersDealDifferentCards) {
    const MatchRun a = playMatch(2, 48213, Style::FirstCard);
    const MatchRun b = playMatch(2, 48214, Style::FirstCard);
    EXPECT_NE(firstHands(a.deals, 1), firstHands(b.deals, 1));
}

// The number seeds the deck's generator as ventora-sim's --seed does: its first match is the same.
TEST(MatchNumber, SeedsTheGeneratorWithTheNumber) {
    ScriptedPerson person;
    Game numbered(person), seeded(person, std::make_unique<SeededRandom>(48213));
    ASSERT_TRUE(StartNumberedMatch(numbered, 48213));
    NuovaPartita1Click(seeded);
    EXPECT_EQ(numbered.S.TableCards, seeded.S.TableCards);
    EXPECT_EQ(numbered.S.Hands, seeded.S.Hands);
}

TEST(MatchNumber, StartsNothingWhileNewGameIsLockedOrTheNumberIsOutOfRange) {
    ScriptedPerson person;
    Game g(person, std::make_unique<SeededRandom>(7));
    for (int number : {FirstMatchNumber - 1, LastMatchNumber + 1}) {
        EXPECT_FALSE(StartNumberedMatch(g, number));
        EXPECT_FALSE(g.Form1.InterrompiPartita1.enabled);
    }
    ASSERT_TRUE(StartNumberedMatch(g, 12));
    const auto hands = g.S.Hands;
    EXPECT_FALSE(StartNumberedMatch(g, 13)) << "a match is running";
    EXPECT_EQ(g.S.Hands, hands);
}

} // namespace
} // namespace ventora
