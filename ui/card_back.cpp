/*
 * Paints the card back in layers, each covering part of the one before: stock, coloured panel,
 * clipped lattice, white inner frame and medallion. Every detail is measured in a unit derived
 * from the card's width, so one set of proportions serves any size. The sideways back is the same
 * painting under a rotated painter. Both entry points save the painter and restore it, so callers
 * get their pen, brush, clip and transform back.
 */
#include "ui/card_back.h"

#include "ui/card_faces.h"
#include "ui/paint_helpers.h"
#include "ui/picture_palette.h"

namespace ventora {
namespace {

// Diagonal lines through the panel's centre both ways, so the lattice is symmetric about both axes,
// with a dot in the middle of every diamond.
void paintLattice(QPainter& p, const QRectF& panel, qreal unit) {
    const qreal step = 6 * unit;
    const QPointF c = panel.center();
    const qreal reach = panel.width() + panel.height();
    p.setPen(roundPen(QColor(255, 255, 255, 150), 0.6 * unit));
    // The lines overrun the panel and rely on the caller's clip. On a 63 by 88 card the panel is
    // 56 by 81, so reach is 137, the step is 6 and k runs from -23 to 23, enough to cover the
    // corners.
    const int lines = static_cast<int>(reach / step) + 1;
    for (int k = -lines; k <= lines; ++k) {
        const qreal offset = k * step;
        p.drawLine(c + QPointF(offset - reach, -reach), c + QPointF(offset + reach, reach));
        p.drawLine(c + QPointF(offset - reach, reach), c + QPointF(offset + reach, -reach));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    const int ni = static_cast<int>(panel.width() / step) + 1;
    const int nj = static_cast<int>(panel.height() / step) + 1;
    // Positions go in half steps. Lines cross where i + j is even, so odd sums are the middles of
    // the diamonds. Testing against 0 rather than 1 matters, as a negative odd sum leaves -1.
    for (int i = -ni; i <= ni; ++i)
        for (int j = -nj; j <= nj; ++j)
            if ((i + j) % 2 != 0)
                p.drawEllipse(c + QPointF(i * step / 2, j * step / 2), 0.7 * unit, 0.7 * unit);
}

void paintMedallion(QPainter& p, const QRectF& panel, qreal unit) {
    const QPointF centre = panel.center();
    const qreal rx = panel.width() * 0.24;
    const qreal ry = panel.height() * 0.2;
    fillOutlined(p, ellipsePath(centre, rx, ry), ink::back(), Qt::white, 1.2 * unit);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(Qt::white, 0.5 * unit));
    p.drawEllipse(centre, rx - 2 * unit, ry - 2 * unit);
    const qreal petal = std::min(rx, ry) * 0.62;
    p.save();
    p.translate(centre);
    // Each petal reaches from the centre outwards, and eight turns of 45 degrees close the circle.
    // Even turns give the long petals on the axes, odd ones the short diagonals, which keeps the
    // flower symmetric both ways.
    for (int i = 0; i < 8; ++i) {
        const qreal length = i % 2 == 0 ? petal : petal * 0.6;
        fillOutlined(p, ellipsePath({0, -length / 2}, length * 0.2, length / 2), Qt::white, Qt::white, 0);
        p.rotate(45);
    }
    fillOutlined(p, ellipsePath({0, 0}, petal * 0.22, petal * 0.22), ink::back(), Qt::white, 0.6 * unit);
    p.restore();
}

} // namespace

void paintCardBack(QPainter& painter, const QRectF& card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardStock(painter, card);
    const qreal unit = card.width() / CardFaceSize.width();
    const QRectF inner = card.adjusted(3.5 * unit, 3.5 * unit, -3.5 * unit, -3.5 * unit);
    QPainterPath panel;
    panel.addRoundedRect(inner, 2.5 * unit, 2.5 * unit);
    painter.fillPath(panel, ink::back());
    // The inner save confines the clip to the lattice; the frame and medallion are painted without
    // it.
    painter.save();
    painter.setClipPath(panel);
    paintLattice(painter, inner, unit);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(roundPen(Qt::white, 0.8 * unit));
    painter.drawRoundedRect(inner.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit), 1.5 * unit, 1.5 * unit);
    paintMedallion(painter, inner, unit);
    painter.restore();
}

void paintSidewaysBack(QPainter& painter, const QRectF& area) {
    painter.save();
    // After the move and the clockwise turn, a local point (x, y) lands at (right - y, top + x).
    // An area of 61 by 38 is thus filled by an upright card 38 wide and 61 high, hence the swapped
    // sides.
    painter.translate(area.right(), area.top());
    painter.rotate(90);
    paintCardBack(painter, QRectF(0, 0, area.height(), area.width()));
    painter.restore();
}

} // namespace ventora
