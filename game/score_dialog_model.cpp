#include "game/score_dialog_model.h"

namespace ventora {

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
