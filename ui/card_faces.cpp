/*
 * Paints a card face in fixed 63 by 88 coordinates, leaving any scaling to the caller's painter.
 * The stock goes down first, then the rank picks the middle: an ace's large symbol, a table of pip
 * positions for two to seven, or a court figure clipped to a stepped panel. The corner indices
 * come last, so they lie over whatever the middle painted. The boxes, pip tables and panel outline
 * are tuned to each other, so moving an index means checking the other two.
 */
#include "ui/card_faces.h"

#include "ui/court_figures.h"
#include "ui/paint_helpers.h"
#include "ui/picture_palette.h"
#include "ui/suit_symbols.h"

#include <QFont>
#include <QTransform>

#include <span>

namespace ventora {
namespace {

constexpr QRectF NumeralBox{2.0, 3.0, 12.0, 10.5};
constexpr QRectF IndexSymbolBox{4.0, 15.0, 8.0, 8.0};
// The bottom-right index mirrors the top-left one but stays upright: cards never turn on the
// table, and an upright 6 cannot be taken for a 9.
constexpr QRectF LowerNumeralBox{CardFaceSize.width() - 14.0, CardFaceSize.height() - 13.5, 12.0, 10.5};
// This gives 51 to 59 across and 65 to 73 down, so the lower symbol stands above its numeral,
// which starts at 74.5.
constexpr QRectF LowerSymbolBox{CardFaceSize.width() - 12.0, CardFaceSize.height() - 23.0, 8.0, 8.0};
constexpr QPointF CardCentre{31.5, 44.0};

QPainterPath numeralPath(int rank) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    // The size only sets the scale of the outline; paintNumeral stretches the result to its box.
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, QString::number(rank));
    return path;
}

// Fits the numeral's own outline into box, whatever font the system supplied: the height always
// fills the box and a wide "10" is narrowed instead of shrunk.
void paintNumeral(QPainter& p, int rank, const QRectF& box, const QColor& colour) {
    const QPainterPath path = numeralPath(rank);
    const QRectF bounds = path.boundingRect();
    // A font that yields no outline would otherwise lead to a division by zero below.
    if (bounds.isEmpty()) return;
    const qreal sy = box.height() / bounds.height();
    // For example, an outline 140 wide and 75 high in a 12 by 10.5 box gets sy 0.14 but sx 0.086,
    // so it is squeezed to the box's width at full height.
    const qreal sx = std::min(sy, box.width() / bounds.width());
    // The call made last applies first: the outline's centre moves to the origin, is scaled there,
    // then moves to the box's centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-bounds.center().x(), -bounds.center().y());
    p.fillPath(t.map(path), colour);
}

void paintCornerIndices(QPainter& p, Card card) {
    const Suit suit = suitOfCard(card);
    const QColor colour = suitColours(suit).index;
    paintNumeral(p, RankOf(card), NumeralBox, colour);
    paintSuitSymbol(p, suit, IndexSymbolBox, SymbolDetail::Index);
    paintNumeral(p, RankOf(card), LowerNumeralBox, colour);
    paintSuitSymbol(p, suit, LowerSymbolBox, SymbolDetail::Index);
}

// The span does not own its points; it stays valid because pipLayout's tables are static.
struct PipLayout {
    qreal size;
    std::span<const QPointF> centres;
};

