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

// Whether the human's cards take clicks, which they do from StartHumanTurn to his OK: a caller that
// plays his turn (the simulator) asks this, as the clicks themselves do, and not whose turn it is.
inline bool HumanCardsTakeClicks(const Game& g) {
    return g.Form1.HumanHand[1]->clickable();
}

} // namespace ventora
