#pragma once

#include "game/control.h"

#include <optional>
#include <string>

namespace ventora {

// The answer to a Yes/No question. Esc answers No; the close box is an answer of its own.
enum class Answer { Yes, No, Closed };

// The steps at which the game waits for the person at the table. The window implements them with real
// dialogs; tests and the simulator with scripted answers. Each call returns when the person is done.
class Person {
  public:
    virtual ~Person() = default;
    virtual void showScoreDialog() = 0;  // BtnBottomDlg, modal
    virtual void showScoreHistory() = 0; // PunteggioF, modal
    virtual void showAbout() = 0;        // AboutBox, modal
    virtual Answer ask(const std::string& question) = 0;
    virtual void message(const std::string& text) = 0;
    virtual void closeMainWindow() = 0;
    virtual void openHelp() = 0;
    virtual std::optional<Rgb> pickColour(Rgb current) = 0; // nothing when cancelled
    // A computer seat is about to decide, which may take a moment: the screen model shows everything
    // before it, so a window paints it now rather than after the decision.
    virtual void computerToMove() {}
    // The review of the hand just played (Game::Review), modal; only a window shows it.
    virtual void showHandReview() {}
};

} // namespace ventora
