#pragma once

#include "play/game.h"
#include "rules/plays.h"

namespace ventora {

// Writes the captions of the table's labels and buttons in the language of the texts (Ultima Presa,
// Punti, Ultima mano, Inizio Gioco, Seleziona Carta); nothing when they are in it already.
void SetDealCaptions(Game& g);

// Deals three cards to every player and starts the first turn of the deal.
void StartDeal(Game& g);

// Passes the turn after a play of player played: the next player of the step, the next step, the next
// deal, or, after the last deal, the score button.
void AdvanceTurn(Game& g, int played);

// The OK button after a computer player's move, and the pointing hands 1..3 beside the computer players'
// cards, which do the same: completes the move shown.
void BitBtn2Click(Game& g);
void SpeedButton1Click(Game& g);
void SpeedButton2Click(Game& g);
void SpeedButton3Click(Game& g);

// The Start Hand button between hands.
void Inizio_GiocoClick(Game& g);

} // namespace ventora
