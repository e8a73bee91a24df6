#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

// The pointing hand of the turn indicators: a fist in a white cuff with its index finger stretched
// out to the right, and a greyed copy for the disabled button.
namespace ventora {

inline constexpr QSizeF PointingHandDesignSize{16.0, 16.0};

// Paints the hand into a PointingHandDesignSize rectangle at the origin.
void paintPointingHand(QPainter& painter);

// The disabled look of a picture: every pixel turned to a light grey of its brightness, alpha kept.
QImage greyedImage(const QImage& image);

} // namespace ventora
