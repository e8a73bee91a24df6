#include "scoring/score_history.h"

#include "game/text_table.h"

#include <algorithm>
#include <random>
#include <string>

namespace ventora {

namespace {

// numerator / denominator (numerator at least 0, denominator positive) to the nearest integer, a half going
// to the even one.
int roundHalfEven(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    const int twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 == 1))
        return quotient + 1;
    return quotient;
}

void addRow(ScoreHistoryModel& w, HistoryRow row) {
    w.Rows.push_back(std::move(row));
    w.LastRow = static_cast<int>(w.Rows.size()) - 1;
}

void clearRows(ScoreHistoryModel& w) {
    w.Rows.clear();
    // The row it named is gone.
    w.LastRow = -1;
}

void listHands(Game& g) {
    const GameState& s = g.S;
    ScoreHistoryModel& w = g.PunteggioF;
    // Never read past the entries the history holds, should it lag behind the count.
    const int hands = std::min({s.HandsPlayed, static_cast<int>(s.HandHistory[1].size()) - 1,
                                static_cast<int>(s.HandHistory[2].size()) - 1});
    int total1 = 0, total2 = 0;
    for (int i = 1; i <= hands; ++i) {
        const int noi = s.HandHistory[2][i], loro = s.HandHistory[1][i];
        addRow(w, {std::to_string(i), {std::to_string(noi), std::to_string(loro)}});
        total2 += noi;
        total1 += loro;
    }
    addRow(w, {});
    addRow(w, {"Tot.", {std::to_string(total2), std::to_string(total1)}});
}

} // namespace

void FormCreate(ScoreHistoryModel& w) {
    const int width = std::max(0, w.ListWidth - 5);
    w.ColumnWidths[1] = roundHalfEven(width, 4);
    w.ColumnWidths[2] = roundHalfEven(3 * width, 8);
    w.ColumnWidths[3] = w.ColumnWidths[2];
}

void FormActivate(Game& g) {
    ScoreHistoryModel& w = g.PunteggioF;
    w.StatusPanel1 = Text(TextPunteggioDaRaggiungere, g.Language);
    w.StatusPanel2 = std::to_string(g.S.PointsToWin);
    w.Carta.showPicture(std::uniform_int_distribution<int>(1, CardsInDeck)(w.CardRandom));
    // Built afresh at every opening, so an opening without a closing in between cannot list a row twice.
    clearRows(w);
    if (g.S.HandsPlayed == 0) return;
    listHands(g);
}

void FormDeactivate(Game& g) {
    if (g.S.HandsPlayed > 0) clearRows(g.PunteggioF);
}

void Punti21Click(Game& g) {
    if (!g.Form1.Punti21.enabled) return;
    FormActivate(g);
    g.person.showScoreHistory();
    FormDeactivate(g);
}

} // namespace ventora
