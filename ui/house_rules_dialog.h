#pragma once

#include "game/house_rules.h"

#include <QDialog>

#include <optional>

class QCheckBox;

namespace ventora::ui {

// Option > House Rules...: one check box per house rule, in the game's language, OK and Cancel. Every box
// has an access key; Return is OK, Escape Cancel. Scopone and scientifico exclude each other (checking
// one clears the other) and need four players: with two they are off and disabled, and a line says why
// and where the number of players is chosen (the menu for the window's match, the host's dialog for a
// shared table).
class HouseRulesDialog : public QDialog {
  public:
    enum class For { Window, SharedTable };
    HouseRulesDialog(const Rules& rules, int numPlayers, int language, QWidget* parent = nullptr,
                     For where = For::Window);
    Rules rules() const;

    // Shows the dialog modally; the rules chosen, or nothing when it is cancelled.
    static std::optional<Rules> ask(const Rules& rules, int numPlayers, int language, QWidget* parent,
                                    For where = For::Window);

  private:
    QCheckBox* anySum_;
    QCheckBox* aceTakesAll_;
    QCheckBox* kingOfCoins_;
    QCheckBox* napola_;
    QCheckBox* scopone_;
    QCheckBox* scientifico_;
};

// The rules that are on, named in the language and joined by commas, as the title shows them; empty
// for none.
QString houseRulesCaption(const Rules& rules, int language);

} // namespace ventora::ui
