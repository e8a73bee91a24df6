#include "play/human_move.h"
#include "play/match_start.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "rules/consistency.h"
#include "scoring/match_end.h"
#include "table_fixture.h"

namespace ventora {
namespace {

using testing::TableFixture;

struct PlayFlow : TableFixture {
    int plays = 0;
    std::vector<int> dealsSeen;

    bool humanToMove() const { return PlayerToMove(s) == s.HumanPlayer(); }

    // One play through the clicks a person makes: the human plays his first card's first capture or
    // lays it down; a computer player's shown move is confirmed with OK.
    void playOnce() {
        if (humanToMove()) {
            Image19Click(g);
            BitBtn1Click(g);
        } else {
            BitBtn2Click(g);
        }
        ++plays;
    }

    void playHand() {
        plays = 0;
        while (!w.BConta_Punti.visible) {
            ASSERT_LT(plays, 100) << "the hand does not end";
            EXPECT_EQ(w.Ultima.visible, s.DealNo == s.DealsPerHand - 1) << "deal " << s.DealNo;
            if (dealsSeen.empty() || dealsSeen.back() != s.DealNo) dealsSeen.push_back(s.DealNo);
            playOnce();
            ASSERT_EQ(CheckConsistency(s), "") << "after play " << plays;
        }
    }
};

TEST_F(PlayFlow, WholeHandsEndWithTheScoreButton) {
    struct Case {
        int players, deals;
    } cases[] = {{2, 6}, {4, 3}};
    for (auto [players, deals] : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
            SCOPED_TRACE(::testing::Message() << players << " players, seed " << seed);
            reseed(seed);
            dealsSeen.clear();
            w.NumeroGiocatori1.enabled = true;
            (players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
            StartMatch(g);
            playHand();
            EXPECT_EQ(plays, 36);
            EXPECT_EQ(s.DealNo, deals);
            EXPECT_EQ(static_cast<int>(dealsSeen.size()), deals);
            EXPECT_TRUE(w.BConta_Punti.visible);
            EXPECT_FALSE(w.BitBtn2.visible);
            EXPECT_FALSE(w.BitBtn1.visible);
            EXPECT_FALSE(w.Ultima.visible);
            for (int p = 1; p <= players; ++p)
                for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.HandImages[p][i]->visible);
            // Every card is on a pile or still on the table.
            int placed = 0;
            for (int c = 1; c <= 40; ++c) placed += s.Captured[1][c] + s.Captured[2][c];
            EXPECT_EQ(placed + static_cast<int>(table().size()), 40);
        }
    }
}

// The screen shows the table and the human's hand as the state holds them whenever the human is to
// move; a computer's play waiting for OK still shows what it took, framed, and nothing else framed; and
// a hand begun after a scored one shows only its own table, with no sweep marker left from before.
TEST_F(PlayFlow, TableAndHandPicturesFollowEveryPlay) {
    struct Case {
        int players;
        Rules rules;
        std::uint64_t seed;
    } cases[] = {
        {2, {}, 1},
        {2, {}, 7},
        {4, {}, 3},
        {2, {.AnySum = true}, 5},
        {4, {.AceTakesAll = true}, 11},
        {4, {.Scopone = true}, 4},
        {4, {.Scientifico = true}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.players << " players, seed " << c.seed);
        reseed(c.seed);
        w.NumeroGiocatori1.enabled = true;
        (c.players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
        SetHouseRules(g, c.rules);
        StartMatch(g);
        const int human = s.HumanPlayer();
        const auto expectShownAsHeld = [&](const char* when) {
            SCOPED_TRACE(when);
            for (int k = 1; k <= MaxTableSlots; ++k) {
                const bool held = k <= s.TableCount && s.TableCards[k] != 0;
                ASSERT_EQ(w.TableSlots[k]->visible, held) << "slot " << k;
                if (held) {
                    ASSERT_EQ(w.TableSlots[k]->picture, s.TableCards[k]) << "slot " << k;
                }
                ASSERT_FALSE(w.TableFrames[k]->visible) << "frame " << k;
            }
            for (int i = 1; i <= s.CardsPerDeal; ++i) {
                ASSERT_EQ(w.HandImages[human][i]->visible, i <= s.CardsInHand) << "hand position " << i;
                if (i <= s.CardsInHand) {
                    ASSERT_EQ(w.HandImages[human][i]->picture, s.Hands[human][i]);
                }
            }
        };
        for (int hand = 1; hand <= 2; ++hand) {
            SCOPED_TRACE(::testing::Message() << "hand " << hand);
            if (hand > 1) {
                BConta_PuntiClick(g);
                ASSERT_TRUE(w.Inizio_Gioco.visible);
                Inizio_GiocoClick(g);
                for (int side = 1; side <= 2; ++side)
                    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w.SweepMarkers[side][i]->visible);
            }
            for (int step = 0; !w.BConta_Punti.visible; ++step) {
                ASSERT_LT(step, 100) << "the hand does not end";
                if (humanToMove()) {
                    expectShownAsHeld("the human to move");
                    // Each of his positions in turn, so that cards before and after the one played move.
                    const int b = 1 + step % s.CardsInHand;
                    HandCardClick(g, b);
                    BitBtn1Click(g);
                    continue;
                }
                // A computer's play waits for OK: its card shows in its hand, the slots it took still
                // show their cards, framed, and a card it lays down reaches the table only with OK.
                ASSERT_TRUE(w.BitBtn2.visible);
                ASSERT_GT(s.DealPlayCount, 0);
                const DealPlay& shown = s.DealPlays[s.DealPlayCount - 1];
                EXPECT_EQ(w.HandImages[shown.Player][shown.HandPos]->picture, shown.CardNo);
                const int onScreen = shown.TookCount == 0 ? s.TableCount - 1 : s.TableCount;
                for (int k = 1; k <= MaxTableSlots; ++k) {
                    const bool taken = k <= s.TableCount && s.TableCards[k] == 0;
                    ASSERT_EQ(w.TableFrames[k]->visible, taken) << "frame " << k;
                    ASSERT_EQ(w.TableSlots[k]->visible, k <= onScreen) << "slot " << k;
                }
                BitBtn2Click(g);
            }
        }
    }
}

TEST_F(PlayFlow, ListenerHearsPlaysOnlyWhenAsked) {
    struct Counter : PlayListener {
        int plays = 0, hands = 0;
        void onPlay(const PlayRecord&) override { ++plays; }
        void onHandScored(const HandScore&) override { ++hands; }
    } heard;
    g.listener = &heard;
    for (const bool tell : {true, false}) {
        SCOPED_TRACE(tell ? "plays told" : "plays not told");
        heard = {};
        g.TellPlays = tell;
        StartMatch(g);
        playHand();
        BConta_PuntiClick(g);
        EXPECT_EQ(heard.plays, tell ? 36 : 0);
        EXPECT_EQ(heard.hands, 1) << "the hand is told either way";
    }
}

TEST_F(PlayFlow, ComputerHandsShowABackForEachCardHeld) {
    // Checked whenever the human is to move, when no computer's move is left on screen: each computer
    // seat shows a back at every position it holds a card in and nothing past them, in ordinary hands
    // and in hands dealt whole.
    struct Case {
        int players;
        Rules rules;
    } cases[] = {{2, {}}, {4, {}}, {4, {.Scopone = true}}, {4, {.Scientifico = true}}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& [players, rules] = cases[k];
        SCOPED_TRACE(::testing::Message() << "case " << k);
        w.NumeroGiocatori1.enabled = true;
        (players == 4 ? N4Giocatori1Click : N2Giocatori1Click)(g);
        SetHouseRules(g, rules);
        StartMatch(g);
        for (plays = 0; !w.BConta_Punti.visible && plays < 100;) {
            if (humanToMove())
                for (int p = 1; p < players; ++p)
                    for (int i = 1; i <= MaxHandCards; ++i) {
                        const Control& image = *w.HandImages[p][i];
                        ASSERT_EQ(image.visible, s.Hands[p][i] != 0) << "player " << p << ", position " << i;
                        if (image.visible)
                            EXPECT_EQ(image.picture, CardBack) << "player " << p << ", position " << i;
                    }
            playOnce();
        }
        EXPECT_TRUE(w.BConta_Punti.visible);
    }
}

TEST_F(PlayFlow, TurnOrderRotatesOncePerHand) {
    struct Case {
        int players;
        std::vector<std::vector<int>> orders; // hands 1, 2, 3, 4, 5
    } cases[] = {
        {2, {{1, 2}, {2, 1}, {1, 2}, {2, 1}, {1, 2}}},
        {4, {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}, {1, 2, 3, 4}}},
    };
    for (const auto& c : cases) {
        SetNumPlayers(s, c.players);
        StartMatch(g);
        for (std::size_t hand = 0; hand < c.orders.size(); ++hand) {
            if (hand > 0) StartHand(g);
            std::vector<int> order(s.PlayerOrder.begin() + 1, s.PlayerOrder.begin() + 1 + c.players);
            EXPECT_EQ(order, c.orders[hand]) << c.players << " players, hand " << hand + 1;
        }
    }
}

