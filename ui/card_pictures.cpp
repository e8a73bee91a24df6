#include "ui/card_pictures.h"

#include "game/card.h"
#include "game/control.h"
#include "ui/card_back.h"
#include "ui/card_faces.h"
#include "ui/emblem.h"
#include "ui/pointing_hand.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace ventora {
namespace {

struct CachedSet {
    std::unique_ptr<CardPictures> pictures;
    std::uint64_t lastUse = 0;
};
using Cache = std::map<int, CachedSet>;

// A window dragged to many sizes asks for many ratios; only the sets used last are kept.
constexpr std::size_t KeptSets = 6;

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

QPixmap renderCard(int entry, qreal dpr) {
    const QSize size = CardPictures::cardSize();
    if (entry == CardBack)
        return toPixmap(
            renderImage(size, dpr, [&](QPainter& p) { paintCardBack(p, QRectF(QPointF(), size)); }), dpr);
    const auto paint = [entry](QPainter& p) { paintCardFace(p, static_cast<Card>(entry)); };
    return toPixmap(renderImage(size, dpr, paint), dpr);
}

QImage renderEmblem(QSize size, qreal dpr) {
    return renderImage(size, dpr, [&](QPainter& p) { paintEmblem(p, QRectF(QPointF(), size)); });
}

// The window icon: the emblem, painted at a size only when that size is asked for (most are never).
class EmblemIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, pixmapAt(rect.size()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return pixmapAt(size); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : UsualSides) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new EmblemIconEngine(*this); }
    QString key() const override { return QStringLiteral("ventora-emblem"); }

  private:
    static constexpr int UsualSides[] = {16, 24, 32, 48, 64, 128, 256};

    QPixmap pixmapAt(QSize size) {
        if (size.isEmpty()) return {};
        QPixmap& cached = painted_[{size.width(), size.height()}];
        if (cached.isNull()) cached = QPixmap::fromImage(renderEmblem(size, 1.0));
        return cached;
    }

    std::map<std::pair<int, int>, QPixmap> painted_;
};

} // namespace

CardPictures::CardPictures(qreal dpr) : dpr_(dpr), icon_(new EmblemIconEngine) {
    cards_.resize(CardsInDeck + 1);
}

QPixmap CardPictures::card(int entry) const {
    if (entry < 0 || entry > CardsInDeck) return {};
    QPixmap& picture = cards_[entry];
    if (picture.isNull()) picture = renderCard(entry, dpr_);
    return picture;
}

const QList<QPixmap>& CardPictures::cardBitmaps() const {
    for (int entry = 0; entry <= CardsInDeck; ++entry) card(entry);
    return cards_;
}

QPixmap CardPictures::sidewaysBack() const {
    if (sidewaysBack_.isNull()) {
        const QSize size = sidewaysBackSize();
        sidewaysBack_ = toPixmap(
            renderImage(size, dpr_, [&](QPainter& p) { paintSidewaysBack(p, QRectF(QPointF(), size)); }),
            dpr_);
    }
    return sidewaysBack_;
}

QPixmap CardPictures::pointingHand(bool greyed) const {
    if (hand_.isNull()) {
        const QImage hand = renderImage(pointingHandSize(), dpr_, [](QPainter& p) { paintPointingHand(p); });
        hand_ = toPixmap(hand, dpr_);
        greyHand_ = toPixmap(greyedImage(hand), dpr_);
    }
    return greyed ? greyHand_ : hand_;
}

QPixmap CardPictures::emblem() const {
    if (emblem_.isNull()) emblem_ = toPixmap(renderEmblem(emblemSize(), dpr_), dpr_);
    return emblem_;
}

const CardPictures& CardPictures::instance(qreal dpr) {
    if (!(dpr > 0) || !std::isfinite(dpr)) dpr = 1.0;
    const int key = std::max(1, qRound(dpr * 100));
    Cache& pictures = cache();
    if (pictures.empty()) {
        // Pixmaps must not outlive the application that made them; drop them when it ends.
        qAddPostRoutine([] { cache().clear(); });
    }
    static std::uint64_t uses = 0;
    CachedSet& slot = pictures[key];
    slot.lastUse = ++uses;
    if (!slot.pictures) slot.pictures.reset(new CardPictures(key / 100.0));
    if (pictures.size() > KeptSets) {
        // The pixmaps already shown stay alive in their widgets: a QPixmap shares its data.
        const auto oldest =
            std::min_element(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
        pictures.erase(oldest);
    }
    return *slot.pictures;
}

} // namespace ventora
