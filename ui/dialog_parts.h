#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The building blocks that the score dialog, the score history and the About box share: a fixed-size
// dialog with only a close box, labels, stretched card pictures, bevel frames and the OK button with
// its tick. Every figure handed in is a design figure at 120 pixels per inch; these helpers scale it.
namespace ventora::ui {

// Title, a close box and nothing else, a fixed client size, a background colour and black text.
void setUpFixedDialog(QDialog* dialog, const QString& title, int designWidth, int designHeight,
                      QColor background);

// Moves a window to the middle of its screen (its parent's, before it is shown), where it opens, and
// keeps it whole on that screen.
void centreOnScreen(QWidget* window);

// A label of plain text at a design position. With a design size of 0 x 0 it takes the size of its
// text; otherwise it keeps its size, and a text too wide for it is set in a narrower cut of the font.
QLabel* addLabel(QWidget* parent, const QString& name, QRect designGeometry, const QFont& font,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// Sets a label's text, then sizes the label to it or fits it into the label.
void setLabelText(QLabel* label, const QString& text);

// A picture that stretches its pixmap to its design rectangle.
QLabel* addPicture(QWidget* parent, const QString& name, QRect designGeometry);

// Shows CardBitmaps entry `entry` in a picture, or nothing for a negative entry; the pixmap is
// rendered at the widget's pixel ratio times the layout scale, so it stays crisp when stretched.
void showCard(QLabel* picture, int entry);

// A rectangular bevel: an etched outline, lowered or raised.
QFrame* addBevel(QWidget* parent, const QString& name, QRect designGeometry, bool raised = false);

// An OK push button with a green tick; it is the dialog's default button and accepts it.
QPushButton* addOkButton(QDialog* dialog, const QString& name, QRect designGeometry, const QFont& font);

// The ratio at which pictures are rendered for this widget: its device pixel ratio times the scale of
// the layout.
qreal pictureRatio(const QWidget* widget);

} // namespace ventora::ui
