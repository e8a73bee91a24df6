#include "play/human_move.h"
#include "play/match_start.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "table_fixture.h"

namespace ventora {
namespace {

using testing::TableFixture;

using ComputerPlayerMenu = TableFixture;

void expectSeats(const Game& g, const Strategy* chosen) {
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Seats[p], chosen) << "seat " << p;
}

TEST_F(ComputerPlayerMenu, ClassicAtStartAndChosenForEverySeat) {
    EXPECT_TRUE(w.Classic1.checked);
    EXPECT_FALSE(w.Strong1.checked);
    expectSeats(g, &g.classic);
    Strong1Click(g);
    EXPECT_FALSE(w.Classic1.checked);
    EXPECT_TRUE(w.Strong1.checked);
    expectSeats(g, &g.strong);
    Classic1Click(g);
    EXPECT_TRUE(w.Classic1.checked);
    EXPECT_FALSE(w.Strong1.checked);
    expectSeats(g, &g.classic);
}

// The ladder: each item makes its player every seat's, and only its own item is checked.
TEST_F(ComputerPlayerMenu, EachLevelOfTheLadderIsChosenForEverySeat) {
    const struct {
        void (*click)(Game&);
        const MenuItem& item;
        const Strategy* player;
    } levels[] = {{Beginner1Click, w.Beginner1, g.beginner.get()},
                  {Easy1Click, w.Easy1, g.easy.get()},
                  {Classic1Click, w.Classic1, &g.classic},
                  {Strong1Click, w.Strong1, &g.strong},
                  {Expert1Click, w.Expert1, g.expert.get()}};
    for (const auto& level : levels) {
        level.click(g);
        expectSeats(g, level.player);
        for (const auto& other : levels) EXPECT_EQ(other.item.checked, &other.item == &level.item);
    }
}

TEST_F(ComputerPlayerMenu, LockedDuringAMatchLikeTheNumberOfPlayers) {
    EXPECT_EQ(&w.ComputerPlayer1, &w.NumeroGiocatori1) << "one lock for both";
    N4Giocatori1Click(g);
    Strong1Click(g);
    NuovaPartita1Click(g);
    EXPECT_FALSE(w.ComputerPlayer1.enabled);
    Classic1Click(g);
    EXPECT_TRUE(w.Strong1.checked) << "a locked item does nothing";
    // With four players the partner and both opponents play the chosen player.
    expectSeats(g, &g.strong);
    InterrompiPartita1Click(g); // Yes
    EXPECT_TRUE(w.ComputerPlayer1.enabled);
    Classic1Click(g);
    EXPECT_TRUE(w.Classic1.checked);
    expectSeats(g, &g.classic);
}

// A person that looks at the game each time a computer seat is about to decide.
struct WatchingPerson : ScriptedPerson {
    std::function<void()> onComputerToMove;
    void computerToMove() override {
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
        EXPECT_EQ(told + humanPlays, 36);
        EXPECT_GT(shownAfterHuman, 0);
    }
}

} // namespace
} // namespace ventora
