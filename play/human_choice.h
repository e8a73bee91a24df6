#pragma once

#include "game/game_state.h"

namespace ventora {

// What the human has chosen so far in his turn: the card he clicked last, and for each hand position the
// capture he was shown last. It paces the window's turn and is no part of the game, so a copy of the state
// never carries it. Valid from StartHumanTurn to his OK.
struct HumanChoice {
    // The index into CaptureOptions of the capture each position showed last, 0 before its first click in
    // this turn (and for a card that can capture nothing).
    OneBased<int, MaxHandCards> OptionShown{};
    int SelectedHandCard = 0;
    int SelectedOption = 0; // the index into CaptureOptions of the capture shown last
    bool CaptureChosen = false;
};

} // namespace ventora
