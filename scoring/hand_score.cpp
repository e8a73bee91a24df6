/*
 * Carries the end of a hand from the rules to the window: the overloads on g.S work on the state,
 * and the code here hides table pictures and fills the dialog's figures. BConta_PuntiClick gives
 * the rest away before it scores.
 */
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
    // Slots count from 1: with forty, the blocks start at 1, 9, 17, 25 and 33.
    for (int first = 1; first <= MaxTableSlots; first += 8) {
        std::uint64_t word;
        // Copying the bytes avoids an aliased or misaligned read, and the zero test holds in
        // either byte order.
        std::memcpy(&word, &g.S.TableCards[static_cast<std::size_t>(first)], sizeof word);
        if (word == 0) continue;
        for (int slot = first; slot < first + 8; ++slot)
            if (g.S.TableCards[slot] != 0) g.Form1.TableSlots[slot]->hide();
    }
}

void ShowHandScore(ScoreDialogModel& d, const HandScore& h, int language, const Rules& rules) {
    ScoreFigures& f = d.FiguresDue();
    f.Language = language;
    f.Cards = h.Cards;
    f.Sweeps = h.Sweeps;
    for (int side = 1; side <= 2; ++side) {
        f.Primiera[side] = h.PrimieraOf[side].Total;
        f.PrimieraBest[side] = h.PrimieraOf[side].Best;
    }
    f.Points = h.Points;
    f.Totals = h.Totals;
    f.CoinHolder = h.CoinHolder;
    f.SevenOfCoinsSide = h.SevenOfCoinsSide;
    f.KingOfCoins = rules.KingOfCoins;
    f.Napola = rules.Napola;
    f.KingOfCoinsPoint = h.KingOfCoinsPoint;
    f.NapolaPoints = h.NapolaPoints;
}

HandScore ScoreHand(Game& g) {
    const HandScore h = ScoreHand(g.S);
    // The listener is optional, and hears the score before the dialog's figures change.
    if (g.listener) g.listener->onHandScored(h);
    ShowHandScore(g.BtnBottomDlg, h, g.Language, g.S.HouseRules);
    return h;
}

} // namespace ventora
