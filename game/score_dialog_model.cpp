#include "game/score_dialog_model.h"

#include "game/text_table.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

namespace ventora {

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
void showCoins(ScoreDialogModel& d, const ScoreFigures& f) {
    const auto place = [](Control& c, bool held, int k) {
        c.visible = held;
        c.picture = held ? k : NoPicture;
    };
    for (int k = 1; k <= 10; ++k) {
        place(d.Image[k], f.CoinHolder[k] == 1, k);
        place(d.Image[10 + k], f.CoinHolder[k] == 2, k);
    }
}

// Shows a side's best card of every suit in four primiera pictures, starting at Prim[first]; a suit the
// side does not hold leaves its picture empty.
void showPrimieraCards(ScoreDialogModel& d, int first, const OneBased<Card, 4>& best) {
    for (int suit = 1; suit <= 4; ++suit)
        d.Prim[first + suit - 1].showPicture(best[suit] != 0 ? best[suit] : NoPicture);
}

// A side's line of the house rules that count: "Re bello = 1", "Napola = 4", or both.
void setHouseRulesLine(Control& line, const ScoreFigures& f, int side) {
    line.visible = f.KingOfCoins || f.Napola;
    line.caption.clear();
    if (f.KingOfCoins) line.caption = "Re bello = " + std::to_string(f.KingOfCoinsPoint[side]);
    if (f.Napola)
        line.caption +=
            (f.KingOfCoins ? "     Napola = " : "Napola = ") + std::to_string(f.NapolaPoints[side]);
}

} // namespace

void ScoreDialogModel::WriteFigures() {
    if (!figuresDue_) return;
    figuresDue_ = false;
    const ScoreFigures& f = figures_;
    showCoins(*this, f);
    Bevel6.visible = f.SevenOfCoinsSide == 1;
    Bevel7.visible = f.SevenOfCoinsSide == 2;
    showPrimieraCards(*this, 1, f.PrimieraBest[1]);
    showPrimieraCards(*this, 5, f.PrimieraBest[2]);
    // With the house rules off their lines are hidden and empty.
    setHouseRulesLine(Label18, f, 1);
    setHouseRulesLine(Label19, f, 2);
    setText(Label8.caption, Text(TextPunteggio, f.Language));
    setText(Label7.caption, Text(TextUltimaManoTotale, f.Language));
    setCaption(Label5.caption, Text(TextCarteLoro, f.Language), f.Cards[1]);
    setCaption(Label6.caption, Text(TextCarteNostre, f.Language), f.Cards[2]);
    setCaption(Label11.caption, "Scope loro     = ", f.Sweeps[1]);
    setCaption(Label12.caption, "Scope nostre = ", f.Sweeps[2]);
    setCaption(Label2.caption, "Punti=", f.Primiera[1]);
    setCaption(Label1.caption, "Punti=", f.Primiera[2]);
    setCaption(Label13.caption, "", f.Points[1]);
    setCaption(Label15.caption, "", f.Points[2]);
    setCaption(Label14.caption, "", f.Totals[1]);
    setCaption(Label16.caption, "", f.Totals[2]);
}

ScoreDialogModel::ScoreDialogModel() {
    Primiera_Loro.caption = "Primiera";
    Primiera_Nostra.caption = "Noi";
    Label3.caption = "Denari Loro";
    Label4.caption = "Denari Nostre";
    Label7.caption = "Ultima mano     Totale";
    Label8.caption = "PUNTEGGIO";
    Label9.caption = "Loro";
    Label10.caption = "Noi";
    Label17.caption = "Loro";
    OKBtn.caption = "OK";
    ReviewBtn.hide();
    Bevel6.hide();
    Bevel7.hide();
    Label18.hide();
    Label19.hide();
}

} // namespace ventora
