#pragma once

#include "play/game.h"
#include "rules/end_of_hand.h"

namespace ventora {

// The score button at the end of a hand: gives the rest of the table away, scores the hand and shows the
// score dialog, clears what the main window still shows of the hand, decides the match and asks the
// human whether to go on. No ends the program after the farewell; otherwise the window is left ready for
// the next hand (Inizio_Gioco) or, after a decided match, for a new one from the menu. Does nothing
// unless the score button is on screen and enabled.
void BConta_PuntiClick(Game& g);

} // namespace ventora
