/*
 * Draws the three court figures from filled paths and thick strokes at fixed positions in card
 * coordinates, where y grows downwards. paintCourtFigure picks the figure by rank, and each figure
 * then paints from back to front, so the order of the calls decides what hides what. The small
 * helpers for limbs, hands, faces and necks set their own pens and brushes and leave them changed.
 * Code that draws on the painter directly therefore has to set what it needs first, and
 * paintCourtFigure restores the caller's state at the end.
 */
#include "ui/court_figures.h"

#include "ui/paint_helpers.h"
#include "ui/suit_symbols.h"

#include <QLinearGradient>

namespace ventora {
namespace {

// The usual outline width, in card units; paintLimb adds it once on each side of a stroke.
constexpr qreal Line = 0.6;

// Shades from a lighter left edge to a darker right edge, so all cloth looks lit from the left.
// Left and right are card coordinates and should match the shape's own extent, or only part of the
// shading shows.
QLinearGradient clothGradient(qreal left, qreal right, const QColor& colour) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, colour.darker(130));
    return g;
}

// An arm or a leg: a thick stroke of colour with a dark edge.
void paintLimb(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& colour) {
    // The dark stroke goes first and is wider, so the coloured one leaves a rim: a width of 4.2 is
    // laid over 5.4, which shows 0.6 on either side.
    p.setPen(roundPen(ink::outline(), width + 2 * Line));
    p.drawLine(from, to);
    p.setPen(roundPen(colour, width));
    p.drawLine(from, to);
}

// Callers paint the hand after its arm, so that it covers the end of the sleeve.
void paintHand(QPainter& p, QPointF at) {
    fillOutlined(p, ellipsePath(at, 1.6, 1.6), ink::skin(), ink::outline(), Line);
}

void paintShadow(QPainter& p, QPointF centre, qreal rx) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(centre, rx, 2.0);
}

// Eyes and mouth are placed by fractions of the radii, so they follow the size of the face, while
// the eyes themselves stay 0.6 in radius. With rx 4.2 and ry 4.8 the eyes sit 1.68 to either side
// and the mouth 2.4 below the centre.
void paintFace(QPainter& p, QPointF centre, qreal rx, qreal ry) {
    fillOutlined(p, ellipsePath(centre, rx, ry), ink::skin(), ink::outline(), Line);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline());
    p.drawEllipse(centre + QPointF(-rx * 0.4, -ry * 0.05), 0.6, 0.6);
    p.drawEllipse(centre + QPointF(rx * 0.4, -ry * 0.05), 0.6, 0.6);
    p.setPen(roundPen(QColor(170, 60, 50), 0.6));
    p.drawLine(centre + QPointF(-rx * 0.25, ry * 0.5), centre + QPointF(rx * 0.25, ry * 0.5));
}

// The point given is the middle of the neck's upper edge, and the neck is 3.2 wide. Heads are
// painted after it and hide its top.
void paintNeck(QPainter& p, QPointF top, qreal height) {
    fillOutlined(p,
                 polygonPath({top + QPointF(-1.6, 0), top + QPointF(1.6, 0), top + QPointF(1.6, height),
                              top + QPointF(-1.6, height)}),
                 ink::skin(), ink::outline(), Line);
}

// The fante: a young page standing with his legs apart, cap and feather, the symbol held high.

