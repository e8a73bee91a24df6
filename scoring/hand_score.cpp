#include "scoring/hand_score.h"

#include "game/text_table.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

namespace ventora {

void GiveRestToLastTaker(Game& g) {
    GiveRestToLastTaker(g.S);
    // The table's cards lie within slots 1..TableCount.
    for (int slot = 1; slot <= g.S.TableCount; ++slot)
        if (g.S.TableCards[slot] != 0) g.Form1.TableSlots[slot]->hide();
}

namespace {

// caption = prefix followed by n. The prefix is most often there already from the last hand, so only the
// digits are written, in the caption's own storage: after the first hand no caption allocates again.
void setCaption(std::string& caption, std::string_view prefix, int n) {
    char digits[16];
    const char* const end = std::to_chars(digits, std::end(digits), n).ptr;
    if (!caption.starts_with(prefix)) caption.assign(prefix);
    caption.resize(prefix.size() + static_cast<std::size_t>(end - digits));
    std::copy(static_cast<const char*>(digits), end, caption.data() + prefix.size());
}

// A fixed text, written only when it differs (the language changed).
void setText(std::string& caption, const std::string& text) {
    if (caption != text) caption = text;
}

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
    if (rules.KingOfCoins) setCaption(line.caption, "Re bello = ", h.KingOfCoinsPoint[side]);
    if (rules.Napola) {
        std::string napola;
        setCaption(napola, rules.KingOfCoins ? "     Napola = " : "Napola = ", h.NapolaPoints[side]);
        line.caption += napola;
    }
}

} // namespace

void ShowHandScore(ScoreDialogModel& d, const HandScore& h, int language, const Rules& rules) {
    setText(d.Label8.caption, Text(TextPunteggio, language));
    setText(d.Label7.caption, Text(TextUltimaManoTotale, language));
    setCaption(d.Label5.caption, Text(TextCarteLoro, language), h.Cards[1]);
    setCaption(d.Label6.caption, Text(TextCarteNostre, language), h.Cards[2]);
    showCoins(d, h);
    d.Bevel6.visible = h.SevenOfCoinsSide == 1;
    d.Bevel7.visible = h.SevenOfCoinsSide == 2;
    setCaption(d.Label11.caption, "Scope loro     = ", h.Sweeps[1]);
    setCaption(d.Label12.caption, "Scope nostre = ", h.Sweeps[2]);
    showPrimieraCards(d, 1, h.PrimieraOf[1]);
    showPrimieraCards(d, 5, h.PrimieraOf[2]);
    setCaption(d.Label2.caption, "Punti=", h.PrimieraOf[1].Total);
    setCaption(d.Label1.caption, "Punti=", h.PrimieraOf[2].Total);
    setCaption(d.Label13.caption, "", h.Points[1]);
    setCaption(d.Label15.caption, "", h.Points[2]);
    setCaption(d.Label14.caption, "", h.Totals[1]);
    setCaption(d.Label16.caption, "", h.Totals[2]);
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
