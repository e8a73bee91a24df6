#pragma once

#include "game/control.h"
#include "game/game_state.h"

#include <array>
#include <string>
#include <vector>

namespace ventora {

// The last capture as values, which the last-capture panel (Label2) shows as a sum, "7 = 3 + 4": the
// window writes the text when it paints, so that a play costs no text.
struct CaptureSum {
    int Played = 0;                         // the value of the card played
    int Count = 0;                          // how many table cards it took
    std::array<int, MaxTakenCards> Taken{}; // their values, in the order of their slots
};

// The sum as the panel shows it: "7 = 3 + 4" for one to three cards, "10=1+2+3+4" for four.
void CaptureText(std::string& text, int playedValue, const int* takenValues, int count);
std::string CaptureText(const CaptureSum& sum);

// The main window as the game sees it: one Control per control of the layout that the game touches,
// named as the layout names it, the menu items, the two colours, and the control arrays through which
// the game addresses controls by number. Slots past the ten on the cloth have controls of their own.
// The arrays point into the object itself, so it is neither copied nor moved.
struct MainWindowModel {
    MainWindowModel();
    MainWindowModel(const MainWindowModel&) = delete;
    MainWindowModel& operator=(const MainWindowModel&) = delete;

    Control Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11, Image12,
        Image13, Image14, Image15, Image16, Image17, Image18, Image19, Image20, Image21, Image22, Image23,
        Image24, Image25, Image26, Image27, Image28, Image29, Image30, Image31, Image32, Image33, Image34;
    Control Bevel1, Bevel2, Bevel3, Bevel4, Bevel5, Bevel6, Bevel7, Bevel8, Bevel9, Bevel10, Bevel11, Bevel12,
        Bevel13, Bevel14;
    Control Label1, Label2, Label4, Label5, Label6, Ultima;
    Control BitBtn1, BitBtn2, Inizio_Gioco, BConta_Punti;
    Control SpeedButton1, SpeedButton2, SpeedButton3;
    // Table slots and their frames 11..MaxTableSlots, beyond the ten of the layout.
    std::array<Control, MaxTableSlots - TableSlotsOnCloth> ExtraSlots, ExtraFrames;
    // Hand positions 4..MaxHandCards of each place at the table, beyond the three of the layout, for a
    // hand dealt whole; and the frames of the human's.
    static constexpr int ExtraHandCards = MaxHandCards - 3;
    std::array<Control, ExtraHandCards> ExtraRightHand, ExtraTopHand, ExtraLeftHand, ExtraHumanHand,
        ExtraHumanFrames;

    MenuItem NuovaPartita1, InterrompiPartita1, Esci1, Interno, Esterno, PuntiPartita1, N11Points1,
        N16Points1, N21Points1, English1, Italiano1, Punti21, NumeroGiocatori1, N2Giocatori1, N4Giocatori1,
        Contents1, Info1;
    // Option > Reasoning..., Hint (during the human's turn only), and Computer player > one item per
    // player the program offers (sized by the game, in the order of its players).
    MenuItem Reasoning1, Hint1;
    std::vector<MenuItem> ComputerPlayerItems;
    // Option > Colour > Original colours: the cloth and the background as they were at start.
    MenuItem ColoriOriginali1;
    // Option > Review Hand... (once a hand with plays of the human is over) and Show Chances (the bar of
    // the human side's chance of winning, off at start).
    MenuItem ReviewHand1, ShowChances1;
    // The computer player and the house rules (Option > House Rules...) are chosen between matches, like
    // the number of players: one lock for all three.
    MenuItem& ComputerPlayer1 = NumeroGiocatori1;
    MenuItem& HouseRules1 = NumeroGiocatori1;

    CaptureSum LastCapture; // shown by Label2
    static constexpr Rgb OriginalClothColour{0, 128, 0}, OriginalBackgroundColour{128, 128, 64};
    Rgb ClothColour = OriginalClothColour; // Shape1
    int DealCaptionsLanguage = 0; // the language the deal's captions were last written in, 0 for none
    Rgb BackgroundColour = OriginalBackgroundColour;

    // The arrays that do not depend on the number of players (TableSlots, TableFrames, HandFrames,
    // SweepMarkers) are bound once, by the constructor.
    OneBased<Control*, MaxTableSlots> TableSlots{};
    OneBased<Control*, MaxTableSlots> TableFrames{};
    OneBased<Control*, MaxHandCards> HandFrames{};
    // The human's cards, Image19..Image21 and his extra positions, whatever the number of players (they
    // are HandImages[NumPlayers] once that is bound for it).
    OneBased<Control*, MaxHandCards> HumanHand{};
    OneBased<OneBased<Control*, 5>, 2> SweepMarkers{};
    OneBased<Control*, 3> TurnIndicators{};
    OneBased<OneBased<Control*, MaxHandCards>, 4> HandImages{};
    int HandImagesPlayers = 0; // the number of players HandImages is bound for

    // The hint's frames, of a look of their own, around the human's card and the table slots it would
    // take: apart from the frames of his own choice, so that the hint never stands for a choice.
    OneBased<Control, MaxHandCards> HintHandFrames{};
    OneBased<Control, MaxTableSlots> HintTableFrames{};
    // Some hint frame may be shown, so hiding them is worth the walk; true at first, as controls start
    // visible.
    bool HintShown = true;
    // The ten slots of the cloth show, empty, as the layout has them, until a table is first laid.
    bool ClothShown = true;

  private:
    void bindFixedArrays();
};

// Hides the hint's frames.
void HideHint(MainWindowModel& w);

// Binds TurnIndicators (by NumPlayers) and hides every table picture, table frame, hand frame, sweep marker
// and turn indicator, and the hint.
void BindTableControls(MainWindowModel& w, int numPlayers);

// Hides what may be left on the table for a new hand: the hint, and the ten slots of the cloth while the
// layout's empty ones show. Every other slot, frame and sweep marker is hidden by then: a play hides the
// slots it emptied and the frames it showed, the scoring the slots whose cards it took and the markers,
// and a match's start (BindTableControls) everything.
void ClearTableForHand(MainWindowModel& w);

// Hides the frames of the human's hand positions 1..cards.
inline void HideHandFrames(MainWindowModel& w, int cards) {
    w.HandFrames[1]->hide(), w.HandFrames[2]->hide(), w.HandFrames[3]->hide();
    for (int i = 4; i <= cards; ++i) w.HandFrames[i]->hide();
}

// Binds HandImages for the number of players.
void BindHandImages(MainWindowModel& w, int numPlayers);

} // namespace ventora