void paintFanteBody(QPainter& p, const SuitColours& c) {
    // Legs and the lowered arm come before the tunic, which hides where they join the body: the
    // legs start at y 56 and the hem lies at 58.
    paintLimb(p, {28, 56}, {27.5, 76.5}, 4.2, c.main);
    paintLimb(p, {34.5, 56}, {35.5, 76.5}, 4.2, c.dark);
    fillOutlined(p, ellipsePath({26.5, 78.3}, 3.4, 1.7), ink::outline(), ink::outline(), 0);
    fillOutlined(p, ellipsePath({36.5, 78.3}, 3.4, 1.7), ink::outline(), ink::outline(), 0);
    paintLimb(p, {24.5, 30}, {21.5, 46.5}, 3.6, c.light);
    paintHand(p, {21.5, 48});

    QPainterPath tunic;
    tunic.moveTo(24, 28);
    tunic.lineTo(38, 28);
    tunic.cubicTo(38.5, 36, 37, 42, 37.5, 45);
    tunic.lineTo(41.5, 58);
    tunic.lineTo(20.5, 58);
    tunic.lineTo(24.5, 45);
    tunic.cubicTo(25, 42, 23.5, 36, 24, 28);
    tunic.closeSubpath();
    fillOutlined(p, tunic, clothGradient(20, 42, c.main), ink::outline(), Line);
    fillOutlined(p, polygonPath({{24.4, 43.6}, {37.6, 43.6}, {37.8, 46.2}, {24.2, 46.2}}), c.dark,
                 ink::outline(), 0.4);
    // The light seam is drawn in two pieces, ending at 43 and starting again at 47, to leave the
    // belt between 43.6 and 46.2 clear.
    p.setPen(roundPen(c.light, 0.9));
    p.drawLine(QPointF(31, 30), QPointF(31, 43));
    p.drawLine(QPointF(31, 47), QPointF(31, 57));
}

void paintFanteHead(QPainter& p, const SuitColours& c) {
    paintNeck(p, {31, 24}, 4.5);
    // The hair is an ellipse larger than the face and painted before it, so only a rim of it stays
    // visible around the head.
    fillOutlined(p, ellipsePath({31, 20}, 5.4, 5.6), ink::hair(), ink::outline(), Line);
    paintFace(p, {31, 21}, 4.2, 4.8);
    // The feather's path is left open at its base; the cap is painted later and covers that end.
    QPainterPath feather;
    feather.moveTo(27, 14.5);
    feather.cubicTo(24, 13, 22, 10, 21, 6.5);
    feather.cubicTo(24, 8, 26.5, 10.5, 28.5, 13.5);
    fillOutlined(p, feather, Qt::white, ink::outline(), 0.5);
    QPainterPath cap;
    cap.moveTo(24.5, 16.5);
    cap.cubicTo(24, 11.5, 38, 11, 37.5, 16.5);
    cap.closeSubpath();
    fillOutlined(p, cap, c.main, ink::outline(), Line);
    fillOutlined(p, ellipsePath({31, 16.3}, 6.8, 1.5), c.dark, ink::outline(), 0.5);
}

void paintFante(QPainter& p, Suit suit) {
    const SuitColours c = suitColours(suit);
    paintShadow(p, {31.5, 80}, 11);
    paintFanteBody(p, c);
    // Unlike the lowered arm, the raised one is painted over the tunic. Arm, symbol and hand
    // follow in this order so that the hand closes over the foot of the symbol.
    paintLimb(p, {37.5, 30.5}, {44.5, 22.5}, 3.6, c.light);
    paintSuitSymbol(p, suit, QRectF(40, 7, 14, 14), SymbolDetail::Pip);
    paintHand(p, {45, 22});
    paintFanteHead(p, c);
}

// The cavallo: a brown horse walking to the left, its saddle cloth in the suit's colour, the rider
// holding the symbol up.

const QColor Horse(150, 98, 52);