// Where the pips of the cards two to seven lie. The top-left and bottom-right corners stay free for
// the indices.
PipLayout pipLayout(int rank) {
    static constexpr QPointF two[] = {{31.5, 26}, {31.5, 62}};
    static constexpr QPointF three[] = {{31.5, 22}, {31.5, 44}, {31.5, 66}};
    static constexpr QPointF four[] = {{22, 27}, {41, 27}, {22, 61}, {41, 61}};
    static constexpr QPointF five[] = {{22, 24}, {41, 24}, {31.5, 44}, {22, 64}, {41, 64}};
    static constexpr QPointF six[] = {{22, 22}, {41, 22}, {22, 44}, {41, 44}, {22, 66}, {41, 66}};
    // The upper left pip, 13 wide, starts at 15.5, just right of the numeral box that ends at 14.
    // The middle row can spread out to 9 and 54 because it lies below the upper index and above
    // the lower one.
    static constexpr QPointF seven[] = {{22, 20},   {41, 20}, {15.5, 44}, {31.5, 44},
                                        {47.5, 44}, {22, 68}, {41, 68}};
    switch (rank) {
    case 2:
        return {22, two};
    case 3:
        return {19, three};
    case 4:
        return {17, four};
    case 5:
        return {15, five};
    case 6:
        return {14, six};
    // Only seven gets here, since paintCardFace sends ranks two to seven to the pips.
    default:
        return {13, seven};
    }
}

void paintPips(QPainter& p, Suit suit, int rank) {
    const PipLayout layout = pipLayout(rank);
    for (const QPointF& centre : layout.centres) {
        const QRectF box(centre.x() - layout.size / 2, centre.y() - layout.size / 2, layout.size,
                         layout.size);
        paintSuitSymbol(p, suit, box, SymbolDetail::Pip);
    }
}

// Every box is centred on the card and fits the oval's extent of 44 by 63; only the proportions
// differ by suit.
QRectF aceSymbolBox(Suit suit) {
    switch (suit) {
    case Suit::Coins:
        return {CardCentre.x() - 22, CardCentre.y() - 22, 44, 44};
    case Suit::Cups:
        return {CardCentre.x() - 20, CardCentre.y() - 25, 40, 50};
    default:
        return {CardCentre.x() - 20, CardCentre.y() - 31, 40, 62};
    }
}

void paintAce(QPainter& p, Suit suit) {
    const SuitColours c = suitColours(suit);
    fillOutlined(p, ellipsePath(CardCentre, 22, 31.5), c.tint, c.dark, 0.8);
    // With a brush still set, the inner ring would be filled and hide the tint.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c.main, 0.5));
    p.drawEllipse(CardCentre, 20, 29.5);
    paintSuitSymbol(p, suit, aceSymbolBox(suit), SymbolDetail::Ace);
}

QPainterPath courtPanel() {
    QPainterPath path;
    // The outline steps in at two corners to leave room for the indices: the upper left one ends
    // at 14 across and 23 down, the notch at 16 and 25.
    path.addPolygon(QPolygonF(
        QList<QPointF>{{16, 4}, {59, 4}, {59, 64}, {47, 64}, {47, 84}, {4, 84}, {4, 25}, {16, 25}, {16, 4}}));
    path.closeSubpath();
    return path;
}

void paintCourtCard(QPainter& p, Suit suit, int rank) {
    const SuitColours c = suitColours(suit);
    const QPainterPath panel = courtPanel();
    p.fillPath(panel, c.tint);
    p.save();
    p.setClipPath(panel);
    paintCourtFigure(p, suit, rank);
    // The clip must be gone before the outline is drawn, or it would cut away the outer half of
    // the stroke.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c.dark, 0.8));
    p.drawPath(panel);
}

} // namespace

void paintCardStock(QPainter& painter, const QRectF& card) {
    const qreal radius = card.width() * 0.065;
    QPainterPath stock;
    // The inset is half the outline's width of 0.8, so the border stays inside the card's
    // rectangle.
    stock.addRoundedRect(card.adjusted(0.4, 0.4, -0.4, -0.4), radius, radius);
    fillOutlined(painter, stock, ink::stock(), ink::border(), 0.8);
}

void paintCardFace(QPainter& painter, Card card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardStock(painter, QRectF(QPointF(0, 0), CardFaceSize));
    const Suit suit = suitOfCard(card);
    const int rank = RankOf(card);
    if (rank == 1)
        paintAce(painter, suit);
    else if (rank <= 7)
        paintPips(painter, suit, rank);
    else
        paintCourtCard(painter, suit, rank);
    paintCornerIndices(painter, card);
    painter.restore();
}

} // namespace ventora
