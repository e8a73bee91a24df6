#pragma once

#include "play/game.h"
#include "rules/end_of_hand.h"

namespace ventora {

// Gives the rest of the table to the last taker (the rules' GiveRestToLastTaker) and hides its pictures.
void GiveRestToLastTaker(Game& g);

// Scores the finished hand (the rules' ScoreHand), tells the listener, and writes the hand-score dialog
// from the score (its figures, whose controls are written when it is drawn: ScoreDialogModel::WriteFigures),
// but does not show it.
HandScore ScoreHand(Game& g);

// Writes the hand-score dialog from a hand's score, in the language given; a window at a shared table
// writes it from the score its server sends.
void ShowHandScore(ScoreDialogModel& d, const HandScore& h, int language, const Rules& rules);

} // namespace ventora
