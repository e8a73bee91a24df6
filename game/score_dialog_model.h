#pragma once

#include "game/control.h"
#include "game/game_state.h"
#include "game/language.h"

namespace ventora {

// What the dialog shows of a scored hand, for side 1 and side 2, and the language of its words: the
// numbers of its captions, the side that took each coin and the seven of coins, each side's primiera
// cards (0 for a suit it does not hold), and the house rules' lines when the match counts them.
struct ScoreFigures {
    int Language = Italian;
    OneBased<int, 2> Cards{}, Sweeps{}, Primiera{}, Points{}, Totals{};
    OneBased<int, 10> CoinHolder{};
    int SevenOfCoinsSide = 0;
    OneBased<OneBased<Card, 4>, 2> PrimieraBest{};
    bool KingOfCoins = false, Napola = false;
    OneBased<int, 2> KingOfCoinsPoint{}, NapolaPoints{};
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

    // The figures of the hand to show, for the scoring to fill in. The controls that show them (the
    // captions of the card counts, the sweeps, the primiera totals, the score table and its heads, the
    // coin and primiera pictures, the seven of coins' frames, the house rules' lines) are written from
    // them by WriteFigures, which whatever draws or reads those controls calls first: a hand scored where
    // nobody looks writes only its numbers.
    ScoreFigures& FiguresDue() {
        figuresDue_ = true;
        return figures_;
    }
    // Writes the controls of the figures last filled in, once; nothing if they are written already.
    void WriteFigures();

  private:
    ScoreFigures figures_;
    bool figuresDue_ = false;
};

} // namespace ventora
