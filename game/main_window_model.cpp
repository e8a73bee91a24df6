/*
 * Sets up the main window's screen model and points its numbered arrays at the individual
 * controls. The constructor sets visibility and captions, then binds the arrays that never change,
 * then those that depend on the number of players. Later calls rebind for another number of
 * players or clear the table. HintShown, ClothShown and HandImagesPlayers record what is already
 * done, so repeated calls can skip the work.
 */
#include "game/main_window_model.h"

namespace ventora {

void CaptureText(std::string& text, int playedValue, const int* takenValues, int count) {
    // Written into a buffer and assigned once, so the caption keeps its storage from play to play.
    // Four cards and more are written without spaces, so that the longest sums fit the panel.
    const bool tight = count >= 4;
    // Tight text needs three characters for "10=" and at most three per card. The spaced form
    // peaks at three cards: 5 for "10 = ", 6 for the values and 6 for two " + ", which is 17, or 8
    // + 3 * 3. The caller must keep count within MaxTakenCards.
    char buffer[8 + 3 * MaxTakenCards];
    char* out = buffer;
    auto put = [&out](const char* piece) {
        while (*piece) *out++ = *piece++;
    };
    auto putValue = [&out](int value) { // a card value, 1..10
        // 10 gives '1' here and then '0' from the remainder; 7 gives only '7'.
        if (value >= 10) *out++ = '1';
        *out++ = static_cast<char>('0' + value % 10);
    };
    putValue(playedValue);
    put(tight ? "=" : " = ");
    for (int i = 0; i < count; ++i) {
        if (i > 0) put(tight ? "+" : " + ");
        putValue(takenValues[i]);
    }
    // The end pointer sets the length, so the buffer needs no terminating zero.
    text.assign(buffer, out);
}

std::string CaptureText(const CaptureSum& sum) {
    std::string text;
    CaptureText(text, sum.Played, sum.Taken.data(), sum.Count);
    return text;
}

MainWindowModel::MainWindowModel() {
    for (Control* c :
         {&Bevel1,       &Bevel2,       &Bevel3,       &Bevel4,      &Bevel5,  &Bevel6,  &Bevel7,
          &Bevel8,       &Bevel9,       &Bevel10,      &Bevel11,     &Bevel12, &Bevel13, &Bevel14,
          &Label1,       &Label2,       &Label4,       &Ultima,      &BitBtn1, &BitBtn2, &Inizio_Gioco,
          &BConta_Punti, &SpeedButton1, &SpeedButton2, &SpeedButton3})
        c->hide();
    // Disabled as well as hidden: show() changes only visibility, so these stay unclickable when
    // they appear.
    for (Control* c : {&Image23, &Image24, &Image25, &Image26, &Image27, &Image28, &Image29, &Image30,
                       &Image31, &Image32, &Image33, &Image34}) {
        c->hide();
        c->enabled = false;
    }
    // The human's cards take clicks only during his turn; before the first deal they hold nothing.
    for (Control* c : {&Image19, &Image20, &Image21}) c->enabled = false;
    for (Control& c : ExtraSlots) c.hide();
    for (Control& c : ExtraFrames) c.hide();
    // Positions past three hold a card only in a hand dealt whole.
    for (auto* extra : {&ExtraRightHand, &ExtraTopHand, &ExtraLeftHand, &ExtraHumanHand, &ExtraHumanFrames})
        for (Control& c : *extra) c.hide();
    for (Control& c : ExtraHumanHand) c.enabled = false;
    Hint1.enabled = false;
    ReviewHand1.enabled = false;

    Label1.caption = "Ultima Presa";
    Label4.caption = "Seleziona Carta";
    // Replaces the whole control, which is why Label5 and Label6 are absent from the hiding list
    // above.
    Label5 = hiddenControl(" Loro             Noi");
    Label6 = hiddenControl("Noi");
    Ultima.caption = "Ultima mano";
    Inizio_Gioco.caption = "Inizio Gioco";
    BConta_Punti.caption = "Punti...";
    BitBtn1.caption = "OK";
    BitBtn2.caption = "OK";

    InterrompiPartita1.enabled = false;
    N11Points1.checked = true;
    Italiano1.checked = true;
    N2Giocatori1.checked = true;

    // Must come before BindTableControls, which dereferences the slot, frame and marker pointers
    // set here.
    bindFixedArrays();
    BindTableControls(*this, 2);
    BindHandImages(*this, 2);
    // The layout shows the ten slots of the cloth, empty, until the first hand is laid.
    for (int slot = 1; slot <= TableSlotsOnCloth; ++slot) TableSlots[slot]->show();
    // BindTableControls has just cleared this flag; without setting it again, ClearTableForHand
    // would leave the ten empty slots showing.
    ClothShown = true;
}

void MainWindowModel::bindFixedArrays() {
    Control* slots[] = {&Image1, &Image2, &Image3, &Image4, &Image5,
                        &Image6, &Image7, &Image8, &Image9, &Image22};
    Control* frames[] = {&Bevel2, &Bevel3, &Bevel4, &Bevel5,  &Bevel6,
                         &Bevel7, &Bevel8, &Bevel9, &Bevel10, &Bevel11};
    // Slots 1..10 use the layout's controls, the tenth being Image22; slot 11 maps to
    // ExtraSlots[0] and slot 40 to ExtraSlots[29].
    for (int k = 1; k <= MaxTableSlots; ++k) {
        TableSlots[k] = k <= TableSlotsOnCloth ? slots[k - 1] : &ExtraSlots[k - TableSlotsOnCloth - 1];
        TableFrames[k] = k <= TableSlotsOnCloth ? frames[k - 1] : &ExtraFrames[k - TableSlotsOnCloth - 1];
    }
    // The assignment nulls every entry after the third, so the loop filling positions 4 and up has
    // to follow it.
    HandFrames = {nullptr, &Bevel12, &Bevel13, &Bevel14};
    for (int i = 4; i <= MaxHandCards; ++i) HandFrames[i] = &ExtraHumanFrames[i - 4];
    HumanHand = {nullptr, &Image19, &Image20, &Image21};
    for (int i = 4; i <= MaxHandCards; ++i) HumanHand[i] = &ExtraHumanHand[i - 4];
    SweepMarkers[1] = {nullptr, &Image25, &Image26, &Image27, &Image28, &Image29};
    SweepMarkers[2] = {nullptr, &Image30, &Image31, &Image32, &Image33, &Image34};
}

void BindTableControls(MainWindowModel& w, int numPlayers) {
    // Both orders hold the same three buttons, so the hiding loop below also clears one shown
    // under the previous binding.
    if (numPlayers == 4)
        w.TurnIndicators = {nullptr, &w.SpeedButton3, &w.SpeedButton1, &w.SpeedButton2};
    else
        w.TurnIndicators = {nullptr, &w.SpeedButton1, &w.SpeedButton3, &w.SpeedButton2};

    for (int k = 1; k <= MaxTableSlots; ++k) {
        w.TableSlots[k]->hide();
        w.TableFrames[k]->hide();
    }
    w.ClothShown = false;
    for (int i = 1; i <= 3; ++i) w.TurnIndicators[i]->hide();
    for (int i = 1; i <= MaxHandCards; ++i) w.HandFrames[i]->hide();
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 5; ++i) w.SweepMarkers[side][i]->hide();
    HideHint(w);
}

