#pragma once

#include "game/game.h"

namespace ventora {

// Decides and carries out the move of computer player p, right after FindCaptureOptions(p): one capture,
// or one card laid down. The move stays on screen until OK.
void ComputerMove(Game& g, int p);

// Lays down one of the first count cards of computer player p whose keep is false, chosen by the discard
// rules, and turns it up where it was held. The card reaches the table picture when the play is finished.
void ComputerDiscard(Game& g, int p, int count, const OneBased<bool, 3>& keep);

} // namespace ventora
