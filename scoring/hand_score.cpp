#include "scoring/hand_score.h"

#include "game/text_table.h"
#include "scoring/primiera.h"

#include <string>

namespace ventora {

void GiveRestToLastTaker(Game& g) {
    GameState& s = g.S;
    const bool haveTaker = s.LastTakerSide == 1 || s.LastTakerSide == 2;
    for (int slot = 1; slot <= MaxTableSlots; ++slot) {
        const Card c = s.TableCards[slot];
        if (c == 0) continue;
        if (haveTaker) s.Captured[s.LastTakerSide][c] = true;
        g.Form1.TableSlots[slot]->hide();
    }
}

namespace {

using SidePoints = OneBased<int, 2>;

// One point to the side with the greater amount; equal amounts score nothing.
void awardGreater(SidePoints& points, int side1Amount, int side2Amount) {
    if (side1Amount > side2Amount)
        ++points[1];
    else if (side2Amount > side1Amount)
        ++points[2];
}

void scoreCards(Game& g, SidePoints& points) {
    const GameState& s = g.S;
    const int n1 = CapturedCount(s, 1, 1, CardsInDeck);
    const int n2 = CapturedCount(s, 2, 1, CardsInDeck);
    g.BtnBottomDlg.Label5.caption = Text(TextCarteLoro, s.Language) + std::to_string(n1);
    g.BtnBottomDlg.Label6.caption = Text(TextCarteNostre, s.Language) + std::to_string(n2);
    awardGreater(points, n1, n2);
}

// Each coin appears once, in its rank's column of the row of the side that holds it.
void showCoins(Game& g) {
    ScoreDialogModel& d = g.BtnBottomDlg;
    for (int i = 1; i <= 20; ++i) {
        d.Image[i].hide();
        d.Image[i].picture = NoPicture;
    }
    for (int k = 1; k <= 10; ++k) {
        if (g.S.Captured[1][k])
            d.Image[k].showPicture(k);
        else if (g.S.Captured[2][k])
            d.Image[10 + k].showPicture(k);
    }
}

void scoreCoins(Game& g, SidePoints& points) {
    awardGreater(points, CapturedCount(g.S, 1, 1, 10), CapturedCount(g.S, 2, 1, 10));
}

void scoreSevenOfCoins(Game& g, SidePoints& points) {
    ScoreDialogModel& d = g.BtnBottomDlg;
    const bool side1 = g.S.Captured[1][SevenOfCoins];
    const bool side2 = !side1 && g.S.Captured[2][SevenOfCoins];
    d.Bevel6.visible = side1;
    d.Bevel7.visible = side2;
    if (side1) ++points[1];
    if (side2) ++points[2];
}

void scoreSweeps(Game& g, SidePoints& points) {
    const GameState& s = g.S;
    points[1] += s.SweepCount[1];
    points[2] += s.SweepCount[2];
    g.BtnBottomDlg.Label11.caption = "Scope loro     = " + std::to_string(s.SweepCount[1]);
    g.BtnBottomDlg.Label12.caption = "Scope nostre = " + std::to_string(s.SweepCount[2]);
}

// Shows a side's best card of every suit in four primiera pictures, starting at Prim[first]; a suit the
// side does not hold leaves its picture empty.
void showPrimieraCards(ScoreDialogModel& d, int first, const Primiera& p) {
    for (int suit = 1; suit <= 4; ++suit) {
        const Card best = p.Best[suit];
        d.Prim[first + suit - 1].showPicture(best != 0 ? best : NoPicture);
    }
}

void scorePrimiera(Game& g, SidePoints& points) {
    ScoreDialogModel& d = g.BtnBottomDlg;
    const Primiera p1 = PrimieraOf(g.S, 1);
    const Primiera p2 = PrimieraOf(g.S, 2);
    showPrimieraCards(d, 1, p1);
    showPrimieraCards(d, 5, p2);
    awardGreater(points, p1.Total, p2.Total);
    d.Label2.caption = "Punti=" + std::to_string(p1.Total);
    d.Label1.caption = "Punti=" + std::to_string(p2.Total);
}

void recordHand(Game& g, const SidePoints& points) {
    GameState& s = g.S;
    ScoreDialogModel& d = g.BtnBottomDlg;
    s.MatchPoints[1] += points[1];
    s.MatchPoints[2] += points[2];
    d.Label13.caption = std::to_string(points[1]);
    d.Label15.caption = std::to_string(points[2]);
    d.Label14.caption = std::to_string(s.MatchPoints[1]);
    d.Label16.caption = std::to_string(s.MatchPoints[2]);
    ++s.HandsPlayed;
    for (int side = 1; side <= 2; ++side) {
        // Sized from HandsPlayed rather than appended, so the entry lands at its hand's index even if
        // the history was left out of step with the count.
        s.HandHistory[side].resize(s.HandsPlayed + 1);
        s.HandHistory[side][s.HandsPlayed] = points[side];
    }
}

} // namespace

int CapturedCount(const GameState& s, int side, int firstCard, int lastCard) {
    int n = 0;
    for (int c = firstCard; c <= lastCard; ++c) n += s.Captured[side][c];
    return n;
}

void ScoreHand(Game& g) {
    const int language = g.S.Language;
    g.BtnBottomDlg.Label8.caption = Text(TextPunteggio, language);
    g.BtnBottomDlg.Label7.caption = Text(TextUltimaManoTotale, language);

    SidePoints points{};
    scoreCards(g, points);
    showCoins(g);
    scoreCoins(g, points);
    scoreSevenOfCoins(g, points);
    scoreSweeps(g, points);
    scorePrimiera(g, points);
    recordHand(g, points);
}

} // namespace ventora