void paintHorseHead(QPainter& p) {
    QPainterPath neck;
    neck.moveTo(23, 53);
    neck.cubicTo(20, 47, 17, 42, 14, 37);
    neck.lineTo(19.5, 33.5);
    neck.cubicTo(22.5, 40, 26, 45, 30, 50);
    neck.closeSubpath();
    fillOutlined(p, neck, Horse, ink::outline(), Line);
    // The head is a level ellipse turned by 128 degrees, which points its long axis down and to
    // the left, with the muzzle near (9.3, 44.2). The restore matters, because the ear, mane, eye
    // and nostril below are again given in card coordinates.
    p.save();
    p.translate(13.2, 39.2);
    p.rotate(128);
    fillOutlined(p, ellipsePath({0, 0}, 6.4, 2.9), Horse, ink::outline(), Line);
    p.restore();
    fillOutlined(p, polygonPath({{16.2, 34}, {17.6, 30.2}, {19, 34}}), Horse, ink::outline(), 0.5);
    p.setPen(roundPen(Horse.darker(220), 1.6));
    p.drawLine(QPointF(17.5, 33.5), QPointF(27, 47.5));
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline());
    p.drawEllipse(QPointF(14.8, 37.2), 0.7, 0.7);
    p.drawEllipse(QPointF(9.2, 43.2), 0.5, 0.5);
}

void paintHorse(QPainter& p, const SuitColours& c) {
    paintShadow(p, {33, 80.3}, 16);
    // The two far legs are thinner and darker and are painted before the body, which hides their
    // tops. The near legs follow after the body, and the saddle cloth then covers most of their
    // upper ends.
    paintLimb(p, {22, 61}, {19.5, 78.5}, 2.4, Horse.darker(125));
    paintLimb(p, {42.5, 61}, {45, 78.5}, 2.4, Horse.darker(125));
    QPainterPath tail;
    tail.moveTo(46.5, 53);
    tail.cubicTo(51, 54, 52.5, 58, 51.5, 63.5);
    // Without this the open curve of the tail would be filled with the brush that paintShadow left
    // behind.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(Horse.darker(220), 2.4));
    p.drawPath(tail);
    QLinearGradient body(0, 49, 0, 65);
    body.setColorAt(0, Horse.lighter(125));
    body.setColorAt(1, Horse.darker(125));
    fillOutlined(p, ellipsePath({33, 57}, 14.5, 7.5), body, ink::outline(), Line);
    paintHorseHead(p);
    paintLimb(p, {25.5, 62}, {24.5, 78.5}, 2.6, Horse);
    paintLimb(p, {39.5, 62}, {40, 78.5}, 2.6, Horse);
    // These x values repeat the lower ends of the four legs, so a leg that is moved needs its hoof
    // moved too.
    for (const qreal x : {19.5, 24.5, 40.0, 45.0})
        fillOutlined(p, ellipsePath({x, 79.3}, 1.9, 1.1), ink::outline(), ink::outline(), 0);

    QPainterPath cloth;
    cloth.moveTo(25, 49.5);
    cloth.lineTo(42, 49.5);
    cloth.lineTo(43.5, 63);
    // Scallops the lower edge from right to left: the curves end at x 38.8, 33.8, 28.8 and 23.8,
    // all at y 63. A quadratic curve reaches halfway to its control point, so each one dips to
    // 64.5.
    for (int i = 0; i < 4; ++i) cloth.quadTo(41.3 - i * 5, 66, 38.8 - i * 5, 63);
    cloth.closeSubpath();
    fillOutlined(p, cloth, clothGradient(24, 44, c.main), ink::outline(), Line);
    p.setPen(roundPen(c.light, 0.8));
    p.drawLine(QPointF(25.5, 52), QPointF(41.8, 52));
}

