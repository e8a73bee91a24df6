#include "scoring/score_history.h"

#include "scoring_piles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ventora {
namespace {

using testing::ScoringTable;

// A match of three hands: side 2 made 3, 1 and 2 points, side 1 made 1, 4 and 2.
void playThreeHands(GameState& s) {
    s.HandsPlayed = 3;
    s.HandHistory[1] = {0, 1, 4, 2};
    s.HandHistory[2] = {0, 3, 1, 2};
    s.MatchPoints[1] = 7;
    s.MatchPoints[2] = 6;
}

const std::vector<HistoryRow> threeHandRows = {
    {"1", {"3", "1"}}, {"2", {"1", "4"}}, {"3", {"2", "2"}}, {"", {}}, {"Tot.", {"6", "7"}},
};

TEST(ScoreHistoryFormCreate, ColumnWidthsRoundHalfToEven) {
    struct Case {
        int listWidth;
        int number, points; // "N.", and each of "Noi" and "Loro"
    } cases[] = {
        {152, 37, 55}, // 147 / 4 = 36.75, 3 * 147 / 8 = 55.125
        {190, 46, 69}, // the design width at 150 dpi: 46.25, 69.375
        {11, 2, 2},    // 1.5 rounds up to 2, 2.25 down
        {7, 0, 1},     // 0.5 rounds down to 0, 0.75 up
        {17, 3, 4},    // 3, and 4.5 rounds down to 4
        {9, 1, 2},     // 1, and 1.5 rounds up to 2
    };
    for (const Case& c : cases) {
        ScoreHistoryModel w;
        w.ListWidth = c.listWidth;
        FormCreate(w);
        EXPECT_EQ(w.ColumnWidths[1], c.number) << "width " << c.listWidth;
        EXPECT_EQ(w.ColumnWidths[2], c.points) << "width " << c.listWidth;
        EXPECT_EQ(w.ColumnWidths[3], c.points) << "width " << c.listWidth;
    }
}

TEST(ScoreHistoryFormActivate, ListsEveryHandThenTheTotals) {
    ScoringTable t;
    playThreeHands(t.g.S);
    FormActivate(t.g);
    const ScoreHistoryModel& w = t.g.PunteggioF;
    EXPECT_EQ(w.Rows, threeHandRows);
    EXPECT_EQ(w.LastRow, 4);
    EXPECT_EQ(w.StatusPanel1, "Punteggio da raggiungere");
    EXPECT_EQ(w.StatusPanel2, "11");
}

TEST(ScoreHistoryFormActivate, EmptyBeforeTheFirstScoredHand) {
    ScoringTable t;
    t.g.S.PointsToWin = 21;
    FormActivate(t.g);
    const ScoreHistoryModel& w = t.g.PunteggioF;
    EXPECT_TRUE(w.Rows.empty());
    EXPECT_EQ(w.LastRow, -1);
    EXPECT_EQ(w.StatusPanel1, "Punteggio da raggiungere");
    EXPECT_EQ(w.StatusPanel2, "21");
}

// Only the status bar follows the language; the target is read at every opening.
TEST(ScoreHistoryFormActivate, EnglishChangesOnlyTheStatusBar) {
    ScoringTable t;
    GameState& s = t.g.S;
    playThreeHands(s);
    t.g.Language = 2;
    s.PointsToWin = 16;
    FormActivate(t.g);
    EXPECT_EQ(t.g.PunteggioF.Rows, threeHandRows);
    EXPECT_EQ(t.g.PunteggioF.StatusPanel1, "Points to end the game");
    EXPECT_EQ(t.g.PunteggioF.StatusPanel2, "16");
}

// The history window never reads past the entries the history holds.
TEST(ScoreHistoryFormActivate, HistoryShorterThanTheCount) {
    ScoringTable t;
    t.g.S.HandsPlayed = 2;
    t.g.S.HandHistory[1] = {0, 4};
    t.g.S.HandHistory[2] = {0, 1};
    FormActivate(t.g);
    const std::vector<HistoryRow> rows = {{"1", {"1", "4"}}, {"", {}}, {"Tot.", {"1", "4"}}};
    EXPECT_EQ(t.g.PunteggioF.Rows, rows);
}

// Opening the window again, with or without closing it in between, lists every row once.
TEST(ScoreHistoryPunti21Click, EachOpeningListsEveryRowOnce) {
    ScoringTable t;
    playThreeHands(t.g.S);
    std::vector<std::vector<HistoryRow>> seen;
    t.person.onScoreHistory = [&] { seen.push_back(t.g.PunteggioF.Rows); };
    Punti21Click(t.g);
    EXPECT_TRUE(t.g.PunteggioF.Rows.empty()) << "closing empties the list";
    EXPECT_EQ(t.g.PunteggioF.LastRow, -1);
    Punti21Click(t.g);
    EXPECT_EQ(seen, (std::vector<std::vector<HistoryRow>>{threeHandRows, threeHandRows}));
    EXPECT_EQ(t.person.log, (std::vector<std::string>{"score history", "score history"}));

    FormActivate(t.g);
    FormActivate(t.g);
    EXPECT_EQ(t.g.PunteggioF.Rows, threeHandRows);
}

// The card has a generator of its own: opening the history takes no value from the deck's, so the
// cards still to come stay the same however often the player looks.
TEST(ScoreHistoryCarta, TakesNothingFromTheDecksGenerator) {
    ScriptedPerson person;
    auto sequence = std::make_unique<SequenceRandom>(std::vector<int>{5});
    SequenceRandom* values = sequence.get();
    Game g(person, std::move(sequence));
    for (int opening = 0; opening < 3; ++opening) {
        Punti21Click(g);
        EXPECT_GE(g.PunteggioF.Carta.picture, 1);
        EXPECT_LE(g.PunteggioF.Carta.picture, CardsInDeck);
        EXPECT_TRUE(g.PunteggioF.Carta.visible);
    }
    EXPECT_EQ(values->remaining(), 1u);
}

TEST(ScoreHistoryCarta, EveryFaceAndNeverTheBack) {
    ScoringTable t(99);
    t.g.PunteggioF.CardRandom.seed(99);
    std::set<int> faces;
    for (int opening = 0; opening < 2000; ++opening) {
        FormActivate(t.g);
        faces.insert(t.g.PunteggioF.Carta.picture);
        FormDeactivate(t.g);
    }
    std::set<int> allFaces;
    for (int c = 1; c <= CardsInDeck; ++c) allFaces.insert(c);
    EXPECT_EQ(faces, allFaces);
}

} // namespace
} // namespace ventora
