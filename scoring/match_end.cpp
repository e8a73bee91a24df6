#include "scoring/match_end.h"

#include "game/review_texts.h"
#include "game/text_table.h"
#include "rules/playout.h"
#include "scoring/hand_score.h"

namespace ventora {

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
    case MatchWonBySide1:
        return TextHaiPerso;
    case MatchWonBySide2:
        return TextHaiVinto;
    case MatchTied:
        return TextParita;
    default:
        return 0;
    }
}

void askToGoOn(Game& g) {
    const int question = questionFor(g.S.MatchResult);
    if (question == 0) return;
    // Esc answers No; the close box lets the match go on like Yes.
    if (g.person.ask(Text(question, g.Language)) == Answer::No) g.QuitRequested = true;
}

void readyForWhatFollows(Game& g) {
    MainWindowModel& w = g.Form1;
    if (g.S.MatchResult == MatchWonBySide1 || g.S.MatchResult == MatchWonBySide2) {
        w.InterrompiPartita1.enabled = false;
        w.NuovaPartita1.enabled = true;
        w.PuntiPartita1.enabled = true;
        w.NumeroGiocatori1.enabled = true;
    } else {
        w.Inizio_Gioco.show();
    }
    w.Punti21.enabled = true;
}

// The hand is over: its review may be opened from the menu and from the score dialog.
void offerReview(Game& g) {
    const bool any = g.Review.count() > 0;
    g.Form1.ReviewHand1.enabled = any;
    Control& button = g.BtnBottomDlg.ReviewBtn;
    button.caption = ReviewText(ReviewButton, g.Language);
    button.visible = g.KeepReview;
    button.enabled = any;
}

} // namespace

void BConta_PuntiClick(Game& g) {
    if (!g.Form1.BConta_Punti.clickable()) return;
    GiveRestToLastTaker(g);
    g.Form1.BConta_Punti.hide();
    g.Form1.Inizio_Gioco.hide();
    ScoreHand(g);
    offerReview(g);
    g.person.showScoreDialog();
    clearHandFromMainWindow(g.Form1);
    DecideMatch(g.S);
    TellMatchResult(g.S, g.listener);
    askToGoOn(g);
    if (g.QuitRequested) {
        g.person.message(Text(TextGrazie, g.Language));
        // The window closes once this handler returns, so the rest of it still runs.
        g.person.closeMainWindow();
    }
    readyForWhatFollows(g);
}

} // namespace ventora