void paintRider(QPainter& p, Suit suit, const SuitColours& c) {
    paintLimb(p, {35.5, 50}, {34.5, 60}, 3.4, c.dark);
    fillOutlined(p, ellipsePath({35.5, 61.3}, 2.7, 1.6), ink::outline(), ink::outline(), 0);
    fillOutlined(p, polygonPath({{30.5, 34}, {39, 34}, {40.5, 50}, {29.5, 50}}),
                 clothGradient(29, 41, c.main), ink::outline(), Line);
    // The rein runs from the lowered hand to the horse's muzzle. It is drawn before that arm and
    // hand, which then cover its near end.
    p.setPen(roundPen(ink::outline(), 0.5));
    p.drawLine(QPointF(29.5, 44.5), QPointF(10, 43));
    paintLimb(p, {31.5, 36}, {29.5, 44}, 3, c.light);
    paintHand(p, {29.5, 45});
    paintLimb(p, {38.5, 36}, {45.5, 25.5}, 3, c.light);
    paintSuitSymbol(p, suit, QRectF(41, 9, 13, 13), SymbolDetail::Pip);
    paintHand(p, {46, 25.5});
    paintNeck(p, {34.8, 29.5}, 4.5);
    paintFace(p, {34.8, 26.5}, 3.8, 4.4);
    // The crown of the hat comes first, then the brim across its lower edge and the light band
    // above the brim.
    fillOutlined(p, polygonPath({{31.8, 23.2}, {32.5, 17.8}, {37.3, 17.8}, {38, 23.2}}), c.dark,
                 ink::outline(), 0.5);
    fillOutlined(p, ellipsePath({34.9, 23.2}, 6, 1.4), c.dark, ink::outline(), 0.5);
    p.setPen(roundPen(c.light, 0.8));
    p.drawLine(QPointF(32.3, 21.3), QPointF(37.5, 21.3));
}

void paintCavallo(QPainter& p, Suit suit) {
    const SuitColours c = suitColours(suit);
    // The horse has to be complete before the rider, whose leg hangs over the saddle cloth.
    paintHorse(p, c);
    paintRider(p, suit, c);
}

// The re: an old king with a grey beard and a gold crown, in a long robe trimmed with ermine,
// sceptre in one hand and the symbol in the other, before a wooden throne.

void paintErmine(QPainter& p, const QPainterPath& band) {
    fillOutlined(p, band, Qt::white, ink::outline(), 0.5);
    p.save();
    // Intersecting keeps a clip the caller has already set, and the restore below removes the
    // band's clip again; otherwise everything painted later would be cut to this band.
    p.setClipPath(band, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline());
    // The spots lie on a fixed grid that spans the whole robe, and the clip keeps those inside the
    // band. A row whose y has an odd whole part starts half a step further right: y 29 starts at x
    // 14.6, y 32.2 at 13.
    for (qreal y = 29; y < 82; y += 3.2)
        for (qreal x = 13 + (static_cast<int>(y) % 2) * 1.6; x < 50; x += 3.2)
            p.drawEllipse(QPointF(x, y), 0.45, 0.7);
    p.restore();
}

void paintThrone(QPainter& p) {
    QPainterPath back;
    back.addRoundedRect(QRectF(18, 17, 27, 46), 2, 2);
    fillOutlined(p, back, clothGradient(18, 45, ink::wood()), ink::outline(), Line);
    fillOutlined(p, ellipsePath({18.8, 16.5}, 2, 2), ink::gold(), ink::goldDark(), 0.5);
    fillOutlined(p, ellipsePath({44.2, 16.5}, 2, 2), ink::gold(), ink::goldDark(), 0.5);
}

void paintRobe(QPainter& p, const SuitColours& c) {
    QPainterPath robe;
    robe.moveTo(23.5, 31);
    robe.lineTo(39.5, 31);
    robe.cubicTo(42, 45, 45, 62, 46.8, 80);
    robe.lineTo(15, 80);
    robe.cubicTo(17, 62, 20, 45, 23.5, 31);
    robe.closeSubpath();
    fillOutlined(p, robe, clothGradient(15, 47, c.main), ink::outline(), Line);
    // The front band is painted first, then the hem across its lower end, and the collar last,
    // which hides the band's upper end at y 34.
    paintErmine(p, polygonPath({{29.2, 34}, {33.8, 34}, {35, 80}, {28, 80}}));
    paintErmine(p, polygonPath({{15.4, 76.8}, {46.5, 76.8}, {46.8, 80}, {15, 80}}));
    QPainterPath collar;
    collar.moveTo(21.5, 31);
    collar.lineTo(41.5, 31);
    collar.quadTo(39, 37.5, 31.5, 37.5);
    collar.quadTo(24, 37.5, 21.5, 31);
    collar.closeSubpath();
    paintErmine(p, collar);
}

