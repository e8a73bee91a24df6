#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

// The program's emblem, also its window icon: a broom (the sweep that gives the game its name)
// lying above a fan of three cards.
namespace ventora {

inline constexpr QSizeF EmblemDesignSize{41.0, 40.0};

// Paints the emblem as large as fits, centred in area.
void paintEmblem(QPainter& painter, const QRectF& area);

} // namespace ventora
