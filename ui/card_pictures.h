#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

// Every picture the program shows, drawn by the program itself: the card back and the forty faces
// (the CardBitmaps list, entry 0 the back, entry n the face of card n), the back of a card lying on
// its side for the sweep headers, the pointing hand of the turn indicators with its greyed copy, and
// the emblem with the window icon built from it.
//
// Each picture is rendered the first time it is asked for, once per device pixel ratio, at its size of
// use times that ratio, and carries the ratio, so a QLabel shows them crisp at their logical size on any
// screen. Where the layout itself is scaled (positions given at 120 ppi on a screen of another DPI), pass the
// device pixel ratio times that scale. A QGuiApplication must exist; the pictures live until it ends.
namespace ventora {

class CardPictures {
  public:
    // The pictures for dpr (ratios equal to two decimals share one set), built on first request. Only
    // the few sets used last are kept (a window can be dragged through many sizes): hold the reference
    // no longer than the call that uses it; the pixmaps themselves may be kept as long as needed.
    static const CardPictures& instance(qreal dpr);

    qreal devicePixelRatio() const { return dpr_; }

    // CardBitmaps entry 0 (the back) or 1..40 (the face of that card), cardSize() logical; a null
    // picture for any other entry.
    QPixmap card(int entry) const;
    // All 41 entries, each painted now if it has not been yet.
    const QList<QPixmap>& cardBitmaps() const;
    // The back lying on its side, sidewaysBackSize() logical.
    QPixmap sidewaysBack() const;
    // The turn indicator's hand, pointing to the right; greyed for a disabled button.
    QPixmap pointingHand(bool greyed) const;
    // The emblem, emblemSize() logical.
    QPixmap emblem() const;
    // The emblem at the usual icon sizes, for windows; each size is painted when first asked for.
    QIcon icon() const { return icon_; }

    static QSize cardSize() { return {63, 88}; }
    static QSize sidewaysBackSize() { return {61, 38}; }
    static QSize pointingHandSize() { return {16, 16}; }
    static QSize emblemSize() { return {41, 40}; }

    CardPictures(const CardPictures&) = delete;
    CardPictures& operator=(const CardPictures&) = delete;

  private:
    explicit CardPictures(qreal dpr);

    qreal dpr_;
    mutable QList<QPixmap> cards_;
    mutable QPixmap sidewaysBack_;
    mutable QPixmap hand_;
    mutable QPixmap greyHand_;
    mutable QPixmap emblem_;
    QIcon icon_;
};

} // namespace ventora
