#include "play/execute_play.h"
#include "play/human_move.h"
#include "play/turns.h"
#include "rules/plays.h"
#include "table_fixture.h"

namespace ventora {
namespace {

using testing::TableFixture;

// Two players; the human (player 2) leads the step, or plays the very last card of the hand.
struct HumanMove : TableFixture {
    void humanLeads(std::initializer_list<int> table, std::initializer_list<int> hand) {
        lay(2, {2, 1}, table, {{31, 32, 33}, hand});
        StartHumanTurn(g);
    }
    void humanPlaysLastCard(std::initializer_list<int> table, int card, int dealNo = 5) {
        lay(2, {1, 2}, table, {{}, {card}}, 2, 1);
        s.DealNo = dealNo;
        StartHumanTurn(g);
    }
};

TEST_F(HumanMove, TurnEnablesTheCardsHeld) {
    struct Case {
        int cards;
        bool e19, e20, e21;
    } cases[] = {{3, true, true, true}, {2, true, true, false}, {1, true, false, false}};
    for (auto [cards, e19, e20, e21] : cases) {
        lay(2, {2, 1}, {1}, {{31, 32, 33}, {5, 6, 8}}, 1, cards);
        for (int i = cards + 1; i <= 3; ++i) s.Hands[1][i] = s.Hands[2][i] = 0;
        StartHumanTurn(g);
        EXPECT_EQ(w.Image19.enabled, e19) << cards;
        EXPECT_EQ(w.Image20.enabled, e20) << cards;
        EXPECT_EQ(w.Image21.enabled, e21) << cards;
        EXPECT_TRUE(w.Label4.visible);
        EXPECT_FALSE(w.BitBtn1.visible) << "no move can be confirmed before a card is chosen";
    }
}

TEST_F(HumanMove, RepeatedClicksCycleThroughTheCardsCaptures) {
    humanLeads({7, 27, 37, 5}, {17, 3, 4}); // the seven of cups can take any of three sevens
    ASSERT_EQ(CapturesOf(s.CaptureOptions, 1), 3);
    std::vector<std::vector<int>> framed;
    for (int click = 0; click < 4; ++click) {
        Image19Click(g);
        framed.push_back(framedSlots());
        EXPECT_TRUE(w.HandFrames[1]->visible);
        EXPECT_FALSE(w.Label4.visible);
    }
    EXPECT_EQ(framed, (std::vector<std::vector<int>>{{1}, {2}, {3}, {1}}));
    EXPECT_TRUE(w.BitBtn1.visible);
    BitBtn1Click(g);
    EXPECT_TRUE(framedSlots().empty()) << "the play hides the frames its clicks showed";
    EXPECT_TRUE(s.Captured[2][7]) << "OK takes the capture framed last";
    EXPECT_TRUE(s.Captured[2][17]);
    EXPECT_FALSE(s.Captured[2][27]);
    expectConsistent();
}

TEST_F(HumanMove, EachCardKeepsItsPlaceInTheCycle) {
    humanLeads({7, 27, 37, 5}, {17, 3, 4});
    Image19Click(g);
    Image19Click(g);
    Image20Click(g); // the three cannot capture
    EXPECT_TRUE(framedSlots().empty());
    EXPECT_TRUE(w.HandFrames[2]->visible);
    EXPECT_FALSE(w.HandFrames[1]->visible);
    Image19Click(g);
    EXPECT_EQ(framedSlots(), std::vector<int>{3});
}

TEST_F(HumanMove, OkLaysDownTheLastCardClickedWhenItCannotCapture) {
    // The computer's fives that follow can touch neither the eights, the nine nor the ace.
    lay(2, {2, 1}, {8, 28, 38, 9}, {{35, 15, 25}, {18, 1, 2}});
    StartHumanTurn(g);
    Image19Click(g);
    Image20Click(g);
    BitBtn1Click(g);
    // The ace goes to the first free slot; the eights stay.
    EXPECT_EQ(s.TableCards[5], 1);
    EXPECT_FALSE(s.Captured[2][8]);
    EXPECT_EQ(s.SeenByValue[1], 1);
    EXPECT_EQ(s.Hands[2][1], 18);
    EXPECT_EQ(s.Hands[2][2], 2) << "the hand closes its gap";
    expectConsistent();
}

TEST_F(HumanMove, ClicksActOnlyWhileHisCardsTakeThem) {
    humanLeads({8, 28, 38, 9}, {18, 1, 2});
    ASSERT_TRUE(HumanCardsTakeClicks(g));
    // OK before a card is chosen, and a position he does not hold, do nothing.
    BitBtn1Click(g);
    HandCardClick(g, 4);
    EXPECT_EQ(s.Hands[2][1], 18) << "nothing is played";
    EXPECT_FALSE(w.BitBtn1.visible);
    // A card the flow has disabled takes no click, though the turn is his.
    w.Image19.enabled = false;
    Image19Click(g);
    EXPECT_FALSE(w.BitBtn1.visible);
    w.Image19.enabled = true;
    // His play: his eight takes an eight, and the computer's move then waits for OK.
    Image19Click(g);
    BitBtn1Click(g);
    EXPECT_TRUE(s.Captured[2][18]);
    ASSERT_TRUE(w.BitBtn2.visible);
    EXPECT_FALSE(HumanCardsTakeClicks(g));
    // Until then his clicks and his OK are stale: they change nothing.
    const auto hands = s.Hands;
    const auto tableCards = s.TableCards;
    Image19Click(g);
    BitBtn1Click(g);
    EXPECT_FALSE(w.BitBtn1.visible);
    EXPECT_EQ(s.Hands, hands);
    EXPECT_EQ(s.TableCards, tableCards);
    expectConsistent();
}

TEST_F(HumanMove, WholeTableIsASweepExceptOnTheLastPlayOfTheHand) {
    struct Case {
        int dealNo;
        bool sweep;
    } cases[] = {{5, false}, {4, true}, {0, true}};
    for (auto [dealNo, sweep] : cases) {
        SCOPED_TRACE(dealNo);
        w.Image24.hide();
        w.Label6.hide();
        humanPlaysLastCard({5}, 25, dealNo);
        if (dealNo == 5) {
            ASSERT_TRUE(IsLastPlayOfHand(s));
        }
        Image19Click(g);
        BitBtn1Click(g);
        EXPECT_EQ(s.SweepCount[2], sweep ? 1 : 0);
        EXPECT_EQ(w.Image24.visible, sweep);
        EXPECT_EQ(w.Label6.visible, sweep);
        EXPECT_FALSE(w.Image23.visible);
        if (sweep) {
            EXPECT_EQ(w.SweepMarkers[2][1]->picture, 25);
        }
        EXPECT_TRUE(s.Captured[2][5]);
        EXPECT_EQ(s.LastTakerSide, 2);
    }
}

TEST_F(HumanMove, SixthSweepShowsOnTheFifthMarker) {
    humanPlaysLastCard({5}, 25, 0);
    s.SweepCount[2] = 5;
    Image19Click(g);
    BitBtn1Click(g);
    EXPECT_EQ(s.SweepCount[2], 6);
    EXPECT_EQ(w.SweepMarkers[2][5]->picture, 25);
    EXPECT_TRUE(w.SweepMarkers[2][5]->visible);
}

TEST_F(HumanMove, CapturedSlotsCloseUpInOrder) {
    // Table 1, 2, 8, 9, 4, king: the six of cups takes 2 + 4 from slots 2 and 5.
    humanPlaysLastCard({21, 2, 38, 19, 4, 30}, 16);
    Image19Click(g);
    EXPECT_EQ(framedSlots(), (std::vector<int>{2, 5}));
    BitBtn1Click(g);
    EXPECT_EQ(table(), (std::vector<int>{21, 38, 19, 30}));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(w.TableSlots[slot]->picture, s.TableCards[slot]);
    EXPECT_FALSE(w.TableSlots[5]->visible);
    EXPECT_FALSE(w.TableSlots[6]->visible);
    EXPECT_TRUE(framedSlots().empty());
    EXPECT_EQ(CaptureText(w.LastCapture), "6 = 2 + 4");
    EXPECT_TRUE(w.Bevel1.visible);
    EXPECT_TRUE(w.BConta_Punti.visible) << "that was the last play";
    expectConsistent();
}

TEST_F(HumanMove, DiscardOnAFullTableGoesToSlotEleven) {
    // Ten court cards: an ace can neither match nor make a sum.
    humanPlaysLastCard({8, 18, 28, 38, 9, 19, 29, 39, 10, 20}, 1);
    EXPECT_EQ(s.CaptureOptionCount(), 0);
    Image19Click(g);
    BitBtn1Click(g);
    EXPECT_EQ(s.TableCards[11], 1);
    EXPECT_EQ(table().size(), 11u);
    EXPECT_TRUE(w.TableSlots[11]->visible);
    EXPECT_EQ(w.TableSlots[11]->picture, 1);
    expectConsistent();
}

TEST_F(HumanMove, HumanDiscardLeavesTheLastCapturePanel) {
    humanLeads({8, 18, 28, 38}, {1, 2, 3});
    w.Bevel1.show();
    w.Label1.show();
    w.Label2.show();
    w.LastCapture = {5, 1, {5}};
    Image19Click(g);
    BitBtn1Click(g);
    EXPECT_TRUE(w.Bevel1.visible);
    EXPECT_TRUE(w.Label2.visible);
}

TEST(CaptureText, SpacesForUpToThreeCardsNoneForFour) {
    struct Case {
        int played;
        std::vector<int> taken;
        const char* text;
    } cases[] = {{7, {7}, "7 = 7"},
                 {7, {3, 4}, "7 = 3 + 4"},
                 {9, {2, 3, 4}, "9 = 2 + 3 + 4"},
                 {10, {1, 2, 3, 4}, "10=1+2+3+4"},
                 {10, {10}, "10 = 10"}};
    std::string text = "a longer text that was there before";
    for (const auto& c : cases) {
        CaptureText(text, c.played, c.taken.data(), static_cast<int>(c.taken.size()));
        EXPECT_EQ(text, c.text);
    }
}

} // namespace
} // namespace ventora
