#pragma once

#include "play/game.h"

namespace ventora {

// Sizes the score history's three columns once, when the window is created: of the list's width less 5,
// a quarter for "N." and three eighths each for "Noi" and "Loro", rounded to the nearest pixel with
// halves going to the even neighbour.
void FormCreate(ScoreHistoryModel& w);

// Fills the score history each time it opens: the target in the status bar, a random card face, and one
// row per hand played ("Noi" before "Loro"), an empty row and the totals. The list stays empty before the
// first hand of a match has been scored. The card comes from the window's own generator, never from
// the deck's.
void FormActivate(Game& g);

// Empties the list when the window closes; the next opening builds it again from the match state.
void FormDeactivate(Game& g);

// Options > Game score: opens the score history modally.
void Punti21Click(Game& g);

} // namespace ventora
