#include "play/turns.h"

#include "game/text_table.h"
#include "play/computer_turn.h"
#include "play/execute_play.h"
#include "play/human_move.h"
#include "play/match_start.h"
#include "rules/capture_options.h"
#include "rules/plays.h"

namespace ventora {

void SetDealCaptions(Game& g) {
    const int l = g.Language;
    MainWindowModel& w = g.Form1;
    // Only these lines write these captions, and only in the language of the deal: once they are in it,
    // there is nothing to write.
    if (w.DealCaptionsLanguage == l) return;
    w.DealCaptionsLanguage = l;
    w.Label1.caption = Text(TextUltimaPresa, l);
    w.BConta_Punti.caption = Text(TextPunti, l);
    w.Ultima.caption = Text(TextUltimaMano, l);
    w.Inizio_Gioco.caption = Text(TextInizioGioco, l);
    w.Label4.caption = Text(TextSelezionaCarta, l);
}

namespace {

void disableHumanCards(Game& g) {
    // The human's cards are these whatever the number of players; past three only in a hand dealt whole.
    MainWindowModel& w = g.Form1;
    for (Control* c : {&w.Image19, &w.Image20, &w.Image21}) c->enabled = false;
    if (g.S.CardsPerDeal > 3)
        for (Control& c : w.ExtraHumanHand) c.enabled = false;
}

void startTurn(Game& g) {
    const int p = g.S.PlayerOrder[g.S.TurnPos];
    if (p == g.S.HumanPlayer())
        StartHumanTurn(g);
    else
        StartComputerTurn(g, p);
}

// Completes the computer player's move on screen, if one is waiting for OK.
void completeComputerMove(Game& g) {
    const int p = PlayerToMove(g.S);
    if (p != 0 && p != g.S.HumanPlayer()) FinishPlay(g, p);
}

} // namespace

void StartDeal(Game& g) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    SetDealCaptions(g);
    DealHands(s);
    // The hands' pictures are bound again only when the number of players changed. No pointing hand
    // shows: the deal before hid its last one (AdvanceTurn), a scored hand and a match's start all.
    if (w.HandImagesPlayers != s.NumPlayers) [[unlikely]]
        BindHandImages(w, s.NumPlayers);
    for (int p = 1; p <= s.NumPlayers; ++p) {
        const bool human = p == s.HumanPlayer();
        auto& images = w.HandImages[p];
        const auto show = [&](int pos) { images[pos]->showPicture(human ? s.Hands[p][pos] : CardBack); };
        // Three positions unrolled, every deal's; the rest only in a hand dealt whole.
        show(1), show(2), show(3);
        for (int pos = 4; pos <= s.CardsPerDeal; ++pos) show(pos);
    }
    // A hand dealt whole has no last deal to announce.
    if (s.DealNo == s.DealsPerHand - 1 && s.DealsPerHand > 1)
        w.Ultima.show();
    else
        w.Ultima.hide();
    // His turn enables the cards he was dealt; another's leaves them all disabled.
    if (s.PlayerOrder[s.TurnPos] == s.HumanPlayer()) {
        StartHumanTurn(g);
    } else {
        disableHumanCards(g);
        w.BitBtn1.hide();
        StartComputerTurn(g, s.PlayerOrder[s.TurnPos]);
    }
}

void AdvanceTurn(Game& g, int played) {
    GameState& s = g.S;
    MainWindowModel& w = g.Form1;
    const NextStep next = AdvanceTurnState(s);
    // The human's cards take clicks only in his own turn, and only the computer seat to move has its
    // pointing hand shown: what the turn just played showed is all there is to take back. His prompt
    // (Label4) went with his first click.
    const bool humanPlayed = played == s.HumanPlayer();
    if (humanPlayed) disableHumanCards(g);
    switch (next) {
    case NextStep::Turn:
        if (!humanPlayed) w.TurnIndicators[played]->hide();
        startTurn(g);
        break;
    case NextStep::Deal:
        if (!humanPlayed) w.TurnIndicators[played]->hide();
        StartDeal(g);
        break;
    case NextStep::HandOver:
        w.BitBtn2.hide();
        w.Ultima.hide();
        w.BConta_Punti.show();
        g.Reasoning.EndHand();
        break;
    }
}

void BitBtn2Click(Game& g) {
    if (g.Form1.BitBtn2.clickable()) completeComputerMove(g);
}

void SpeedButton1Click(Game& g) {
    if (g.Form1.SpeedButton1.clickable()) completeComputerMove(g);
}

void SpeedButton2Click(Game& g) {
    if (g.Form1.SpeedButton2.clickable()) completeComputerMove(g);
}

void SpeedButton3Click(Game& g) {
    if (g.Form1.SpeedButton3.clickable()) completeComputerMove(g);
}

void Inizio_GiocoClick(Game& g) {
    if (!g.Form1.Inizio_Gioco.clickable()) return;
    StartHand(g);
    StartDeal(g);
}

} // namespace ventora
