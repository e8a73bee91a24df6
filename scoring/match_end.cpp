#include "scoring/match_end.h"

#include "game/text_table.h"
#include "scoring/hand_score.h"

namespace ventora {

void DecideMatch(GameState& s) {
    const bool side1Reached = s.MatchPoints[1] >= s.PointsToWin;
    const bool side2Reached = s.MatchPoints[2] >= s.PointsToWin;
    if (side1Reached && side2Reached) {
        s.MatchResult = s.MatchPoints[1] == s.MatchPoints[2]  ? 3
                        : s.MatchPoints[1] > s.MatchPoints[2] ? 1
                                                              : 2;
        return;
    }
    if (s.MatchResult == 0 && side2Reached) s.MatchResult = 2;
    if (s.MatchResult == 0 && side1Reached) s.MatchResult = 1;
}

namespace {

void clearHandFromMainWindow(MainWindowModel& w) {
    for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2, &w.Label5, &w.Label6, &w.Image23, &w.Image24})
        c->hide();
    for (int i = 1; i <= 3; ++i) w.TurnIndicators[i]->hide();
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 5; ++i) w.SweepMarkers[side][i]->hide();
}

// The question for a match result, or 0 while the match goes on.
int questionFor(int matchResult) {
    switch (matchResult) {
    case 1:
        return TextHaiPerso;
    case 2:
        return TextHaiVinto;
    case 3:
        return TextParita;
    default:
        return 0;
    }
}

void askToGoOn(Game& g) {
    const int question = questionFor(g.S.MatchResult);
    if (question == 0) return;
    // Esc answers No; the close box lets the match go on like Yes.
    if (g.person.ask(Text(question, g.S.Language)) == Answer::No) g.S.QuitRequested = true;
}

void readyForWhatFollows(Game& g) {
    MainWindowModel& w = g.Form1;
    if (g.S.MatchResult == 1 || g.S.MatchResult == 2) {
        w.InterrompiPartita1.enabled = false;
        w.NuovaPartita1.enabled = true;
        w.PuntiPartita1.enabled = true;
        w.NumeroGiocatori1.enabled = true;
    } else {
        w.Inizio_Gioco.show();
    }
    w.Punti21.enabled = true;
}

} // namespace

void BConta_PuntiClick(Game& g) {
    if (!g.Form1.BConta_Punti.clickable()) return;
    GiveRestToLastTaker(g);
    g.Form1.BConta_Punti.hide();
    g.Form1.Inizio_Gioco.hide();
    ScoreHand(g);
    g.person.showScoreDialog();
    clearHandFromMainWindow(g.Form1);
    DecideMatch(g.S);
    askToGoOn(g);
    if (g.S.QuitRequested) {
        g.person.message(Text(TextGrazie, g.S.Language));
        // The window closes once this handler returns, so the rest of it still runs.
        g.person.closeMainWindow();
    }
    readyForWhatFollows(g);
}

} // namespace ventora
