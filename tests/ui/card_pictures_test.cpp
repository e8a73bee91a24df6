/*
 * Judges the drawn cards and small pictures by measuring their pixels, with no stored images to
 * compare against. The argb helper brings each pixmap into one known format, the other helpers
 * turn images into a share of pixels, a mean difference or a median hue, and the tests set limits
 * on these numbers. The pictures come from CardPictures::instance, which hands out one shared set
 * for a device pixel ratio, so the tests look at the same objects and must not depend on their
 * order.
 */
#include "ui/card_pictures.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ventora {
namespace {

// The helpers that walk the scan lines read them as QRgb values. That is right only for a 32-bit
// format without premultiplied colours, so every image passes through here first.
QImage argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The share of pixels, from 0 to 1, for which the test holds. An image without pixels gives 0 / 0,
// which is not a number and fails every comparison with a limit.
template <typename Predicate> double shareOfPixels(const QImage& image, Predicate&& test) {
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) hits += test(row[x]) ? 1 : 0;
    }
    return double(hits) / (double(image.width()) * image.height());
}

bool isOpaque(QRgb c) {
    return qAlpha(c) == 255;
}

// Drawn on, that is neither transparent nor the near-white of the card stock.
bool isInked(QRgb c) {
    // The darkest channel decides: pure red has 0 in green and blue and counts as ink, while a
    // pale (240, 240, 235) does not.
    return qAlpha(c) > 128 && std::min({qRed(c), qGreen(c), qBlue(c)}) < 200;
}

// Greys have no saturation and very dark pixels no dependable hue. Both are kept out, as medianHue
// builds on this test.
bool isColourful(QRgb c) {
    const QColor colour = QColor::fromRgba(c);
    return colour.alpha() == 255 && colour.hsvSaturation() > 120 && colour.value() > 60;
}

// The share of pixels that differ noticeably between two images of one size.
double differingShare(const QImage& a, const QImage& b) {
    // Both images must have the same size, since b is read with the width and height of a.
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The differences of all four channels are added up. A shift of 12 in each makes 48
            // and is still let pass; 13 in each makes 52 and counts.
            const int d = std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x])) +
                          std::abs(qBlue(ra[x]) - qBlue(rb[x])) + std::abs(qAlpha(ra[x]) - qAlpha(rb[x]));
            differing += d > 48 ? 1 : 0;
        }
    }
    return double(differing) / (double(a.width()) * a.height());
}

// The average difference of a colour channel, on the scale of 0 to 255, with alpha left out. A
// pixel that is off by 30 in red alone adds 10. Unlike differingShare it also counts small shifts.
// Both images must have one size here too.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += (std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x])) +
                    std::abs(qBlue(ra[x]) - qBlue(rb[x]))) /
                   3.0;
    }
    return sum / (double(a.width()) * a.height());
}

// The median hue, in degrees, of the strongly coloured pixels of some images.
int medianHue(const std::vector<QImage>& images) {
    std::vector<int> hues;
    for (const QImage& image : images)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb c = image.pixel(x, y); isColourful(c))
                    hues.push_back(QColor::fromRgb(c).hsvHue());
    // Without a coloured pixel there is no middle element to take; -1 lies outside the hues and is
    // what the callers test for.
    if (hues.empty()) return -1;
    // Only the middle element has to be in its place, so a full sort is not needed. Of an even
    // number of hues, the upper of the two middle ones is taken.
    std::nth_element(hues.begin(), hues.begin() + hues.size() / 2, hues.end());
    return hues[hues.size() / 2];
}

// Hues lie on a circle, so the shorter way round counts: 350 and 10 are 340 apart one way and 360
// - 340 = 20 the other.
int hueDistance(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// Rounds to whole pixels: a card of 63 by 88 at ratio 1.5 is 94.5 by 132 and becomes 95 by 132.
QSize pixelSize(QSize logical, qreal dpr) {
    return {qRound(logical.width() * dpr), qRound(logical.height() * dpr)};
}

} // namespace

// Checks the pictures as a player and the main window would meet them: 41 distinct cards of the
// card's shape at each device pixel ratio, suits told apart by colour, the same drawing at every
// ratio, small pictures present, and everything built only once.
class CardPicturesTest : public QObject {
    Q_OBJECT

