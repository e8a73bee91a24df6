#pragma once

#include "ui/picture_palette.h"

class QPainter;

// The three court figures, each holding its suit's symbol and dressed in its suit's colour: the
// fante (8), a young page standing on his two legs; the cavallo (9), a rider on a horse; the re (10),
// a bearded king crowned in gold before his throne. Their outlines differ so much that the rank
// shows at a glance, before the numeral is read.
namespace ventora {

// Paints the figure of rank 8, 9 or 10 in the card's logical coordinates (CardFaceSize), over the
// court card's tinted panel, which the caller clips to.
void paintCourtFigure(QPainter& painter, Suit suit, int rank);

} // namespace ventora
