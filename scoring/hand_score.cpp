#include "scoring/hand_score.h"

#include "game/text_table.h"

#include <string>

namespace ventora {

void GiveRestToLastTaker(Game& g) {
    GiveRestToLastTaker(g.S);
    for (int slot = 1; slot <= MaxTableSlots; ++slot)
        if (g.S.TableCards[slot] != 0) g.Form1.TableSlots[slot]->hide();
}

namespace {

// Each coin appears once, in its rank's column of the row of the side that holds it.
void showCoins(ScoreDialogModel& d, const HandScore& h) {
    for (int i = 1; i <= 20; ++i) {
        d.Image[i].hide();
        d.Image[i].picture = NoPicture;
    }
    for (int k = 1; k <= 10; ++k) {
        if (h.CoinHolder[k] == 1)
            d.Image[k].showPicture(k);
        else if (h.CoinHolder[k] == 2)
            d.Image[10 + k].showPicture(k);
    }
}

// Shows a side's best card of every suit in four primiera pictures, starting at Prim[first]; a suit the
// side does not hold leaves its picture empty.
void showPrimieraCards(ScoreDialogModel& d, int first, const Primiera& p) {
    for (int suit = 1; suit <= 4; ++suit) {
        const Card best = p.Best[suit];
        d.Prim[first + suit - 1].showPicture(best != 0 ? best : NoPicture);
    }
}

} // namespace

void ShowHandScore(ScoreDialogModel& d, const HandScore& h, int language) {
    d.Label8.caption = Text(TextPunteggio, language);
    d.Label7.caption = Text(TextUltimaManoTotale, language);
    d.Label5.caption = Text(TextCarteLoro, language) + std::to_string(h.Cards[1]);
    d.Label6.caption = Text(TextCarteNostre, language) + std::to_string(h.Cards[2]);
    showCoins(d, h);
    d.Bevel6.visible = h.SevenOfCoinsSide == 1;
    d.Bevel7.visible = h.SevenOfCoinsSide == 2;
    d.Label11.caption = "Scope loro     = " + std::to_string(h.Sweeps[1]);
    d.Label12.caption = "Scope nostre = " + std::to_string(h.Sweeps[2]);
    showPrimieraCards(d, 1, h.PrimieraOf[1]);
    showPrimieraCards(d, 5, h.PrimieraOf[2]);
    d.Label2.caption = "Punti=" + std::to_string(h.PrimieraOf[1].Total);
    d.Label1.caption = "Punti=" + std::to_string(h.PrimieraOf[2].Total);
    d.Label13.caption = std::to_string(h.Points[1]);
    d.Label15.caption = std::to_string(h.Points[2]);
    d.Label14.caption = std::to_string(h.Totals[1]);
    d.Label16.caption = std::to_string(h.Totals[2]);
}

HandScore ScoreHand(Game& g) {
    const HandScore h = ScoreHand(g.S);
    if (g.listener) g.listener->onHandScored(h);
    ShowHandScore(g.BtnBottomDlg, h, g.S.Language);
    return h;
}

} // namespace ventora
