#include "ai/computer_player.h"
#include "play/computer_turn.h"
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "table_fixture.h"

namespace ventora {
namespace {

using testing::TableFixture;

// Two players, player 1 (the computer) leads the step.
struct ComputerTurn : TableFixture {
    void computerMoves(std::initializer_list<int> table, std::initializer_list<int> hand) {
        lay(2, {1, 2}, table, {hand, {11, 12, 13}});
        w.TurnIndicators[1]->show();
        w.BitBtn2.show();
        FindCaptureOptions(s, 1);
        ComputerMove(g, 1);
    }
};

TEST_F(ComputerTurn, CaptureStaysOnScreenUntilOk) {
    // The seven of cups takes the seven of coins, the only capture there is.
    computerMoves({7, 25, 36, 38}, {17, 33, 34});
    EXPECT_EQ(w.HandImages[1][1]->picture, 17) << "the played card is turned up";
    EXPECT_EQ(framedSlots(), std::vector<int>{1});
    EXPECT_EQ(w.TableSlots[1]->picture, 7) << "the captured card stays on the table until OK";
    EXPECT_TRUE(w.TableSlots[1]->visible);
    EXPECT_EQ(CaptureText(w.LastCapture), "7 = 7");
    EXPECT_TRUE(s.Captured[1][7]);
    expectConsistent();

    BitBtn2Click(g);
    EXPECT_TRUE(framedSlots().empty());
    EXPECT_EQ(w.HandImages[1][1]->picture, CardBack);
    EXPECT_EQ(w.HandImages[1][2]->picture, CardBack);
    EXPECT_FALSE(w.HandImages[1][3]->visible);
    EXPECT_EQ(table(), (std::vector<int>{25, 36, 38}));
    EXPECT_EQ(w.TableSlots[1]->picture, 25);
    EXPECT_FALSE(w.TurnIndicators[1]->visible);
    EXPECT_TRUE(w.Image19.enabled) << "the human's turn follows";
    expectConsistent();
}

TEST_F(ComputerTurn, DiscardHidesTheLastCapturePanel) {
    w.Bevel1.show();
    w.Label1.show();
    w.Label2.show();
    computerMoves({38, 39, 30}, {33, 34, 35}); // threes to fives cannot touch court cards
    EXPECT_FALSE(w.Bevel1.visible);
    EXPECT_FALSE(w.Label1.visible);
    EXPECT_FALSE(w.Label2.visible);
    EXPECT_EQ(table().size(), 4u);
    const Card laid = s.TableCards[4];
    EXPECT_TRUE(laid == 33 || laid == 34 || laid == 35);
    EXPECT_FALSE(w.TableSlots[4]->visible) << "the laid card reaches the table picture after OK";
    BitBtn2Click(g);
    EXPECT_TRUE(w.TableSlots[4]->visible);
    EXPECT_EQ(w.TableSlots[4]->picture, laid);
    expectConsistent();
}

TEST_F(ComputerTurn, SweepIsMarkedForTheComputersSide) {
    computerMoves({5}, {25, 33, 34});
    EXPECT_EQ(s.SweepCount[1], 1);
    EXPECT_TRUE(w.Image23.visible);
    EXPECT_TRUE(w.Label5.visible);
    EXPECT_EQ(w.SweepMarkers[1][1]->picture, 25);
    EXPECT_EQ(s.LastTakerSide, 1);
}

TEST_F(ComputerTurn, DiscardGoesOnlyToAFreeCard) {
    lay(2, {1, 2}, {38}, {{33, 7, 34}, {11, 12, 13}});
    FindCaptureOptions(s, 1);
    EXPECT_EQ(ChooseDiscardPosition(PlayerView::of(s, 1), 3, {false, false, true, true}),
              1); // only the three
}

// A seat whose decision is made elsewhere (by a thinker that never answers here) and the match stopped
// meanwhile: OK and the pointing hand, which waited, take clicks again in the next match's computer
// turns, made at once by a player that does not search.
TEST_F(ComputerTurn, StoppedDecisionLeavesOkWorking) {
    struct Searching : Strategy {
        bool Searches() const override { return true; }
        ComputerChoice Decide(const PlayerView& v, ComputerReasoning* why) override {
            return ChooseComputerMove(v, why);
        }
    } searching;
    struct Silent : ComputerThinker {
        int asked = 0;
        void think(Game&, int) override { ++asked; }
    } thinker;
    // His plays until it is the computer's turn.
    const auto playToComputer = [&] {
        for (int plays = 0; PlayerToMove(s) == s.HumanPlayer() && plays < 10; ++plays) {
            Image19Click(g);
            BitBtn1Click(g);
        }
        ASSERT_EQ(PlayerToMove(s), 1);
    };
    Strategy* const classic = g.Seats[1];
    g.Seats[1] = &searching;
    g.Thinker = &thinker;
    NuovaPartita1Click(g);
    playToComputer();
    ASSERT_EQ(thinker.asked, 1);
    EXPECT_EQ(g.Thinking, 1);
    EXPECT_FALSE(w.BitBtn2.clickable());
    EXPECT_FALSE(w.TurnIndicators[1]->clickable());

    person.answers = {Answer::Yes};
    InterrompiPartita1Click(g);
    EXPECT_EQ(g.Thinking, 0);
    g.Seats[1] = classic;
    NuovaPartita1Click(g);
    playToComputer();
    EXPECT_TRUE(w.BitBtn2.clickable());
    EXPECT_TRUE(w.TurnIndicators[1]->clickable());
    BitBtn2Click(g);
    EXPECT_NE(PlayerToMove(s), 1) << "OK carries the computer's move out";
    EXPECT_EQ(thinker.asked, 1);
}

} // namespace
} // namespace ventora
