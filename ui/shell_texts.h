#pragma once

#include <QString>

#include <optional>

namespace ventora::ui {

// The few texts of the window's own that the game's text table does not hold: the answers of the
// questions, the line on the empty cloth, the replay dialog and the help. Each follows the game's
// Language (1 Italian, 2 English) at the moment it is shown.
enum class ShellText {
    Yes,
    No,
    Cancel,
    Close,
    StartHint,
    ReplayTitle,
    ReplayPrompt,
    ReplayOutOfRange,
    HelpTitle,
    HelpMissing,
    HouseRulesTitle,
    AnySumRule,
    AceTakesAllRule,
    KingOfCoinsRule,
    NapolaRule,
    ScoponeRule,
    ScientificoRule,
    FourPlayersOnly,
    FourPlayersAtTable,
};

QString shellText(ShellText text, int language);

// A match number as typed into Replay Match: digits only (blanks around them allowed), within
// FirstMatchNumber..LastMatchNumber; nothing otherwise.
std::optional<int> parseMatchNumber(const QString& typed);

} // namespace ventora::ui