void paintCrown(QPainter& p) {
    fillOutlined(p,
                 polygonPath({{25.8, 18.6},
                              {25.8, 11.8},
                              {28.6, 15.4},
                              {31.5, 10.4},
                              {34.4, 15.4},
                              {37.2, 11.8},
                              {37.2, 18.6}}),
                 ink::gold(), ink::goldDark(), Line);
    for (const QPointF at : {QPointF(25.8, 11.6), QPointF(31.5, 10.2), QPointF(37.2, 11.6)})
        fillOutlined(p, ellipsePath(at, 1.1, 1.1), ink::gold(), ink::goldDark(), 0.5);
    // The circlet covers the lower edge of the pointed part, and the jewels are then set on it.
    fillOutlined(p, polygonPath({{25.5, 17.6}, {37.5, 17.6}, {37.5, 20.3}, {25.5, 20.3}}),
                 ink::gold().darker(110), ink::goldDark(), Line);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QPointF(31.5, 19), 1, 0.9);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(QPointF(27.8, 19), 0.7, 0.7);
    p.drawEllipse(QPointF(35.2, 19), 0.7, 0.7);
}

void paintKingHead(QPainter& p) {
    paintNeck(p, {31.5, 28}, 3.5);
    fillOutlined(p, ellipsePath({31.5, 24.5}, 5.4, 5.4), QColor(205, 205, 205), ink::outline(), Line);
    paintFace(p, {31.5, 24.5}, 4.2, 4.8);
    // The beard's upper edge sags to y 27.5 in the middle, just below the mouth at 26.9, so the
    // mouth stays visible. The crown comes last and covers the top of the hair.
    QPainterPath beard;
    beard.moveTo(27.2, 25.5);
    beard.quadTo(27.5, 33, 31.5, 35);
    beard.quadTo(35.5, 33, 35.8, 25.5);
    beard.quadTo(31.5, 29.5, 27.2, 25.5);
    beard.closeSubpath();
    fillOutlined(p, beard, QColor(230, 230, 230), ink::outline(), 0.5);
    paintCrown(p);
}

void paintRe(QPainter& p, Suit suit) {
    const SuitColours c = suitColours(suit);
    paintThrone(p);
    paintShadow(p, {31, 80.3}, 17);
    paintRobe(p, c);
    // The sceptre's staff is the same line drawn twice, gold over a wider dark stroke. It precedes
    // the arm so that the hand at y 51 closes around it.
    p.setPen(roundPen(ink::goldDark(), 1.5));
    p.drawLine(QPointF(19.5, 66), QPointF(19.5, 33));
    p.setPen(roundPen(ink::gold(), 0.8));
    p.drawLine(QPointF(19.5, 66), QPointF(19.5, 33));
    fillOutlined(p, ellipsePath({19.5, 31.5}, 1.9, 1.9), ink::gold(), ink::goldDark(), 0.5);
    // Both sleeves are a shade darker than the robe, which sets them off where they cross it.
    paintLimb(p, {24, 35}, {20.5, 50}, 3.6, c.main.darker(115));
    paintHand(p, {20.3, 51});
    // Held out beside the robe rather than before it, where a symbol of the robe's colour would vanish.
    paintLimb(p, {39, 35}, {47.5, 41}, 3.6, c.main.darker(115));
    paintSuitSymbol(p, suit, QRectF(44, 27, 13, 13), SymbolDetail::Pip);
    paintHand(p, {48.5, 41});
    paintKingHead(p);
}

} // namespace

void paintCourtFigure(QPainter& painter, Suit suit, int rank) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Any rank other than 8 or 9 is drawn as the king, so callers must pass only court ranks.
    if (rank == 8)
        paintFante(painter, suit);
    else if (rank == 9)
        paintCavallo(painter, suit);
    else
        paintRe(painter, suit);
    painter.restore();
}

} // namespace ventora
