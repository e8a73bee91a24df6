#pragma once

#include "play/game.h"

namespace ventora {

// The commands of the main window's menu. Each does nothing when its item (or the item whose submenu
// holds it) is disabled. The score history (Punti21) belongs to the scoring.
void NuovaPartita1Click(Game& g);
void InterrompiPartita1Click(Game& g);
void Esci1Click(Game& g);
void InternoClick(Game& g);
void EsternoClick(Game& g);
// Option > Colour > Original colours: the cloth and the background take their colours of the start.
void ColoriOriginali1Click(Game& g);
void N11Points1Click(Game& g);
void N16Points1Click(Game& g);
void N21Points1Click(Game& g);
void English1Click(Game& g);
void Italiano1Click(Game& g);
void N2Giocatori1Click(Game& g);
void N4Giocatori1Click(Game& g);
// Option > Computer player > the player at index (into Players()): the player of every computer seat,
// and the one the hint asks; chosen between matches, like the number of players.
void ComputerPlayerClick(Game& g, int index);
// Option > House Rules...: the house rules of the next matches, chosen between matches; rules the number
// of players cannot play are refused (and choosing two players drops scopone and scientifico).
void SetHouseRules(Game& g, const Rules& rules);
// Option > Review Hand...: the review of the hand just played; Option > Show Chances: the bar of the
// human side's chance of winning, on or off.
void ReviewHand1Click(Game& g);
void ShowChances1Click(Game& g);
void Contents1Click(Game& g);
void Info1Click(Game& g);

} // namespace ventora
