#include "scoring/match_end.h"

#include "game/text_table.h"
#include "scoring_piles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventora {
namespace {

using testing::CardsOfRanks;
using testing::ScoringTable;
using testing::SplitPiles;

// A hand just finished, the score button on screen and the menus as a running match leaves them. The
// hand itself is fixed: side 1 holds ranks 1..5 and side 2 ranks 6..10, which scores 0 for side 1 and 2
// for side 2 (the seven of coins and primiera) before sweeps; sweeps set each case's points.
struct FinishedHand : ScoringTable {
    FinishedHand() { nextHand(); }

    void nextHand(int sweeps1 = 0, int sweeps2 = 0) {
        GameState& s = g.S;
        SplitPiles(s, CardsOfRanks({1, 2, 3, 4, 5}));
        s.SweepCount[1] = sweeps1;
        s.SweepCount[2] = sweeps2;
        MainWindowModel& w = g.Form1;
        w.BConta_Punti.show();
        w.BConta_Punti.enabled = true;
        for (Control* c : handControls()) c->show();
        w.NuovaPartita1.enabled = false;
        w.PuntiPartita1.enabled = false;
        w.NumeroGiocatori1.enabled = false;
        w.InterrompiPartita1.enabled = true;
        // Disabled here only to see the end of the hand enable it.
        w.Punti21.enabled = false;
    }

    // What the main window still shows of a hand until its end clears it.
    std::vector<Control*> handControls() {
        MainWindowModel& w = g.Form1;
        std::vector<Control*> all = {&w.Bevel1, &w.Label1,  &w.Label2, &w.Label5,
                                     &w.Label6, &w.Image23, &w.Image24};
        for (int i = 1; i <= 3; ++i) all.push_back(w.TurnIndicators[i]);
        for (int side = 1; side <= 2; ++side)
            for (int i = 1; i <= 5; ++i) all.push_back(w.SweepMarkers[side][i]);
        return all;
    }

    void expectReadyForNextHand() {
        const MainWindowModel& w = g.Form1;
        EXPECT_TRUE(w.Inizio_Gioco.visible);
        EXPECT_FALSE(w.NuovaPartita1.enabled);
        EXPECT_FALSE(w.PuntiPartita1.enabled);
        EXPECT_FALSE(w.NumeroGiocatori1.enabled);
        EXPECT_TRUE(w.InterrompiPartita1.enabled);
    }

    void expectReadyForNewMatch() {
        const MainWindowModel& w = g.Form1;
        EXPECT_FALSE(w.Inizio_Gioco.visible);
        EXPECT_TRUE(w.NuovaPartita1.enabled);
        EXPECT_TRUE(w.PuntiPartita1.enabled);
        EXPECT_TRUE(w.NumeroGiocatori1.enabled);
        EXPECT_FALSE(w.InterrompiPartita1.enabled);
    }

    void expectHandCleared() {
        const MainWindowModel& w = g.Form1;
        EXPECT_FALSE(w.BConta_Punti.visible);
        for (const Control* c : handControls()) EXPECT_FALSE(c->visible);
        EXPECT_TRUE(w.Punti21.enabled);
    }
};

// The match decision at the end of a hand, in both languages. Totals after the hand are the totals
// before plus (sweeps1, 2 + sweeps2).
TEST(BConta_PuntiClick, DecidesTheMatch) {
    struct Case {
        const char* name;
        int target;
        int before1, before2;
        int sweeps1, sweeps2;
        int result;
        int question; // 0 for none
    } cases[] = {
        {"neither side at the target", 11, 3, 4, 0, 0, 0, 0},
        {"one short of the target", 11, 10, 8, 0, 0, 0, 0},
        {"side 2 exactly at the target", 11, 5, 9, 0, 0, 2, TextHaiVinto},
        {"side 1 exactly at the target", 11, 10, 2, 1, 0, 1, TextHaiPerso},
        {"both past it, side 2 higher (12 vs 13)", 11, 10, 11, 2, 0, 2, TextHaiVinto},
        {"both past it, side 1 higher (14 vs 11)", 11, 12, 9, 2, 0, 1, TextHaiPerso},
        {"both at it with equal totals", 11, 9, 9, 2, 0, 3, TextParita},
        {"below a target of 16", 16, 15, 13, 0, 0, 0, 0},
        {"side 2 at a target of 21", 21, 19, 19, 0, 0, 2, TextHaiVinto},
    };
    for (const Case& c : cases) {
        for (int language : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", language " + std::to_string(language));
            FinishedHand t;
            GameState& s = t.g.S;
            s.PointsToWin = c.target;
            t.g.Language = language;
            s.MatchPoints[1] = c.before1;
            s.MatchPoints[2] = c.before2;
            t.nextHand(c.sweeps1, c.sweeps2);
            BConta_PuntiClick(t.g);

            EXPECT_EQ(s.MatchPoints[1], c.before1 + c.sweeps1);
            EXPECT_EQ(s.MatchPoints[2], c.before2 + 2 + c.sweeps2);
            EXPECT_EQ(s.MatchResult, c.result);
            const std::vector<std::string> asked = c.question
                                                       ? std::vector<std::string>{Text(c.question, language)}
                                                       : std::vector<std::string>{};
            EXPECT_EQ(t.person.questions, asked);
            EXPECT_FALSE(t.g.QuitRequested);
            EXPECT_TRUE(t.person.messages.empty());
            EXPECT_EQ(t.person.mainWindowClosed, 0);
            t.expectHandCleared();
            if (c.result == 1 || c.result == 2)
                t.expectReadyForNewMatch();
            else
                t.expectReadyForNextHand();
        }
    }
}

