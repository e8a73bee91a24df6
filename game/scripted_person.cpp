/*
 * Plays the person's part without a screen: each call leaves an entry in log, so the order of
 * calls across different kinds can be checked, and replies are taken from the front of their
 * queues.
 */
#include "game/scripted_person.h"

namespace ventora {

void ScriptedPerson::showScoreDialog() {
    log.push_back("score dialog");
    // Logged before the callback runs, so the callback already finds this entry. Calling an empty
    // std::function would throw, hence the test.
    if (onScoreDialog) onScoreDialog();
}

void ScriptedPerson::showScoreHistory() {
    log.push_back("score history");
    if (onScoreHistory) onScoreHistory();
}

Answer ScriptedPerson::ask(const std::string& question) {
    questions.push_back(question);
    log.push_back("ask: " + question);
    if (answers.empty()) return Answer::Yes;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedPerson::message(const std::string& text) {
    messages.push_back(text);
    log.push_back("message: " + text);
}

void ScriptedPerson::closeMainWindow() {
    ++mainWindowClosed;
    log.push_back("close");
}

std::optional<Rgb> ScriptedPerson::pickColour(Rgb) {
    log.push_back("colour");
    if (colours.empty()) return std::nullopt;
    auto c = colours.front();
    colours.pop_front();
    return c;
}

} // namespace ventora