void ClearTableForHand(MainWindowModel& w) {
    if (w.ClothShown) {
        w.ClothShown = false;
        for (int k = 1; k <= TableSlotsOnCloth; ++k) w.TableSlots[k]->hide();
    }
    HideHint(w);
}

void HideHint(MainWindowModel& w) {
    // Code that shows a hint frame must set HintShown, or this returns early and the frame stays
    // on screen.
    if (!w.HintShown) return;
    w.HintShown = false;
    for (Control& c : w.HintHandFrames) c.hide();
    for (Control& c : w.HintTableFrames) c.hide();
}

void BindHandImages(MainWindowModel& w, int numPlayers) {
    using Extra = std::array<Control, MainWindowModel::ExtraHandCards>;
    // Position p's first three cards come from the layout and the rest from its extra controls:
    // position 4 is more[0], position 10 is more[6].
    const auto bind = [&](int p, std::array<Control*, 3> first, Extra& more) {
        for (int i = 1; i <= 3; ++i) w.HandImages[p][i] = first[i - 1];
        for (int i = 4; i <= MaxHandCards; ++i) w.HandImages[p][i] = &more[i - 4];
    };
    // Every deal asks; the controls change only with the number of players.
    if (w.HandImagesPlayers == numPlayers) return;
    // The field starts at 0, so the constructor's call does bind.
    w.HandImagesPlayers = numPlayers;
    if (numPlayers == 4) {
        bind(1, {&w.Image10, &w.Image11, &w.Image12}, w.ExtraRightHand);
        bind(2, {&w.Image13, &w.Image14, &w.Image15}, w.ExtraTopHand);
        bind(3, {&w.Image16, &w.Image17, &w.Image18}, w.ExtraLeftHand);
        // The human's cards sit at index numPlayers in both branches: 4 here, 2 below.
        bind(4, {&w.Image19, &w.Image20, &w.Image21}, w.ExtraHumanHand);
    } else {
        bind(1, {&w.Image13, &w.Image14, &w.Image15}, w.ExtraTopHand);
        bind(2, {&w.Image19, &w.Image20, &w.Image21}, w.ExtraHumanHand);
        // Drops pointers left from four players; otherwise entry 4 would still alias the human's
        // cards, now at entry 2. Both entries are null with two players.
        w.HandImages[3] = {};
        w.HandImages[4] = {};
    }
}

} // namespace ventora
