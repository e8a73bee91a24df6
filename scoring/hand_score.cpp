#include "scoring/hand_score.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace ventora {

void GiveRestToLastTaker(Game& g) {
    GiveRestToLastTaker(g.S);
    // Eight slots are read at a time and an empty eight passed over: at the end of a hand most of the
    // forty are empty.
    static_assert(sizeof(Card) == 1 && MaxTableSlots % 8 == 0);
    for (int first = 1; first <= MaxTableSlots; first += 8) {
        std::uint64_t word;
        std::memcpy(&word, &g.S.TableCards[static_cast<std::size_t>(first)], sizeof word);
        if (word == 0) continue;
        for (int slot = first; slot < first + 8; ++slot)
            if (g.S.TableCards[slot] != 0) g.Form1.TableSlots[slot]->hide();
    }
}

namespace {

// Each coin appears once, in its rank's column of the row of the side that holds it.
void showCoins(ScoreDialogModel& d, const HandScore& h) {
    const auto place = [](Control& c, bool held, int k) {
        c.visible = held;
        c.picture = held ? k : NoPicture;
    };
    for (int k = 1; k <= 10; ++k) {
        place(d.Image[k], h.CoinHolder[k] == 1, k);
        place(d.Image[10 + k], h.CoinHolder[k] == 2, k);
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

// A side's line of the house rules that count: "Re bello = 1", "Napola = 4", or both.
void setHouseRulesLine(Control& line, const HandScore& h, int side, const Rules& rules) {
    line.visible = rules.KingOfCoins || rules.Napola;
    line.caption.clear();
    if (rules.KingOfCoins) line.caption = "Re bello = " + std::to_string(h.KingOfCoinsPoint[side]);
    if (rules.Napola)
        line.caption +=
            (rules.KingOfCoins ? "     Napola = " : "Napola = ") + std::to_string(h.NapolaPoints[side]);
}

} // namespace

void ShowHandScore(ScoreDialogModel& d, const HandScore& h, int language, const Rules& rules) {
    ScoreFigures f;
    f.Language = language;
    for (int side = 1; side <= 2; ++side) {
        f.Cards[side] = h.Cards[side];
        f.Sweeps[side] = h.Sweeps[side];
        f.Primiera[side] = h.PrimieraOf[side].Total;
        f.Points[side] = h.Points[side];
        f.Totals[side] = h.Totals[side];
    }
    d.SetFigures(f);
    showCoins(d, h);
    d.Bevel6.visible = h.SevenOfCoinsSide == 1;
    d.Bevel7.visible = h.SevenOfCoinsSide == 2;
    showPrimieraCards(d, 1, h.PrimieraOf[1]);
    showPrimieraCards(d, 5, h.PrimieraOf[2]);
    // The house rules' lines are written here: with the rules off they are hidden and empty.
    setHouseRulesLine(d.Label18, h, 1, rules);
    setHouseRulesLine(d.Label19, h, 2, rules);
}

HandScore ScoreHand(Game& g) {
    const HandScore h = ScoreHand(g.S);
    if (g.listener) g.listener->onHandScored(h);
    ShowHandScore(g.BtnBottomDlg, h, g.Language, g.S.HouseRules);
    return h;
}

} // namespace ventora
