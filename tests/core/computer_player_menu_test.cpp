/*
 * Drives the game through its menu and button handlers and checks the state they leave behind. A
 * click on a computer player must reach two places that have to agree: the strategy pointer of
 * every seat and the check marks in the menu. A running match locks that choice, and stopping it
 * frees it again. Another test plays until the points can be counted, with a callback inspecting
 * the game each time a computer seat is about to decide. The last one checks how the house rules
 * and the number of players limit each other.
 */
#include "ai/player_registry.h"
#include "play/human_move.h"
#include "play/match_start.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "table_fixture.h"

namespace ventora {
namespace {

using testing::TableFixture;

using ComputerPlayerMenu = TableFixture;

// Seats are numbered from 1. All four are compared even when two play, so a choice made before
// switching to four players already covers the added seats. The comparison is by pointer: the
// seats share one strategy object, held in Computers.
void expectSeats(const Game& g, const Strategy* chosen) {
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Seats[p], chosen) << "seat " << p;
}

TEST_F(ComputerPlayerMenu, ClassicAtStartAndChosenForEverySeat) {
    const int classic = PlayerIndex("classic"), strong = PlayerIndex("strong");
    ASSERT_EQ(DefaultPlayerIndex(), classic);
    EXPECT_TRUE(w.ComputerPlayerItems[classic].checked);
    EXPECT_FALSE(w.ComputerPlayerItems[strong].checked);
    expectSeats(g, g.Computers[classic].get());
    ComputerPlayerClick(g, strong);
    EXPECT_FALSE(w.ComputerPlayerItems[classic].checked);
    EXPECT_TRUE(w.ComputerPlayerItems[strong].checked);
    expectSeats(g, g.Computers[strong].get());
    ComputerPlayerClick(g, classic);
    EXPECT_TRUE(w.ComputerPlayerItems[classic].checked);
    EXPECT_FALSE(w.ComputerPlayerItems[strong].checked);
    expectSeats(g, g.Computers[classic].get());
}

// The ladder, weakest first: each item makes its player every seat's, and only its own item is checked.
TEST_F(ComputerPlayerMenu, EachLevelOfTheLadderIsChosenForEverySeat) {
    const char* const ladder[] = {"beginner", "easy", "classic", "strong", "expert"};
    // An assertion rather than an expectation, since the loops below use positions in this list as
    // indexes into Players() and as menu levels.
    ASSERT_EQ(Players().size(), std::size(ladder));
    for (std::size_t i = 0; i < std::size(ladder); ++i) {
        EXPECT_EQ(Players()[i].Name, ladder[i]);
        EXPECT_NE(Players()[i].Caption[Italian], Players()[i].Caption[English]) << ladder[i];
    }
    for (int level = 0; level < static_cast<int>(std::size(ladder)); ++level) {
        ComputerPlayerClick(g, level);
        expectSeats(g, g.Computers[static_cast<std::size_t>(level)].get());
        for (std::size_t other = 0; other < w.ComputerPlayerItems.size(); ++other)
            EXPECT_EQ(w.ComputerPlayerItems[other].checked, static_cast<int>(other) == level);
    }
}

TEST_F(ComputerPlayerMenu, LockedDuringAMatchLikeTheNumberOfPlayers) {
    const int classic = PlayerIndex("classic"), strong = PlayerIndex("strong");
    // Comparing addresses shows that both names refer to one object, so disabling either disables
    // the other.
    EXPECT_EQ(&w.ComputerPlayer1, &w.NumeroGiocatori1) << "one lock for both";
    N4Giocatori1Click(g);
    ComputerPlayerClick(g, strong);
    NuovaPartita1Click(g);
    EXPECT_FALSE(w.ComputerPlayer1.enabled);
    ComputerPlayerClick(g, classic);
    EXPECT_TRUE(w.ComputerPlayerItems[strong].checked) << "a locked item does nothing";
    // With four players the partner and both opponents play the chosen player.
    expectSeats(g, g.Computers[strong].get());
    InterrompiPartita1Click(g); // Yes
    EXPECT_TRUE(w.ComputerPlayer1.enabled);
    ComputerPlayerClick(g, classic);
    EXPECT_TRUE(w.ComputerPlayerItems[classic].checked);
    expectSeats(g, g.Computers[classic].get());
}

// A person that looks at the game each time a computer seat is about to decide.
struct WatchingPerson : ScriptedPerson {
    std::function<void()> onComputerToMove;
    void computerToMove() override {
        // The hook is filled in only after the game has been built, and calling an empty
        // std::function would throw.
        if (onComputerToMove) onComputerToMove();
    }
};

TEST(ComputerToMove, ThePersonIsToldBeforeEveryComputerDecisionWithTheHumansPlayShown) {
    for (int players : {2, 4}) {
        SCOPED_TRACE(::testing::Message() << players << " players");
        WatchingPerson person;
        Game g(person, std::make_unique<SeededRandom>(11));
        GameState& s = g.S;
        MainWindowModel& w = g.Form1;
        int told = 0, humanPlays = 0, shownAfterHuman = 0;
        bool afterHuman = false;
        person.onComputerToMove = [&] {
            ++told;
            const int p = PlayerToMove(s);
            // A failed ASSERT here leaves only this callback, not the test, so the play loop goes
            // on.
            ASSERT_NE(p, s.HumanPlayer());
            ASSERT_NE(p, 0);
            // Nothing of this seat's move has happened yet: its hand is whole and face down.
            for (int i = 1; i <= s.CardsInHand; ++i) {
                EXPECT_NE(s.Hands[p][i], 0);
                EXPECT_EQ(w.HandImages[p][i]->picture, CardBack);
            }
            if (!afterHuman) return;
            // The human's play is already drawn: his hand closed up, the table redrawn.
            ++shownAfterHuman;
            const int human = s.HumanPlayer();
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(w.HandImages[human][i]->visible &&
                              w.HandImages[human][i]->picture == s.Hands[human][i],
                          s.Hands[human][i] != 0);
            for (int k = 1; k <= s.TableCount; ++k) EXPECT_EQ(w.TableSlots[k]->picture, s.TableCards[k]);
            afterHuman = false;
        };
        (players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
        NuovaPartita1Click(g);
        int computerPlays = 0;
        while (!w.BConta_Punti.visible) {
            if (PlayerToMove(s) == s.HumanPlayer()) {
                Image19Click(g);
                // Raised before the click because the callback can run inside it. The computer
                // branch lowers the flag before its own click, so a notification that came only
                // with BitBtn2Click would leave shownAfterHuman at 0.
                afterHuman = true;
                ++humanPlays;
                BitBtn1Click(g);
            } else {
                ++computerPlays;
                afterHuman = false;
                BitBtn2Click(g);
            }
        }
        EXPECT_EQ(told, computerPlays);
        // Each play uses one card, and 36 of the 40 are dealt to hands, the other four starting on
        // the table. With two players that is 18 + 18, with four 27 + 9.
        EXPECT_EQ(told + humanPlays, 36);
        EXPECT_GT(shownAfterHuman, 0);
    }
}

} // namespace
} // namespace ventora

