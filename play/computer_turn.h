#pragma once

#include "play/game.h"

namespace ventora {

// Decides, by the strategy of the seat, and carries out the move of computer player p, right after
// FindCaptureOptions(p): one capture, or one card laid down. The move stays on screen until OK.
void ComputerMove(Game& g, int p);

} // namespace ventora