TEST(BConta_PuntiClick, AsksInTheWordsOfTheGame) {
    FinishedHand t;
    t.g.S.MatchPoints[2] = 9;
    BConta_PuntiClick(t.g);
    EXPECT_EQ(t.person.questions,
              std::vector<std::string>{"Complimenti! Hai vinto. Vuoi fare una nuova partita?"});
}

// After a tie both totals stay at the target, so every further hand decides again.
TEST(BConta_PuntiClick, TieAndTheHandsAfterIt) {
    FinishedHand t;
    GameState& s = t.g.S;
    s.MatchPoints[1] = 9;
    s.MatchPoints[2] = 9;
    struct Hand {
        int sweeps1, sweeps2;
        int result;
        int question;
    } hands[] = {
        {2, 0, 3, TextParita},   // 11 : 11
        {2, 0, 3, TextParita},   // 13 : 13
        {0, 0, 2, TextHaiVinto}, // 13 : 15
    };
    for (const Hand& h : hands) {
        t.person.questions.clear();
        t.nextHand(h.sweeps1, h.sweeps2);
        BConta_PuntiClick(t.g);
        EXPECT_EQ(s.MatchResult, h.result);
        EXPECT_EQ(t.person.questions, std::vector<std::string>{Text(h.question, t.g.Language)});
        if (h.result == 3) t.expectReadyForNextHand();
    }
    t.expectReadyForNewMatch();
    EXPECT_EQ(s.HandsPlayed, 3);
}

// No (also Esc, which answers No) to any question ends the program after the farewell, with the rest of
// the handler still run; the close box goes on as after Yes.
TEST(BConta_PuntiClick, AnswersToTheQuestion) {
    struct Case {
        const char* name;
        int before1, before2;
        Answer answer;
        bool quits;
    } cases[] = {
        {"No to the win", 0, 9, Answer::No, true},
        {"No to the loss", 11, 0, Answer::No, true},
        {"No to the tie", 11, 9, Answer::No, true},
        {"Yes to the win", 0, 9, Answer::Yes, false},
        {"close box on the win", 0, 9, Answer::Closed, false},
        {"close box on the tie", 11, 9, Answer::Closed, false},
    };
    for (const Case& c : cases) {
        for (int language : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", language " + std::to_string(language));
            FinishedHand t;
            GameState& s = t.g.S;
            t.g.Language = language;
            s.MatchPoints[1] = c.before1;
            s.MatchPoints[2] = c.before2;
            t.person.answers = {c.answer};
            BConta_PuntiClick(t.g);

            ASSERT_EQ(t.person.questions.size(), 1u);
            EXPECT_EQ(t.g.QuitRequested, c.quits);
            EXPECT_EQ(t.person.mainWindowClosed, c.quits ? 1 : 0);
            const std::vector<std::string> farewell =
                c.quits ? std::vector<std::string>{Text(TextGrazie, language)} : std::vector<std::string>{};
            EXPECT_EQ(t.person.messages, farewell);
            if (c.quits) {
                const std::vector<std::string> order = {"score dialog", "ask: " + t.person.questions[0],
                                                        "message: " + farewell[0], "close"};
                EXPECT_EQ(t.person.log, order);
            }
            t.expectHandCleared();
            if (s.MatchResult == 3)
                t.expectReadyForNextHand();
            else
                t.expectReadyForNewMatch();
        }
    }
}

