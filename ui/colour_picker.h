#pragma once

#include <QColor>

class QColorDialog;
class QWidget;

namespace ventora::ui {

// Qt's own colour dialog without its custom colours. Qt keeps those in a settings file under the home
// directory, and the program writes no files; the desktop's own dialog is not used either, for the
// same reason.
void removeCustomColours(QColorDialog* dialog);

// Asks for a colour in that dialog, starting from `initial`; an invalid colour when cancelled.
QColor pickColourOnly(QColor initial, QWidget* parent);

} // namespace ventora::ui
