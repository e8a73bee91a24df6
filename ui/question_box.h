#pragma once

#include "game/person.h"

#include <QString>

class QWidget;

namespace ventora::ui {

// Asks a Yes/No question in an information box, Yes being the default button. Esc answers No; closing
// the box by its close box is an answer of its own, Closed. The buttons read "Sì" and "No" in Italian
// (language 1) and "Yes" and "No" otherwise.
ventora::Answer askQuestion(QWidget* parent, const QString& title, const QString& text, int language);

// Shows a plain message with an OK button.
void showMessage(QWidget* parent, const QString& title, const QString& text);

} // namespace ventora::ui