TEST_F(PlayFlow, NewMatchIsAlwaysLedByPlayerOne) {
    for (int players : {2, 4}) {
        SetNumPlayers(s, players);
        StartMatch(g);
        StartHand(g);
        StartHand(g);
        StartMatch(g);
        EXPECT_EQ(s.PlayerOrder[1], 1) << players << " players";
    }
}

TEST_F(PlayFlow, HumanLeadingNeedsNoOkBeforeHisTurn) {
    StartMatch(g); // player 1 leads the first hand, so the human leads the second
    StartHand(g);
    StartDeal(g);
    EXPECT_EQ(s.PlayerOrder[1], 2);
    EXPECT_FALSE(w.BitBtn2.visible);
    EXPECT_TRUE(w.Image19.enabled);
    EXPECT_TRUE(w.Label4.visible);
}

TEST_F(PlayFlow, PointingHandDoesWhatOkDoes) {
    StartMatch(g); // two players: player 1 moves first, its pointing hand is SpeedButton1
    ASSERT_TRUE(w.SpeedButton1.visible);
    ASSERT_TRUE(w.BitBtn2.visible);
    SpeedButton2Click(g); // hidden: nothing happens
    EXPECT_EQ(s.TurnPos, 1);
    SpeedButton1Click(g);
    EXPECT_EQ(s.TurnPos, 2);
    EXPECT_FALSE(w.SpeedButton1.visible);
    EXPECT_TRUE(w.Image19.enabled);
}

