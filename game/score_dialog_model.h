#pragma once

#include "game/control.h"
#include "game/game_state.h"
#include "game/language.h"

namespace ventora {

// The numbers of a scored hand that the dialog's captions show, for side 1 and side 2, and the language
// of their words.
struct ScoreFigures {
    int Language = Italian;
    OneBased<int, 2> Cards{}, Sweeps{}, Primiera{}, Points{}, Totals{};
};

// The hand-score dialog (BtnBottomDlg) as the scoring fills it: the labels it writes, the eight primiera
// pictures Prim[1..8], the twenty coin pictures Image[1..20] and the two frames around the seven of
// coins. The fixed captions of the layout are here too, with the frames of its boxes and its OK button,
// so that the window draws every control from one place.
struct ScoreDialogModel {
    ScoreDialogModel();

    Control Primiera_Loro, Primiera_Nostra;
    Control Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12,
        Label13, Label14, Label15, Label16, Label17;
    // The house rules' lines of each side (re bello, napola), beside its coins; shown only when the match's
    // house rules count one of them.
    Control Label18, Label19;
    OneBased<Control, 8> Prim{};
    OneBased<Control, 20> Image{};
    Control Bevel6, Bevel7;
    Control Bevel1, Bevel2, Bevel3, Bevel4,
        Bevel5; // the boxes: primiera, coins, card counts, score table, sweeps
    Control OKBtn;
    Control ReviewBtn; // opens the review of the hand; shown only where reviews are kept

    // The figures of the hand to show. Their captions (the card counts, the sweeps, the primiera totals,
    // the score table and its heads) are written from them by WriteCaptions, which whatever draws or reads
    // those captions calls first: a hand scored where nobody looks writes no text.
    void SetFigures(const ScoreFigures& figures) {
        figures_ = figures;
        captionsDue_ = true;
    }
    // Writes the captions of the figures last set, once; nothing if they are written already.
    void WriteCaptions();

  private:
    ScoreFigures figures_;
    bool captionsDue_ = false;
};

} // namespace ventora
