#pragma once

#include "play/game.h"

namespace ventora {

// Starts computer player p's turn: its pointing hand and OK shown, its captures listed, the person told
// (the window paints what came before), then its move as ComputerMove makes it.
void StartComputerTurn(Game& g, int p);

// Decides, by the strategy of the seat, and carries out the move of computer player p, right after
// FindCaptureOptions(p): one capture, or one card laid down. The move stays on screen until OK. With a
// Thinker and a strategy that searches, the decision is handed to the thinker instead, and OK and the
// seat's pointing hand take no click until CompleteComputerMove carries it out.
void ComputerMove(Game& g, int p);

// Ends the wait for a decision being made elsewhere, if there is one: OK and the seat's pointing hand
// take clicks again (they take them in every other turn). Its choice, when it comes, is dropped.
void DropDecision(Game& g);

// Carries out the choice the thinker made for seat p, if that decision is still awaited (the match was
// not stopped meanwhile); returns whether it was.
bool CompleteComputerMove(Game& g, int p, const ComputerChoice& choice, const ComputerReasoning& why);

} // namespace ventora
