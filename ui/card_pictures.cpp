#include "ui/card_pictures.h"

#include "game/card.h"
#include "ui/card_back.h"
#include "ui/card_faces.h"
#include "ui/emblem.h"
#include "ui/pointing_hand.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <map>
#include <memory>

namespace ventora {
namespace {

using Cache = std::map<int, std::unique_ptr<CardPictures>>;

Cache& cache() {
    static Cache pictures;
    return pictures;
}

// Renders paint, which draws in logical coordinates of the size logical, onto an image of that size
// times dpr. The painter is scaled to the rounded pixel size, so the drawing always fills the image.
template <typename Paint> QImage renderImage(QSize logical, qreal dpr, Paint&& paint) {
    const QSize pixels(std::max(1, qRound(logical.width() * dpr)),
                       std::max(1, qRound(logical.height() * dpr)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / qreal(logical.width()), pixels.height() / qreal(logical.height()));
    paint(painter);
    painter.end();
    return image;
}

QPixmap toPixmap(const QImage& image, qreal dpr) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QList<QPixmap> renderCards(qreal dpr) {
    const QSize size = CardPictures::cardSize();
    QList<QPixmap> cards;
    cards.reserve(CardsInDeck + 1);
    cards.append(toPixmap(
        renderImage(size, dpr, [&](QPainter& p) { paintCardBack(p, QRectF(QPointF(), size)); }), dpr));
    for (int card = 1; card <= CardsInDeck; ++card) {
        const auto paint = [card](QPainter& p) { paintCardFace(p, static_cast<Card>(card)); };
        cards.append(toPixmap(renderImage(size, dpr, paint), dpr));
    }
    return cards;
}

QIcon renderIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QSize size(side, side);
        icon.addPixmap(QPixmap::fromImage(
            renderImage(size, 1.0, [&](QPainter& p) { paintEmblem(p, QRectF(QPointF(), size)); })));
    }
    return icon;
}

} // namespace

CardPictures::CardPictures(qreal dpr) : dpr_(dpr), cards_(renderCards(dpr)) {
    const QSize sideways = sidewaysBackSize();
    sidewaysBack_ = toPixmap(
        renderImage(sideways, dpr, [&](QPainter& p) { paintSidewaysBack(p, QRectF(QPointF(), sideways)); }),
        dpr);
    const QImage hand = renderImage(pointingHandSize(), dpr, [](QPainter& p) { paintPointingHand(p); });
    hand_ = toPixmap(hand, dpr);
    greyHand_ = toPixmap(greyedImage(hand), dpr);
    const QSize emblem = emblemSize();
    emblem_ = toPixmap(
        renderImage(emblem, dpr, [&](QPainter& p) { paintEmblem(p, QRectF(QPointF(), emblem)); }), dpr);
    icon_ = renderIcon();
}

const CardPictures& CardPictures::instance(qreal dpr) {
    if (!(dpr > 0) || !std::isfinite(dpr)) dpr = 1.0;
    const int key = std::max(1, qRound(dpr * 100));
    Cache& pictures = cache();
    if (pictures.empty()) {
        // Pixmaps must not outlive the application that made them; drop them when it ends.
        qAddPostRoutine([] { cache().clear(); });
    }
    auto& slot = pictures[key];
    if (!slot) slot.reset(new CardPictures(key / 100.0));
    return *slot;
}

} // namespace ventora
