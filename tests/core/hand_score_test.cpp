#include "rules/primiera.h"
#include "scoring/hand_score.h"

#include "scoring_piles.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace ventora {
namespace {

using testing::CardsOfRanks;
using testing::ScoringTable;
using testing::SetPiles;
using testing::SplitPiles;

std::vector<int> with(std::vector<int> cards, std::initializer_list<int> more) {
    cards.insert(cards.end(), more);
    return cards;
}

// Every control of the score dialog by its layout name, to compare two fillings control by control.
std::vector<std::pair<std::string, const Control*>> dialogControls(const ScoreDialogModel& d) {
    std::vector<std::pair<std::string, const Control*>> all = {{"Primiera_Loro", &d.Primiera_Loro},
                                                               {"Primiera_Nostra", &d.Primiera_Nostra},
                                                               {"Label1", &d.Label1},
                                                               {"Label2", &d.Label2},
                                                               {"Label3", &d.Label3},
                                                               {"Label4", &d.Label4},
                                                               {"Label5", &d.Label5},
                                                               {"Label6", &d.Label6},
                                                               {"Label7", &d.Label7},
                                                               {"Label8", &d.Label8},
                                                               {"Label9", &d.Label9},
                                                               {"Label10", &d.Label10},
                                                               {"Label11", &d.Label11},
                                                               {"Label12", &d.Label12},
                                                               {"Label13", &d.Label13},
                                                               {"Label14", &d.Label14},
                                                               {"Label15", &d.Label15},
                                                               {"Label16", &d.Label16},
                                                               {"Label17", &d.Label17},
                                                               {"Bevel1", &d.Bevel1},
                                                               {"Bevel2", &d.Bevel2},
                                                               {"Bevel3", &d.Bevel3},
                                                               {"Bevel4", &d.Bevel4},
                                                               {"Bevel5", &d.Bevel5},
                                                               {"Bevel6", &d.Bevel6},
                                                               {"Bevel7", &d.Bevel7},
                                                               {"OKBtn", &d.OKBtn}};
    for (int i = 1; i <= 8; ++i) all.push_back({"Prim" + std::to_string(i), &d.Prim[i]});
    for (int i = 1; i <= 20; ++i) all.push_back({"Image" + std::to_string(i), &d.Image[i]});
    return all;
}

// PrimieraOf: the best card of every suit and the sum of their worth.
TEST(Primiera, BestCardOfEverySuit) {
    struct Case {
        const char* name;
        std::vector<int> cards;
        int total;
        std::array<int, 4> best; // coins, cups, swords, clubs; 0 for a suit not held
    } cases[] = {
        {"the four sevens", {7, 17, 27, 37}, 84, {7, 17, 27, 37}},
        {"the whole deck", CardsOfRanks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 84, {7, 17, 27, 37}},
        {"four aces", {1, 11, 21, 31}, 64, {1, 11, 21, 31}},
        {"coins only as court cards", {10, 9, 8}, 10, {8, 0, 0, 0}},
        {"lowest court card held, not the lowest rank", {10, 9, 37}, 31, {9, 0, 0, 37}},
        {"six above ace", {1, 6, 31, 36}, 36, {6, 0, 0, 36}},
        {"five above the lower pips", {2, 3, 4, 5}, 15, {5, 0, 0, 0}},
        {"one whole suit", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 21, {0, 17, 0, 0}},
        {"nothing", {}, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s(std::make_unique<SeededRandom>(1));
        SetPiles(s, {}, c.cards);
        const Primiera p = PrimieraOf(s, 2);
        EXPECT_EQ(p.Total, c.total);
        for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(p.Best[suit], c.best[suit - 1]) << "suit " << suit;
        EXPECT_EQ(PrimieraOf(s, 1).Total, 0) << "the other side holds nothing";
    }
}

// ScoreHand on whole hands: each case gives side 1 the listed cards and side 2 the rest.
TEST(ScoreHand, PointsOfWholeHands) {
    const std::vector<int> lowRanks = CardsOfRanks({1, 2, 3, 4, 5});
    // Sevens of coins and cups against sixes of swords and clubs on each side: 78 primiera each.
    const std::vector<int> equalPrimiera = {7,  17, 26, 36, 1,  2,  3,  4,  11, 12,
                                            13, 14, 15, 18, 19, 20, 21, 22, 23, 24};
    struct Case {
        const char* name;
        std::vector<int> side1;
        int sweeps1, sweeps2;
        int h1, h2;
    } cases[] = {
        // 20/20 cards and 5/5 coins score nothing; side 2's sevens win the seven of coins and primiera 84:64.
        {"twenty cards and five coins each", lowRanks, 0, 0, 0, 2},
        {"twenty-one cards", with(lowRanks, {40}), 0, 0, 1, 2},
        // The six of coins raises side 1's primiera to 66, still below 84.
        {"twenty-one cards and six coins", with(lowRanks, {6}), 0, 0, 2, 2},
        // Side 1: coins, the seven, primiera 21; side 2: cards 30:10, primiera 63.
        {"all ten coins to side 1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0, 2, 2},
        {"all forty cards to side 1", CardsOfRanks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0, 0, 4, 0},
        {"all forty cards to side 2", {}, 0, 0, 0, 4},
        {"equal primiera scores nothing", equalPrimiera, 0, 0, 1, 0},
        {"six sweeps add six points", lowRanks, 6, 0, 6, 2},
        {"sweeps on both sides", lowRanks, 2, 3, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoringTable t;
        GameState& s = t.g.S;
        SplitPiles(s, c.side1);
        s.SweepCount[1] = c.sweeps1;
        s.SweepCount[2] = c.sweeps2;
        s.MatchPoints[1] = 5;
        s.MatchPoints[2] = 7;
        ScoreHand(t.g);
        t.g.BtnBottomDlg.WriteFigures();

        const ScoreDialogModel& d = t.g.BtnBottomDlg;
        const int n1 = static_cast<int>(c.side1.size());
        EXPECT_EQ(d.Label5.caption, "Carte loro     = " + std::to_string(n1));
        EXPECT_EQ(d.Label6.caption, "Carte nostre  = " + std::to_string(40 - n1));
        EXPECT_EQ(d.Label11.caption, "Scope loro     = " + std::to_string(c.sweeps1));
        EXPECT_EQ(d.Label12.caption, "Scope nostre = " + std::to_string(c.sweeps2));
        EXPECT_EQ(d.Label13.caption, std::to_string(c.h1));
        EXPECT_EQ(d.Label15.caption, std::to_string(c.h2));
        EXPECT_EQ(d.Label14.caption, std::to_string(5 + c.h1));
        EXPECT_EQ(d.Label16.caption, std::to_string(7 + c.h2));
        EXPECT_EQ(s.MatchPoints[1], 5 + c.h1);
        EXPECT_EQ(s.MatchPoints[2], 7 + c.h2);
        EXPECT_EQ(s.HandsPlayed, 1);
        ASSERT_EQ(s.HandHistory[1].size(), 2u);
        ASSERT_EQ(s.HandHistory[2].size(), 2u);
        EXPECT_EQ(s.HandHistory[1][1], c.h1);
        EXPECT_EQ(s.HandHistory[2][1], c.h2);
    }
}

// The coins are laid out afresh at every hand, each in its rank's column of its holder's row, and the
// seven of coins is framed on exactly the side that scores it. One dialog is reused for every hand.
TEST(ScoreHand, CoinsAndSevenOfCoinsOverRandomHands) {
    ScoringTable t;
    GameState& s = t.g.S;
    const ScoreDialogModel& d = t.g.BtnBottomDlg;
    std::mt19937 split(2024);
    std::vector<std::vector<int>> hands = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}};
    for (int i = 0; i < 200; ++i) {
        std::vector<int> side1;
        for (int c = 1; c <= CardsInDeck; ++c)
            if (split() % 2) side1.push_back(c);
        hands.push_back(side1);
    }
    for (const auto& side1 : hands) {
        SplitPiles(s, side1);
        const int before1 = s.MatchPoints[1], before2 = s.MatchPoints[2];
        ScoreHand(t.g);
        t.g.BtnBottomDlg.WriteFigures(); // as the dialog does when it is drawn
        const bool side1Seven = s.Captured[1][SevenOfCoins];
        EXPECT_EQ(d.Bevel6.visible, side1Seven);
        EXPECT_EQ(d.Bevel7.visible, !side1Seven);
        EXPECT_GE(s.MatchPoints[1] + s.MatchPoints[2] - before1 - before2, 1) << "the seven always scores";
        for (int k = 1; k <= 10; ++k) {
            const Control& row1 = d.Image[k];
            const Control& row2 = d.Image[10 + k];
            EXPECT_EQ(row1.visible, s.Captured[1][k]) << "coin " << k;
            EXPECT_EQ(row2.visible, s.Captured[2][k]) << "coin " << k;
            EXPECT_EQ((row1.visible ? row1 : row2).picture, k) << "coin " << k;
        }
    }
}

// Each side's best card of every suit is pictured, an unheld suit left empty, with the totals below.
TEST(ScoreHand, PrimieraPictures) {
    ScoringTable t;
    // Side 1: coins only as court cards, the seven of clubs, no cups, no swords: 10 + 21 = 31.
    // Side 2: sevens of coins, cups and swords, the six of clubs: 21 * 3 + 18 = 81.
    SplitPiles(t.g.S, {8, 9, 10, 37});
    ScoreHand(t.g);
    t.g.BtnBottomDlg.WriteFigures();
    const ScoreDialogModel& d = t.g.BtnBottomDlg;
    const int expected[] = {8, NoPicture, NoPicture, 37, 7, 17, 27, 36};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(d.Prim[i].picture, expected[i - 1]) << "Prim" << i;
    EXPECT_EQ(d.Label2.caption, "Punti=31");
    EXPECT_EQ(d.Label1.caption, "Punti=81");
}

// Only the card counts and the score table's title and column heads follow the language.
TEST(ScoreHand, EnglishChangesOnlyCardCountsAndTableHeads) {
    ScoringTable italian, english;
    for (ScoringTable* t : {&italian, &english}) {
        SplitPiles(t->g.S, CardsOfRanks({1, 2, 3, 4, 5}));
        t->g.S.SweepCount[2] = 1;
    }
    english.g.Language = 2;
    ScoreHand(italian.g);
    ScoreHand(english.g);
    italian.g.BtnBottomDlg.WriteFigures();
    english.g.BtnBottomDlg.WriteFigures();

    const auto it = dialogControls(italian.g.BtnBottomDlg);
    const auto en = dialogControls(english.g.BtnBottomDlg);
    std::vector<std::string> differing;
    for (std::size_t i = 0; i < it.size(); ++i) {
        EXPECT_EQ(it[i].second->visible, en[i].second->visible) << it[i].first;
        EXPECT_EQ(it[i].second->picture, en[i].second->picture) << it[i].first;
        if (it[i].second->caption != en[i].second->caption) differing.push_back(it[i].first);
    }
    EXPECT_EQ(differing, (std::vector<std::string>{"Label5", "Label6", "Label7", "Label8"}));
    const ScoreDialogModel& d = english.g.BtnBottomDlg;
    EXPECT_EQ(d.Label5.caption, "Your Cards    = 20");
    EXPECT_EQ(d.Label6.caption, "My Cards       = 20");
    EXPECT_EQ(d.Label8.caption, "  SCORE");
    EXPECT_EQ(d.Label7.caption, "Last hand         Total");
    EXPECT_EQ(italian.g.BtnBottomDlg.Label8.caption, "PUNTEGGIO");
    EXPECT_EQ(italian.g.BtnBottomDlg.Label7.caption, "Ultima mano     Totale");
}

// One dialog through hands of either language and of one- and two-digit figures: its captions are those
// of the last hand scored, written when it is drawn, whatever an earlier hand left in them.
TEST(ScoreHand, CaptionsFollowTheLastHandScoredInItsLanguage) {
    ScoringTable t;
    GameState& s = t.g.S;
    const ScoreDialogModel& d = t.g.BtnBottomDlg;
    struct Hand {
        int language;
        std::vector<int> side1;
        int sweeps1;
        const char *cards1, *cards2, *sweeps, *head;
    } hands[] = {
        {Italian, CardsOfRanks({1, 2, 3, 4, 5}), 12, "Carte loro     = 20", "Carte nostre  = 20",
         "Scope loro     = 12", "PUNTEGGIO"},
        {English, CardsOfRanks({1}), 3, "Your Cards    = 4", "My Cards       = 36", "Scope loro     = 3",
         "  SCORE"},
        {Italian, CardsOfRanks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0, "Carte loro     = 40",
         "Carte nostre  = 0", "Scope loro     = 0", "PUNTEGGIO"},
    };
    for (const Hand& h : hands) {
        SCOPED_TRACE(h.cards1);
        t.g.Language = h.language;
        // A hand scored and never drawn comes first: it leaves nothing in the captions.
        SplitPiles(s, CardsOfRanks({1, 2}));
        s.SweepCount[1] = 7;
        ScoreHand(t.g);
        SplitPiles(s, h.side1);
        s.SweepCount[1] = h.sweeps1;
        ScoreHand(t.g);
        t.g.BtnBottomDlg.WriteFigures();
        EXPECT_EQ(d.Label5.caption, h.cards1);
        EXPECT_EQ(d.Label6.caption, h.cards2);
        EXPECT_EQ(d.Label11.caption, h.sweeps);
        EXPECT_EQ(d.Label8.caption, h.head);
        EXPECT_EQ(d.Label14.caption, std::to_string(s.MatchPoints[1]));
        EXPECT_EQ(d.Label16.caption, std::to_string(s.MatchPoints[2]));
    }
}

// Every hand is recorded at its number, well past fifteen, and the history adds up to the match totals.
TEST(ScoreHand, HistoryKeepsEveryHandAndSumsToMatchPoints) {
    ScoringTable t;
    GameState& s = t.g.S;
    std::mt19937 split(7);
    OneBased<int, 2> sums{};
    for (int hand = 1; hand <= 20; ++hand) {
        std::vector<int> side1;
        for (int c = 1; c <= CardsInDeck; ++c)
            if (split() % 2) side1.push_back(c);
        SplitPiles(s, side1);
        s.SweepCount[1] = hand % 3;
        s.SweepCount[2] = hand % 2;
        ScoreHand(t.g);
        t.g.BtnBottomDlg.WriteFigures();
        ASSERT_EQ(s.HandsPlayed, hand);
        for (int side = 1; side <= 2; ++side) {
            ASSERT_EQ(s.HandHistory[side].size(), static_cast<std::size_t>(hand + 1));
            sums[side] += s.HandHistory[side][hand];
            EXPECT_EQ(sums[side], s.MatchPoints[side]) << "side " << side << " after hand " << hand;
        }
        EXPECT_EQ(std::to_string(s.HandHistory[1][hand]), t.g.BtnBottomDlg.Label13.caption);
        EXPECT_EQ(std::to_string(s.HandHistory[2][hand]), t.g.BtnBottomDlg.Label15.caption);
    }
}

// The rest of the table goes to the side that captured last; before any capture of the run, to nobody.
// Its pictures disappear either way, also past the ten slots of the cloth; empty slots are not touched.
TEST(GiveRestToLastTaker, TableCardsGoToTheLastTaker) {
    for (int taker : {1, 2, 0}) {
        SCOPED_TRACE("last taker " + std::to_string(taker));
        ScoringTable t;
        GameState& s = t.g.S;
        MainWindowModel& w = t.g.Form1;
        // Slots at either end of an eight read at once, and the very last.
        const std::vector<std::pair<int, Card>> rest = {{1, 7},   {2, 22},  {3, 40}, {8, 31},
                                                        {11, 15}, {17, 26}, {40, 19}};
        for (auto [slot, card] : rest) {
            s.TableCards[slot] = card;
            w.TableSlots[slot]->showPicture(card);
        }
        w.TableSlots[4]->show();
        s.LastTakerSide = taker;
        GiveRestToLastTaker(t.g);
        for (auto [slot, card] : rest) {
            EXPECT_EQ(s.Captured[1][card], taker == 1) << "card " << int(card);
            EXPECT_EQ(s.Captured[2][card], taker == 2) << "card " << int(card);
            EXPECT_FALSE(w.TableSlots[slot]->visible) << "slot " << slot;
            EXPECT_EQ(s.TableCards[slot], card) << "the next hand clears the table";
        }
        EXPECT_TRUE(w.TableSlots[4]->visible);
    }
}

// With the rest given to nobody the piles add up to fewer than forty; each side's own pile is counted,
// and the seven of coins, lying in neither, scores for nobody.
TEST(ScoreHand, RestGivenToNobody) {
    ScoringTable t;
    GameState& s = t.g.S;
    // Side 1: ranks 1..5 but the two of swords and the five of clubs (18 cards, 5 coins, primiera 64).
    // Side 2: ranks 6..10 but the seven of coins and the king of clubs, plus the five of clubs (19 cards,
    // 4 coins, primiera 18 + 21 * 3 = 81). The seven of coins, the two of swords and the king of clubs
    // stay on the table.
    std::vector<int> side1, side2;
    for (int c : CardsOfRanks({1, 2, 3, 4, 5}))
        if (c != 22 && c != 35) side1.push_back(c);
    for (int c : CardsOfRanks({6, 7, 8, 9, 10}))
        if (c != 7 && c != 40) side2.push_back(c);
    side2.push_back(35);
    SetPiles(s, side1, side2);
    s.TableCards[1] = 7;
    s.TableCards[2] = 22;
    s.TableCards[3] = 40;
    s.LastTakerSide = 0;
    GiveRestToLastTaker(t.g);
    ScoreHand(t.g);
    t.g.BtnBottomDlg.WriteFigures();

    const ScoreDialogModel& d = t.g.BtnBottomDlg;
    EXPECT_EQ(d.Label5.caption, "Carte loro     = 18");
    EXPECT_EQ(d.Label6.caption, "Carte nostre  = 19");
    EXPECT_FALSE(d.Bevel6.visible);
    EXPECT_FALSE(d.Bevel7.visible);
    EXPECT_FALSE(d.Image[7].visible);
    EXPECT_FALSE(d.Image[17].visible);
    // Side 1: coins 5:4. Side 2: cards 19:18, primiera 81:64. Nobody: the seven of coins.
    EXPECT_EQ(d.Label13.caption, "1");
    EXPECT_EQ(d.Label15.caption, "2");
}

} // namespace
} // namespace ventora
