// Renders every card picture and the small pictures onto one sheet, once at a device pixel ratio of 1
// and once at 2, on the table's green cloth, and saves it as a PNG for looking at the drawings.
#include "ui/card_pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace ventora {
namespace {

constexpr int Gap = 8;
constexpr int Cell = 63 + Gap;
constexpr int Row = 88 + Gap;
constexpr QSize SectionSize(Gap + 10 * Cell, 20 + 5 * Row);

void paintExtras(QPainter& p, const CardPictures& pictures, int top) {
    const QList<QPixmap>& cards = pictures.cardBitmaps();
    int x = Gap;
    p.drawPixmap(QPointF(x, top), cards[0]);
    x += Cell;
    p.drawPixmap(QPointF(x, top), pictures.sidewaysBack());
    p.drawPixmap(QPointF(x, top + 44), pictures.pointingHand(false));
    p.drawPixmap(QPointF(x + 24, top + 44), pictures.pointingHand(true));
    x += 61 + Gap;
    p.drawPixmap(QPointF(x, top), pictures.emblem());
    for (const int side : {16, 32}) {
        p.drawPixmap(QPointF(x, top + 44),
                     pictures.icon().pixmap(QSize(side, side), pictures.devicePixelRatio()));
        x += side + Gap;
    }
    x = Gap + 4 * Cell;
    for (const int card : {7, 18, 29, 40}) {
        p.drawPixmap(QRectF(x, top, 31, 44), cards[card], QRectF());
        x += 31 + Gap;
    }
    p.drawPixmap(QRectF(x, top, 56, 81), cards[10], QRectF());
    p.drawPixmap(QRectF(x + 56 + Gap, top, 56, 81), cards[39], QRectF());
}

void paintSection(QPainter& p, QPoint origin, qreal dpr) {
    const CardPictures& pictures = CardPictures::instance(dpr);
    p.save();
    p.translate(origin);
    // The pixmaps carry their ratio, so at this scale each of their pixels lands on one of the sheet's.
    p.scale(dpr, dpr);
    p.fillRect(QRect(QPoint(), SectionSize), QColor(0, 128, 0));
    p.setPen(QColor(255, 255, 0));
    p.drawText(QPointF(Gap, 14), QStringLiteral("device pixel ratio %1").arg(dpr));
    paintExtras(p, pictures, 20);
    const QList<QPixmap>& cards = pictures.cardBitmaps();
    for (int card = 1; card <= 40; ++card) {
        const int suit = (card - 1) / 10;
        const int rank = (card - 1) % 10;
        p.drawPixmap(QPointF(Gap + rank * Cell, 20 + (suit + 1) * Row), cards[card]);
    }
    p.restore();
}

int run(const char* out) {
    QImage sheet(SectionSize.width() * 2, SectionSize.height() * 3, QImage::Format_ARGB32);
    sheet.fill(QColor(128, 128, 64));
    QPainter p(&sheet);
    paintSection(p, QPoint(0, 0), 1.0);
    paintSection(p, QPoint(0, SectionSize.height()), 2.0);
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "ventora-contact-sheet: cannot write %s\n", out);
        return 1;
    }
    std::printf("%s\n", out);
    return 0;
}

} // namespace
} // namespace ventora

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return ventora::run(argc > 1 ? argv[1] : "ventora-contact-sheet.png");
}
