#pragma once

#include "play/game.h"

namespace ventora {

// Starts the human's turn: lists his captures and lets him click his cards.
void StartHumanTurn(Game& g);

// A click on the human's card at hand position b (Image19, Image20, Image21 for 1, 2, 3, then the extra
// positions of a hand dealt whole): selects it and, if it can capture, frames its next capture, cycling
// through them on repeated clicks.
void HandCardClick(Game& g, int b);
void Image19Click(Game& g);
void Image20Click(Game& g);
void Image21Click(Game& g);

// Frames capture option k if it is one of hand position b's in the turn's list and returns k, else 0.
int ShowOption(Game& g, int k, int b);

// The OK button of the human's move: plays the framed capture, or lays the selected card down.
void BitBtn1Click(Game& g);

// HandCardClick and BitBtn1Click for a caller that already holds PlayerToMove of the state as it is
// (the simulator asks once a turn, not once a click): the same checks, with that answer.
void SelectHandCard(Game& g, int b, int toMove);
void ConfirmHumanMove(Game& g, int toMove);

} // namespace ventora
