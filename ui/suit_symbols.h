#pragma once

#include "game/card.h"
#include "ui/picture_palette.h"

#include <QRectF>

class QPainter;

// One suit symbol, drawn with vector strokes into any box: gold coins with a rosette, red goblets,
// blue swords and green knotted cudgels. Small symbols (the corner indices) are reduced to their
// silhouettes so they stay legible; the ace's symbol gets extra ornament.
namespace ventora {

enum class SymbolDetail {
    Index, // the small symbol under a corner numeral
    Pip,   // a pip of the cards two to seven, or the symbol a figure holds
    Ace,   // the single large symbol of an ace, upright in a tall box
};

constexpr Suit suitOfCard(Card card) {
    return static_cast<Suit>(SuitOf(card) - 1);
}

// Paints the symbol of suit as large as fits into box, centred, keeping its proportions. Swords and
// clubs lie diagonally in an Index or Pip box and stand upright in an Ace box.
void paintSuitSymbol(QPainter& painter, Suit suit, const QRectF& box, SymbolDetail detail);

} // namespace ventora
