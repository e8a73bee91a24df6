#pragma once

#include <QRectF>

class QPainter;

// The back shared by all forty cards: a burgundy panel inside a white margin, crossed by a fine
// white lattice, with an oval medallion in the middle. One colour on white, symmetric both ways, so
// it looks the same whichever way a card lies.
namespace ventora {

// Paints the back into card, an upright card's rectangle of any size; the details scale with it.
void paintCardBack(QPainter& painter, const QRectF& card);

// Paints the back of a card lying on its side, filling the landscape rectangle area.
void paintSidewaysBack(QPainter& painter, const QRectF& area);

} // namespace ventora
