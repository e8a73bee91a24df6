#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

// Small tools shared by the picture painters: pens with round joins, a filled and outlined shape in
// one call, and a frame that maps a symbol's own coordinates onto a box.
namespace ventora {

inline QPen roundPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& line,
                         qreal width) {
    painter.setPen(width > 0 ? roundPen(line, width) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawPath(path);
}

inline QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

inline QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Maps a symbol's own coordinates, x in [-1, 1] and y in [-halfHeight, halfHeight], onto the centre of
// box at one uniform scale, and restores the painter when it goes out of scope.
class UnitFrame {
  public:
    UnitFrame(QPainter& painter, const QRectF& box, qreal halfHeight = 1.0) : painter_(painter) {
        scale_ = std::min(box.width() / 2, box.height() / (2 * halfHeight));
        painter_.save();
        painter_.translate(box.center());
        painter_.scale(scale_, scale_);
    }
    ~UnitFrame() { painter_.restore(); }
    UnitFrame(const UnitFrame&) = delete;
    UnitFrame& operator=(const UnitFrame&) = delete;

    // One logical pixel of the finished picture, in the symbol's coordinates.
    qreal px() const { return 1.0 / scale_; }

  private:
    QPainter& painter_;
    qreal scale_;
};

} // namespace ventora