namespace ventora {
namespace {

// The deals of four players are taken only with four, and choosing two players drops them; the other
// house rules stay as chosen.
TEST(HouseRulesMenu, TheDealsOfFourFollowTheNumberOfPlayers) {
    ScriptedPerson person;
    Game g(person, std::make_unique<SeededRandom>(3));
    // The refusal covers the whole set: Napola, which two players may have, is not kept either.
    SetHouseRules(g, Rules{.Napola = true, .Scopone = true});
    EXPECT_EQ(g.S.HouseRules, Rules{}) << "refused with two players";
    N4Giocatori1Click(g);
    SetHouseRules(g, Rules{.Napola = true, .Scientifico = true});
    EXPECT_EQ(g.S.HouseRules, (Rules{.Napola = true, .Scientifico = true}));
    // This set has no Napola, so finding it still on afterwards shows that a refused set leaves
    // the earlier rules untouched.
    SetHouseRules(g, Rules{.Scopone = true, .Scientifico = true});
    EXPECT_EQ(g.S.HouseRules, (Rules{.Napola = true, .Scientifico = true})) << "both at once are refused";
    N2Giocatori1Click(g);
    EXPECT_EQ(g.S.HouseRules, (Rules{.Napola = true}));
}

} // namespace
} // namespace ventora