TEST_F(PlayFlow, TurnIndicatorsFollowTheNumberOfPlayers) {
    BindTableControls(w, 2);
    EXPECT_EQ(w.TurnIndicators[1], &w.SpeedButton1);
    BindTableControls(w, 4);
    EXPECT_EQ(w.TurnIndicators[1], &w.SpeedButton3);
    EXPECT_EQ(w.TurnIndicators[2], &w.SpeedButton1);
    EXPECT_EQ(w.TurnIndicators[3], &w.SpeedButton2);
}

// The hands' pictures are bound again only when the number of players changes: each change must still
// bind them, however often the same number is asked for in between.
TEST_F(PlayFlow, HandImagesFollowTheNumberOfPlayers) {
    for (int round = 0; round < 2; ++round) {
        BindHandImages(w, 4);
        BindHandImages(w, 4);
        EXPECT_EQ(w.HandImages[1][1], &w.Image10);
        EXPECT_EQ(w.HandImages[2][1], &w.Image13);
        EXPECT_EQ(w.HandImages[3][3], &w.Image18);
        EXPECT_EQ(w.HandImages[4][1], &w.Image19);
        EXPECT_EQ(w.HandImages[4][4], &w.ExtraHumanHand[0]);
        BindHandImages(w, 2);
        BindHandImages(w, 2);
        EXPECT_EQ(w.HandImages[1][1], &w.Image13);
        EXPECT_EQ(w.HandImages[1][4], &w.ExtraTopHand[0]);
        EXPECT_EQ(w.HandImages[2][3], &w.Image21);
        EXPECT_EQ(w.HandImages[3][1], nullptr);
        EXPECT_EQ(w.HandImages[4][1], nullptr);
    }
}

