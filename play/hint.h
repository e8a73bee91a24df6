#pragma once

#include "play/game.h"

namespace ventora {

// Option > Hint, during the human's turn: asks the computer player chosen in the menu what it would play
// in his seat, frames that card and what it would take with the hint's own frames, and tells why in the
// reasoning panel (Game::Reasoning). It plays nothing and leaves the move as it was: the human's next
// click and OK do exactly what they would have done without it. The frames go with his play.
void Hint1Click(Game& g);

} // namespace ventora
