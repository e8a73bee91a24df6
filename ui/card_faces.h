#pragma once

#include "game/card.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

// The faces of the forty cards, drawn in the card's own logical coordinates (CardFaceSize, the size at
// which the table shows a card): white stock with rounded corners and a thin border, the value and
// a small suit symbol in the top-left and bottom-right corners, and in the middle the pips of an ace
// to seven or the figure of a court card.
namespace ventora {

inline constexpr QSizeF CardFaceSize{63.0, 88.0};

// White card stock with rounded corners and a thin border, filling card.
void paintCardStock(QPainter& painter, const QRectF& card);

// The whole face of card 1..40 in a CardFaceSize rectangle at the origin.
void paintCardFace(QPainter& painter, Card card);

} // namespace ventora