TEST_F(PlayFlow, CaptionsFollowLanguageFromTheNextDeal) {
    StartMatch(g);
    EXPECT_EQ(w.BConta_Punti.caption, "Punti...");
    English1Click(g);
    EXPECT_EQ(w.BConta_Punti.caption, "Punti...") << "captions are not refreshed at once";
    const int deal = s.DealNo;
    while (s.DealNo == deal) playOnce();
    EXPECT_EQ(w.BConta_Punti.caption, "Score...");
    EXPECT_EQ(w.Label1.caption, "Last Kept");
    EXPECT_EQ(w.Ultima.caption, "Last hand");
    EXPECT_EQ(w.Inizio_Gioco.caption, "Start Hand");
    EXPECT_EQ(w.Label4.caption, "Select Card");
}

TEST_F(PlayFlow, StrayClicksChangeNothing) {
    auto snapshot = [&] {
        return std::make_tuple(s.Hands, s.TableCards, s.TurnPos, s.DealStep, s.Captured, w.BitBtn1.visible,
                               w.BitBtn2.visible);
    };
    // Before any match every handler of the table is inert.
    const auto before = snapshot();
    for (auto click : {Image19Click, Image20Click, Image21Click, BitBtn1Click, BitBtn2Click,
                       SpeedButton1Click, Inizio_GiocoClick})
        click(g);
    EXPECT_EQ(snapshot(), before);

    // While a computer move waits for OK, the human's cards and his OK do nothing.
    StartMatch(g);
    const auto waiting = snapshot();
    for (auto click : {Image19Click, Image20Click, Image21Click, BitBtn1Click, Inizio_GiocoClick}) click(g);
    EXPECT_EQ(snapshot(), waiting);

    // On his turn, OK before a card is chosen and clicks on positions he no longer holds do nothing.
    BitBtn2Click(g);
    const auto humanTurn = snapshot();
    BitBtn1Click(g);
    BitBtn2Click(g);
    EXPECT_EQ(snapshot(), humanTurn);
}

TEST_F(PlayFlow, KingsOnTheTableAreLaidAgain) {
    // Three kings first (10, 20, 30 and 5): laid again; then two kings (40, 20) are accepted.
    s.Random = DeckRandom(std::make_unique<SequenceRandom>(std::vector<int>{9, 19, 29, 4, 39, 19, 0, 1}));
    s.PlayerOrder = {0, 2, 1};
    StartHand(g);
    EXPECT_EQ(table(), (std::vector<int>{40, 20, 1, 2}));
    EXPECT_FALSE(s.Drawn[10]) << "the rejected table returns to the deck";
    EXPECT_FALSE(s.Drawn[30]);
    EXPECT_EQ(s.SeenCount, 4);
    EXPECT_EQ(s.PlayerOrder[1], 1) << "the order rotates once per hand, not per laying";
}

TEST_F(PlayFlow, FourKingsAreLaidAgain) {
    s.Random = DeckRandom(std::make_unique<SequenceRandom>(std::vector<int>{9, 19, 29, 39, 0, 1, 2, 3}));
    StartHand(g);
    EXPECT_EQ(table(), (std::vector<int>{1, 2, 3, 4}));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(w.TableSlots[slot]->picture, slot);
    EXPECT_FALSE(w.TableSlots[5]->visible);
}

TEST_F(PlayFlow, StartHandLeavesTheMatchScoreAlone) {
    StartMatch(g);
    s.MatchPoints = {0, 5, 7};
    s.HandsPlayed = 3;
    StartHand(g);
    EXPECT_EQ(s.MatchPoints[1], 5);
    EXPECT_EQ(s.MatchPoints[2], 7);
    EXPECT_EQ(s.HandsPlayed, 3);
    StartMatch(g);
    EXPECT_EQ(s.MatchPoints[1], 0);
    EXPECT_EQ(s.HandsPlayed, 0);
}

} // namespace
} // namespace ventora