TEST(BConta_PuntiClick, FarewellInEnglish) {
    FinishedHand t;
    t.g.Language = 2;
    t.g.S.MatchPoints[2] = 9;
    t.person.answers = {Answer::No};
    BConta_PuntiClick(t.g);
    EXPECT_EQ(t.person.questions, std::vector<std::string>{"You win!. Another play?"});
    EXPECT_EQ(t.person.messages, std::vector<std::string>{"Thanks for playing VENTORA!"});
}

// The dialog is shown once the hand is scored and before the main window is cleared and the match
// decided.
TEST(BConta_PuntiClick, ShowsTheScoredHand) {
    FinishedHand t;
    GameState& s = t.g.S;
    s.MatchPoints[2] = 9;
    int shown = 0;
    t.person.onScoreDialog = [&] {
        ++shown;
        EXPECT_EQ(s.HandsPlayed, 1);
        t.g.BtnBottomDlg.WriteFigures(); // as the dialog does when it is drawn
        EXPECT_EQ(t.g.BtnBottomDlg.Label16.caption, "11");
        EXPECT_FALSE(t.g.Form1.BConta_Punti.visible);
        EXPECT_FALSE(t.g.Form1.Inizio_Gioco.visible);
        EXPECT_TRUE(t.g.Form1.Image23.visible) << "the main window is cleared after the dialog";
        EXPECT_EQ(s.MatchResult, 0) << "the match is decided after the dialog";
        EXPECT_TRUE(t.person.questions.empty());
    };
    BConta_PuntiClick(t.g);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.MatchResult, 2);
}

// The rest of the table goes to the side of the last capture although it was made deals ago, and
// decides the cards point.
TEST(BConta_PuntiClick, RestOfTableToAnEarlierTaker) {
    FinishedHand t;
    GameState& s = t.g.S;
    // Side 1 took 19 cards, the last capture of the hand in the third of six deals; two cards are left.
    SplitPiles(s, CardsOfRanks({1, 2, 3, 4, 5}));
    for (Card c : {Card(33), Card(40)}) {
        s.Captured[1][c] = s.Captured[2][c] = false;
    }
    s.TableCards[1] = 33;
    s.TableCards[2] = 40;
    t.g.Form1.TableSlots[1]->showPicture(33);
    t.g.Form1.TableSlots[2]->showPicture(40);
    s.LastTakerSide = 1;
    s.DealNo = 6;
    BConta_PuntiClick(t.g);
    EXPECT_TRUE(s.Captured[1][33]);
    EXPECT_TRUE(s.Captured[1][40]);
    EXPECT_FALSE(t.g.Form1.TableSlots[1]->visible);
    EXPECT_FALSE(t.g.Form1.TableSlots[2]->visible);
    t.g.BtnBottomDlg.WriteFigures();
    EXPECT_EQ(t.g.BtnBottomDlg.Label5.caption, "Carte loro     = 21");
    EXPECT_EQ(t.g.BtnBottomDlg.Label13.caption, "1") << "the cards point";
}

// A click that reaches the handler while the score button is hidden or disabled changes nothing.
TEST(BConta_PuntiClick, IgnoresStrayClicks) {
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "disabled");
        FinishedHand t;
        if (hidden)
            t.g.Form1.BConta_Punti.hide();
        else
            t.g.Form1.BConta_Punti.enabled = false;
        BConta_PuntiClick(t.g);
        EXPECT_EQ(t.g.S.HandsPlayed, 0);
        EXPECT_EQ(t.g.S.MatchPoints[2], 0);
        EXPECT_TRUE(t.person.log.empty());
        EXPECT_TRUE(t.g.Form1.Image23.visible);
        EXPECT_FALSE(t.g.Form1.Punti21.enabled);
    }
}

} // namespace
} // namespace ventora
