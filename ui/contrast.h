#pragma once

#include <QColor>

// Readable text on a colour the player chose.
namespace ventora::ui {

// The contrast ratio of two colours by their relative luminance (sRGB), from 1 (equal) to 21 (black on
// white).
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on `background`.
QColor readableTextOn(const QColor& background);

} // namespace ventora::ui
