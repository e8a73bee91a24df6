#pragma once

#include "game/game_state.h"
#include "game/main_window_model.h"
#include "game/person.h"
#include "game/play_listener.h"
#include "game/score_dialog_model.h"
#include "game/score_history_model.h"

#include <memory>

namespace ventora {

// One run of the program without its windows: the state, the screen models of the three windows the
// game writes, and the person the game waits for. Every handler takes it.
struct Game {
    explicit Game(Person& person, std::unique_ptr<RandomSource> random = makeClockRandom())
        : S(std::move(random)), person(person) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState S;
    MainWindowModel Form1;
    ScoreDialogModel BtnBottomDlg;
    ScoreHistoryModel PunteggioF;
    Person& person;
    PlayListener* listener = nullptr;
};

} // namespace ventora