  private:
    // The table shared by the _data slots. It is private but no slot, so Qt Test does not take it
    // for a test.
    static void addRatios() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1.5") << 1.5;
        QTest::newRow("ratio 2") << 2.0;
    }

  private slots:
    void cardsHaveTheCardsShape_data() { addRatios(); }
    void cardsHaveTheCardsShape() {
        QFETCH(qreal, dpr);
        const QList<QPixmap>& cards = CardPictures::instance(dpr).cardBitmaps();
        // The back at index 0 and the forty faces from 1 to 40.
        QCOMPARE(cards.size(), 41);
        const QSize logical = CardPictures::cardSize();
        QCOMPARE(logical, QSize(63, 88));
        for (qsizetype n = 0; n < cards.size(); ++n) {
            const QPixmap& card = cards[n];
            QVERIFY2(!card.isNull(), qPrintable(QString("card %1").arg(n)));
            QCOMPARE(card.size(), pixelSize(logical, dpr));
            QCOMPARE(card.devicePixelRatio(), dpr);
            const QSizeF shown = card.deviceIndependentSize();
            // Rounding to whole pixels may shift the shown size: 95 / 1.5 is 63.33 and not 63. One
            // device pixel, here 0.67, is the most allowed.
            QVERIFY(std::abs(shown.width() - logical.width()) <= 1 / dpr);
            QVERIFY(std::abs(shown.height() - logical.height()) <= 1 / dpr);
        }
    }

    void cardsAreDrawnOnWithRoundCorners_data() { addRatios(); }
    void cardsAreDrawnOnWithRoundCorners() {
        QFETCH(qreal, dpr);
        const QList<QPixmap>& cards = CardPictures::instance(dpr).cardBitmaps();
        for (qsizetype n = 0; n < cards.size(); ++n) {
            const QImage image = argb(cards[n]);
            const QString what = QString("card %1").arg(n);
            // Only the corners may be see-through, so more than nine tenths have to be fully
            // opaque.
            QVERIFY2(shareOfPixels(image, isOpaque) > 0.9, qPrintable(what));
            QVERIFY2(shareOfPixels(image, isInked) > 0.03, qPrintable(what));
            // The outermost corner pixels may keep a trace of the smoothed edge, so they need not
            // be wholly transparent.
            QVERIFY2(qAlpha(image.pixel(0, 0)) < 64, qPrintable(what));
            QVERIFY2(qAlpha(image.pixel(image.width() - 1, image.height() - 1)) < 64, qPrintable(what));
            QVERIFY2(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) == 255, qPrintable(what));
        }
    }

    void allFortyOnePicturesDiffer_data() { addRatios(); }
    void allFortyOnePicturesDiffer() {
        QFETCH(qreal, dpr);
        const QList<QPixmap>& cards = CardPictures::instance(dpr).cardBitmaps();
        std::vector<QImage> images;
        for (const QPixmap& card : cards) images.push_back(argb(card));
        // Compares each pair once, 820 for 41 pictures. At ratio 1 a card has 63 * 88 = 5544
        // pixels, so a share above 0.005 means at least 28 that differ.
        for (size_t a = 0; a < images.size(); ++a)
            for (size_t b = a + 1; b < images.size(); ++b)
                QVERIFY2(differingShare(images[a], images[b]) > 0.005,
                         qPrintable(QString("pictures %1 and %2 look alike").arg(a).arg(b)));
    }

    void backDiffersFromEveryFace_data() { addRatios(); }
    void backDiffersFromEveryFace() {
        QFETCH(qreal, dpr);
        const QList<QPixmap>& cards = CardPictures::instance(dpr).cardBitmaps();
        const QImage back = argb(cards[0]);
        // The back is covered for more than half with ink, against the 0.03 asked of every picture
        // above.
        QVERIFY(shareOfPixels(back, isInked) > 0.5);
        for (qsizetype n = 1; n < cards.size(); ++n)
            QVERIFY2(differingShare(back, argb(cards[n])) > 0.3, qPrintable(QString("card %1").arg(n)));
    }

    void suitsHaveDistinctColours() {
        const QList<QPixmap>& cards = CardPictures::instance(1.0).cardBitmaps();
        std::vector<int> hues;
        for (int suit = 0; suit < 4; ++suit) {
            std::vector<QImage> pipCards;
            // Each suit fills ten places after the back: suit 0 has its ranks 2 to 7 at 2 to 7,
            // suit 3 at 32 to 37. The other ranks are left out of the measure.
            for (int rank = 2; rank <= 7; ++rank) pipCards.push_back(argb(cards[suit * 10 + rank]));
            hues.push_back(medianHue(pipCards));
            // A suit without colour has to fail here, as its -1 would otherwise enter the
            // distances below like a hue.
            QVERIFY2(hues.back() >= 0, qPrintable(QString("suit %1 has no colour").arg(suit)));
        }
        for (size_t a = 0; a < hues.size(); ++a)
            for (size_t b = a + 1; b < hues.size(); ++b)
                QVERIFY2(
                    hueDistance(hues[a], hues[b]) >= 30,
                    qPrintable(
                        QString("suits %1 and %2: hues %3 and %4").arg(a).arg(b).arg(hues[a]).arg(hues[b])));
    }

    // Both ratios reduced to a coarse grid, where fine lines and antialiasing hardly count: what
    // remains is where things are drawn and in what colour, which must not change with the ratio.
    void sameDrawingAtEveryRatio() {
        const QList<QPixmap>& small = CardPictures::instance(1.0).cardBitmaps();
        const QList<QPixmap>& large = CardPictures::instance(2.0).cardBitmaps();
        // A cell covers about three by three pixels at ratio 1 and six by six at ratio 2. Ignoring
        // the aspect ratio makes both results exactly this size, which meanDifference needs.
        const QSize coarse(21, 29);
        for (qsizetype n = 0; n < small.size(); ++n) {
            const QImage a = argb(small[n]).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage b = argb(large[n]).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double difference = meanDifference(a, b);
            QVERIFY2(difference < 10, qPrintable(QString("card %1 differs by %2").arg(n).arg(difference)));
        }
    }

    void smallPictures_data() { addRatios(); }
    void smallPictures() {
        QFETCH(qreal, dpr);
        const CardPictures& pictures = CardPictures::instance(dpr);
        // The pixmaps are held by value, which is cheap, as copies share their pixels. Each case
        // carries its logical size, from which the pixel size follows as for the cards.
        const struct {
            const char* name;
            QPixmap picture;
            QSize logical;
        } cases[] = {
            {"sideways back", pictures.sidewaysBack(), CardPictures::sidewaysBackSize()},
            {"pointing hand", pictures.pointingHand(false), CardPictures::pointingHandSize()},
            {"greyed hand", pictures.pointingHand(true), CardPictures::pointingHandSize()},
            {"emblem", pictures.emblem(), CardPictures::emblemSize()},
        };
        for (const auto& c : cases) {
            QVERIFY2(!c.picture.isNull(), c.name);
            QCOMPARE(c.picture.size(), pixelSize(c.logical, dpr));
            QCOMPARE(c.picture.devicePixelRatio(), dpr);
            QVERIFY2(shareOfPixels(argb(c.picture), isInked) > 0.05, c.name);
        }
        // The one check that the back really lies on its side.
        QVERIFY(CardPictures::sidewaysBackSize().width() > CardPictures::sidewaysBackSize().height());
    }

    void sidewaysBackLooksLikeTheBack() {
        const CardPictures& pictures = CardPictures::instance(2.0);
        const int backHue = medianHue({argb(pictures.cardBitmaps()[0])});
        const int sidewaysHue = medianHue({argb(pictures.sidewaysBack())});
        // If neither picture had any colour, both hues would be -1 and their distance 0, and the
        // next check would pass.
        QVERIFY(backHue >= 0);
        QVERIFY(hueDistance(backHue, sidewaysHue) < 10);
        QVERIFY(shareOfPixels(argb(pictures.sidewaysBack()), isInked) > 0.5);
    }

    void greyedHandIsTheHandInGrey() {
        const CardPictures& pictures = CardPictures::instance(2.0);
        const QImage hand = argb(pictures.pointingHand(false));
        const QImage grey = argb(pictures.pointingHand(true));
        QVERIFY(shareOfPixels(hand, isColourful) > 0.02);
        // Exactly none: a single coloured pixel makes the share differ from 0.
        QCOMPARE(shareOfPixels(grey, isColourful), 0.0);
        // The same alpha at every pixel means the same outline and the same smoothed edges, so
        // only the colours may change.
        for (int y = 0; y < hand.height(); ++y)
            for (int x = 0; x < hand.width(); ++x)
                QCOMPARE(qAlpha(grey.pixel(x, y)), qAlpha(hand.pixel(x, y)));
    }

    void iconOffersTheUsualSizes() {
        const QIcon icon = CardPictures::instance(1.0).icon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        // These are the sizes the icon holds itself; others could only be had by scaling.
        for (const int side : {16, 32, 48}) QVERIFY(sizes.contains(QSize(side, side)));
        // Converted by hand, since shareOfPixels relies on the 32-bit format.
        QVERIFY(shareOfPixels(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                              isInked) > 0.1);
    }

    void builtOncePerRatio() {
        const CardPictures& first = CardPictures::instance(2.0);
        const CardPictures& again = CardPictures::instance(2.0);
        // Compares addresses: the second call has to return the very same object and not an equal
        // one.
        QCOMPARE(&again, &first);
        QCOMPARE(&again.cardBitmaps(), &first.cardBitmaps());
        // Ratios that differ only by a small rounding error share one set, so the lookup must not
        // ask for exact equality.
        QCOMPARE(&CardPictures::instance(2.0001), &first);
        QVERIFY(&CardPictures::instance(1.0) != &first);
        // A ratio of 0 cannot size a picture and is answered with the set for 1.0.
        QCOMPARE(CardPictures::instance(0).devicePixelRatio(), 1.0);

        // Copies of a pixmap keep its cache key until one of them is changed, so equal keys show
        // that the pictures were not drawn again.
        const QList<QPixmap> copy = first.cardBitmaps();
        const QList<QPixmap>& later = CardPictures::instance(2.0).cardBitmaps();
        for (qsizetype n = 0; n < copy.size(); ++n) QCOMPARE(later[n].cacheKey(), copy[n].cacheKey());
        // The other accessors have to return the stored picture too, rather than draw one at each
        // call.
        QCOMPARE(again.sidewaysBack().cacheKey(), first.sidewaysBack().cacheKey());
        QCOMPARE(again.pointingHand(true).cacheKey(), first.pointingHand(true).cacheKey());
        QCOMPARE(again.emblem().cacheKey(), first.emblem().cacheKey());
        QCOMPARE(again.icon().cacheKey(), first.icon().cacheKey());
    }
};

} // namespace ventora

// Pixmaps can be made only once the application object exists, and the main provided here creates
// it before the first test asks for pictures.
QTEST_MAIN(ventora::CardPicturesTest)
#include "card_pictures_test.moc"
