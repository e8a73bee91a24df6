#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// The windows' layouts are given in pixels at 120 pixels per inch; on a screen of another logical DPI
// every position, size and font height is scaled by DPI / 120, and Qt adds the device pixel ratio. The
// player's zoom multiplies that scale for every window alike, so the layout's figures stay the geometry
// and only the factor changes.
namespace ventora::ui {

// The screen's logical DPI / 120; fixed for the run once the application exists.
double screenScale();

// The player's zoom, 1 for the layout's own size.
double zoom();
// Sets the zoom, kept within MinZoom..MaxZoom; windows built afterwards take it, the main window
// rescales itself.
void setZoom(double factor);
constexpr double MinZoom = 0.4, MaxZoom = 6.0;

// screenScale() times zoom(): what a design pixel is worth now.
double layoutScale();

// A design length in pixels, scaled and rounded.
int px(int designPixels);

// A design rectangle (left, top, width, height), scaled.
QRect designRect(int left, int top, int width, int height);

// A font of the layout: its family (with sans-serif fallbacks where it is missing) and its height in
// design pixels, as the layout gives it (a height of -14 is 14 pixels).
QFont designFont(const QString& family, int heightPixels, bool bold = false, bool underline = false);

// Places a widget at a design rectangle and remembers it, for rescaleTree.
void placeAtDesign(QWidget* widget, QRect design);
// Gives a widget a font of the layout and remembers its design height, for rescaleTree.
void setDesignFont(QWidget* widget, const QString& family, int heightPixels, bool bold = false,
                   bool underline = false);
// Places and sizes again, at the scale of now, every widget under root (root included) that
// placeAtDesign or setDesignFont set up; a label's fitting font is rescaled with it.
void rescaleTree(QWidget* root);

} // namespace ventora::ui
