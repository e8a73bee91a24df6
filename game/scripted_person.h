#pragma once

#include "game/person.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ventora {

// A Person that answers from a script: questions from a queue of answers (Yes once the queue is empty),
// colours likewise (cancelled once empty). It records every call, so tests can read what was asked.
class ScriptedPerson : public Person {
  public:
    std::deque<Answer> answers;
    std::deque<std::optional<Rgb>> colours;
    std::vector<std::string> questions, messages, log;
    int mainWindowClosed = 0;
    // Run while the score dialog or the score history is "on screen", e.g. to read what it shows.
    std::function<void()> onScoreDialog, onScoreHistory;

    void showScoreDialog() override;
    void showScoreHistory() override;
    void showAbout() override { log.push_back("about"); }
    void showHandReview() override { log.push_back("review"); }
    Answer ask(const std::string& question) override;
    void message(const std::string& text) override;
    void closeMainWindow() override;
    void openHelp() override { log.push_back("help"); }
    std::optional<Rgb> pickColour(Rgb current) override;
};

} // namespace ventora
