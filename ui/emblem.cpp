/*
 * Draws three small cards fanned around one pivot and a broom over them, in a design space of 41
 * by 40 that paintEmblem scales into the area it is given.
 */
#include "ui/emblem.h"

#include "ui/card_faces.h"
#include "ui/paint_helpers.h"
#include "ui/picture_palette.h"
#include "ui/suit_symbols.h"

namespace ventora {
namespace {

// The card lies 8 to 31 units above the pivot, so turning the painter swings it along an arc
// instead of spinning it in place.
void paintSmallCard(QPainter& p, QPointF pivot, qreal angle, Suit suit) {
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    const QRectF card(-8, -31, 16, 23);
    QPainterPath stock;
    stock.addRoundedRect(card, 1.8, 1.8);
    fillOutlined(p, stock, ink::stock(), ink::border(), 0.7);
    paintSuitSymbol(p, suit, QRectF(-5, -28.5, 10, 10), SymbolDetail::Pip);
    p.restore();
}

void paintBroom(QPainter& p) {
    p.save();
    p.translate(20, 11);
    p.rotate(-10);
    p.setPen(roundPen(ink::outline(), 3.2));
    p.drawLine(QPointF(-18.5, 0), QPointF(4, 0));
    p.setPen(roundPen(ink::wood(), 1.8));
    p.drawLine(QPointF(-18.5, 0), QPointF(4, 0));
    QPainterPath bristles;
    bristles.moveTo(3, -2);
    bristles.lineTo(18, -6.5);
    bristles.quadTo(20.5, 0, 18, 6.5);
    bristles.lineTo(3, 2);
    bristles.closeSubpath();
    fillOutlined(p, bristles, ink::straw(), ink::outline(), 0.7);
    p.setPen(roundPen(ink::straw().darker(150), 0.5));
    // Each straw starts at 0.35 of its final height, so the lines spread towards the tip.
    for (const qreal end : {-4.5, -2.2, 0.0, 2.2, 4.5})
        p.drawLine(QPointF(7, end * 0.35), QPointF(18.6, end));
    fillOutlined(p, polygonPath({{3, -2.3}, {6, -3.2}, {6, 3.2}, {3, 2.3}}), QColor(170, 30, 30),
                 ink::outline(), 0.5);
    p.restore();
}

} // namespace

void paintEmblem(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio keeps the proportions: an area of 82 by 120 gives min(2, 3) = 2.
    const qreal scale =
        std::min(area.width() / EmblemDesignSize.width(), area.height() / EmblemDesignSize.height());
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-EmblemDesignSize.width() / 2, -EmblemDesignSize.height() / 2);
    // The pivot lies below the design's lower edge; the upright card spans y 15 to 38.
    const QPointF pivot(20.5, 46);
    paintSmallCard(painter, pivot, -24, Suit::Coins);
    paintSmallCard(painter, pivot, 0, Suit::Cups);
    paintSmallCard(painter, pivot, 24, Suit::Swords);
    paintBroom(painter);
    painter.restore();
}

} // namespace ventora
