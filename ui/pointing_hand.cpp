/*
 * Draws a small hand from overlapping rounded shapes, and turns a given image into a pale grey
 * copy. The greying works on pixels, so the hand has to be rendered into an image before it can be
 * greyed.
 */
#include "ui/pointing_hand.h"

#include "ui/paint_helpers.h"
#include "ui/picture_palette.h"

namespace ventora {

void paintPointingHand(QPainter& painter) {
    QPainter& p = painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal line = 0.7;
    QPainterPath sleeve;
    sleeve.addRoundedRect(QRectF(0.5, 4.2, 3.0, 8.6), 0.8, 0.8);
    fillOutlined(p, sleeve, QColor(40, 72, 150), ink::outline(), line);
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(3.0, 3.0, 2.4, 11.0), 0.8, 0.8);
    fillOutlined(p, cuff, Qt::white, ink::outline(), line);
    // Painted before the fist, which hides its rear end: the finger starts at x 9.0 and the fist
    // reaches 11.6.
    QPainterPath finger;
    finger.addRoundedRect(QRectF(9.0, 3.6, 6.5, 3.5), 1.7, 1.7);
    fillOutlined(p, finger, ink::skin(), ink::outline(), line);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(5.0, 3.6, 6.6, 9.8), 2.4, 2.4);
    fillOutlined(p, fist, ink::skin(), ink::outline(), line);
    p.setPen(roundPen(ink::outline(), 0.6));
    for (const qreal y : {9.0, 11.2}) p.drawLine(QPointF(8.0, y), QPointF(11.4, y));
    QPainterPath thumb;
    thumb.moveTo(5.6, 7.0);
    thumb.quadTo(8.0, 6.4, 10.2, 7.4);
    p.drawPath(thumb);
    p.restore();
}

QImage greyedImage(const QImage& image) {
    // Straight alpha, so that a grey level can be written without scaling it by the pixel's alpha.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = row[x];
            // Black becomes 120 and white 120 + 127 = 247, so the level cannot overflow a byte.
            const int level = 120 + qGray(c) / 2;
            row[x] = qRgba(level, level, level, qAlpha(c));
        }
    }
    return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace ventora
