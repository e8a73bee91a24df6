#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// The windows' layouts are given in pixels at 120 pixels per inch; on a screen of another logical DPI
// every position, size and font height is scaled by DPI / 120, and Qt adds the device pixel ratio.
namespace ventora::ui {

// The screen's logical DPI / 120; fixed for the run once the application exists.
double layoutScale();

// A design length in pixels, scaled and rounded.
int px(int designPixels);

// A design rectangle (left, top, width, height), scaled.
QRect designRect(int left, int top, int width, int height);

// A font of the layout: its family (with sans-serif fallbacks where it is missing) and its height in
// design pixels, as the layout gives it (a height of -14 is 14 pixels).
QFont designFont(const QString& family, int heightPixels, bool bold = false, bool underline = false);

} // namespace ventora::ui
