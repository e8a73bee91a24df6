/*
 * Draws the four suit symbols from paths and gradients in small coordinates centred on the origin,
 * with y growing downwards. paintSuitSymbol saves the painter and hands it to the painter of one
 * suit, which sets up a UnitFrame on the box, takes its px as the unit for thin outlines and
 * paints from back to front. The order of the calls is therefore part of the picture: later shapes
 * hide the rough ends of earlier ones. The detail level decides where a symbol stops, the index
 * first and the ace last.
 */
#include "ui/suit_symbols.h"

#include "ui/paint_helpers.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace ventora {
namespace {

// Angle 0 points right and, as y grows downwards, angles run clockwise: polar(1, 90) is (0, 1),
// below the centre.
QPointF polar(qreal radius, qreal angleDegrees) {
    const qreal a = angleDegrees * std::numbers::pi / 180.0;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// Shades a round body from side to side, with the light stripe left of the middle. For the cup's
// half width of 0.72 it falls at -0.72 + 0.3 * 1.44 = -0.288. The half width should match the
// shape's widest part, since beyond it the end colours simply go on.
QLinearGradient acrossGradient(qreal halfWidth, const SuitColours& c) {
    QLinearGradient g(-halfWidth, 0, halfWidth, 0);
    g.setColorAt(0.0, c.main);
    g.setColorAt(0.3, c.light);
    g.setColorAt(0.65, c.main);
    g.setColorAt(1.0, c.main.darker(135));
    return g;
}

// Sixteen rays stand 22.5 degrees apart and each is 18 wide at its foot, which leaves gaps of 4.5.
// The feet lie at 0.97 of the coin's radius, so the disc painted afterwards covers them.
void paintCoinRays(QPainter& p, qreal inner, const SuitColours& c, qreal px) {
    constexpr int rays = 16;
    for (int i = 0; i < rays; ++i) {
        const qreal a = i * 360.0 / rays;
        const qreal outer = i % 2 == 0 ? 1.0 : 0.92;
        fillOutlined(p, polygonPath({polar(inner, a - 9), polar(outer, a), polar(inner, a + 9)}), c.main,
                     c.dark, 0.6 * px);
    }
}

// Each petal is drawn pointing up, from 0.04 to 1.0 of the radius, and the painter is turned for
// it. The save and restore in the loop keep the turns from adding up. The knob comes last, to
// cover the place where the petals meet.
void paintRosette(QPainter& p, qreal radius, int petals, const SuitColours& c, qreal px) {
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.rotate(i * 360.0 / petals);
        fillOutlined(p, ellipsePath({0, -radius * 0.52}, radius * 0.2, radius * 0.48), c.index, c.dark,
                     0.4 * px);
        p.restore();
    }
    fillOutlined(p, ellipsePath({0, 0}, radius * 0.3, radius * 0.3), c.light, c.dark, 0.5 * px);
}

void paintDotRing(QPainter& p, qreal radius, int dots, qreal dotRadius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < dots; ++i) p.drawEllipse(polar(radius, i * 360.0 / dots), dotRadius, dotRadius);
}

void paintCoin(QPainter& p, const QRectF& box, SymbolDetail detail) {
    const UnitFrame frame(p, box);
    const qreal px = frame.px();
    const SuitColours c = suitColours(Suit::Coins);
    const bool ace = detail == SymbolDetail::Ace;
    // The ace's coin is smaller to leave room for its rays, which reach out to 1.0.
    const qreal r = ace ? 0.8 : 0.94;
    if (ace) paintCoinRays(p, r * 0.97, c, px);

    QRadialGradient body(QPointF(-0.3 * r, -0.35 * r), 1.4 * r);
    body.setColorAt(0, c.light);
    body.setColorAt(0.55, c.main);
    body.setColorAt(1, c.main.darker(125));
    fillOutlined(p, ellipsePath({0, 0}, r, r), body, c.dark, 0.8 * px);
    if (detail == SymbolDetail::Index) {
        fillOutlined(p, ellipsePath({0, 0}, 0.4 * r, 0.4 * r), c.index, c.dark, 0);
        return;
    }
    p.setPen(roundPen(c.dark, 0.6 * px));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 0.76 * r, 0.76 * r);
    // The 28 dots run between the circle at 0.76 r and the rim. The six dots below lie on the
    // rosette's knob, whose radius is 0.3 * 0.62 r = 0.186 r, so they must follow paintRosette or
    // the knob would hide them.
    if (ace) paintDotRing(p, 0.87 * r, 28, 0.025, c.dark);
    paintRosette(p, 0.62 * r, ace ? 12 : 8, c, px);
    if (ace) paintDotRing(p, 0.12 * r, 6, 0.02, c.dark);
}

QPainterPath cupOutline() {
    QPainterPath path;
    path.moveTo(-0.72, -0.74);
    path.cubicTo(-0.72, -0.15, -0.42, 0.06, -0.11, 0.1);
    path.lineTo(-0.08, 0.14);
    path.lineTo(-0.08, 0.56);
    path.cubicTo(-0.2, 0.66, -0.56, 0.72, -0.6, 0.86);
    path.lineTo(0.6, 0.86);
    path.cubicTo(0.56, 0.72, 0.2, 0.66, 0.08, 0.56);
    path.lineTo(0.08, 0.14);
    path.lineTo(0.11, 0.1);
    path.cubicTo(0.42, 0.06, 0.72, -0.15, 0.72, -0.74);
    path.closeSubpath();
    return path;
}

// Each handle is one curve stroked twice, dark and then 1.4 px narrower in the main colour, which
// leaves a dark edge of 0.7 px on both sides. The ends lie inside the bowl, so the handles must be
// painted before it.
void paintCupHandles(QPainter& p, const SuitColours& c, qreal px) {
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath handle;
        handle.moveTo(side * 0.64, -0.56);
        handle.cubicTo(side * 1.02, -0.66, side * 1.02, -0.2, side * 0.5, -0.16);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(c.dark, 0.13));
        p.drawPath(handle);
        p.setPen(roundPen(c.main, 0.13 - 1.4 * px));
        p.drawPath(handle);
    }
}

// The ace's finery: a band of dots round the bowl and a second knot on the stem.
void paintCupBand(QPainter& p, const SuitColours& c, qreal px) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.light);
    for (int i = -3; i <= 3; ++i) p.drawEllipse(QPointF(i * 0.16, -0.4), 0.045, 0.045);
    p.setPen(roundPen(c.light, 0.04));
    p.drawLine(QPointF(-0.62, -0.53), QPointF(0.62, -0.53));
    fillOutlined(p, ellipsePath({0, 0.47}, 0.14, 0.06), c.main, c.dark, 0.6 * px);
}

void paintCup(QPainter& p, const QRectF& box, SymbolDetail detail) {
    const bool ace = detail == SymbolDetail::Ace;
    const UnitFrame frame(p, box, ace ? 1.0 : 0.95);
    const qreal px = frame.px();
    const SuitColours c = suitColours(Suit::Cups);
    if (ace) paintCupHandles(p, c, px);

    fillOutlined(p, cupOutline(), acrossGradient(0.72, c), c.dark, 0.8 * px);
    fillOutlined(p, ellipsePath({0, 0.86}, 0.6, 0.07), c.main.darker(120), c.dark, 0.7 * px);
    // The dark mouth goes over the top of the body and makes the cup look hollow; painted earlier,
    // it would be half covered by the bowl.
    QRadialGradient inside(QPointF(0, -0.7), 0.72);
    inside.setColorAt(0, c.dark);
    inside.setColorAt(1, c.main.darker(150));
    fillOutlined(p, ellipsePath({0, -0.74}, 0.72, 0.13), inside, c.dark, 0.7 * px);
    if (detail == SymbolDetail::Index) return;

    fillOutlined(p, ellipsePath({0, 0.3}, 0.19, 0.085), c.main, c.dark, 0.6 * px);
    QPainterPath shine;
    shine.moveTo(-0.54, -0.56);
    shine.quadTo(-0.5, -0.18, -0.26, -0.04);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(255, 255, 255, 170), 0.08));
    p.drawPath(shine);
    if (ace) paintCupBand(p, c, px);
}

// The ace's glory: pale rays behind the hilt.
void paintSwordRays(QPainter& p, const SuitColours& c, qreal px) {
    const QPointF centre(0, 0.2);
    // Starting at 15 degrees in steps of 30, no ray points straight up or down, where the blade
    // and the hilt would hide it.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * 30.0 + 15;
        fillOutlined(
            p, polygonPath({centre + polar(0.2, a - 7), centre + polar(0.78, a), centre + polar(0.2, a + 7)}),
            c.tint.darker(108), c.light, 0.4 * px);
    }
}

// The colour changes quickly between 0.45 and 0.55 of the width, which reads as a ridge along the
// middle. The fuller is the thin line down the blade, left out for the index.
void paintSwordBlade(QPainter& p, qreal halfWidth, bool fuller, const SuitColours& c, qreal px) {
    const qreal hw = halfWidth;
    QLinearGradient steel(-hw, 0, hw, 0);
    steel.setColorAt(0, c.light);
    steel.setColorAt(0.45, c.light.lighter(112));
    steel.setColorAt(0.55, c.main);
    steel.setColorAt(1, c.main.darker(120));
    fillOutlined(p, polygonPath({{0, -1.32}, {hw, -1.06}, {hw, 0.5}, {-hw, 0.5}, {-hw, -1.06}}), steel,
                 c.dark, 0.7 * px);
    if (!fuller) return;
    p.setPen(roundPen(c.dark, 0.5 * px));
    p.drawLine(QPointF(0, -1.02), QPointF(0, 0.42));
}

void paintSwordQuillons(QPainter& p, qreal guard, const SuitColours& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c.dark, 0.08));
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath curl;
        curl.moveTo(side * guard, 0.57);
        curl.cubicTo(side * (guard + 0.16), 0.5, side * (guard + 0.1), 0.28, side * (guard - 0.08), 0.32);
        p.drawPath(curl);
    }
}

// The parts are stacked downwards: guard from 0.5 to 0.65, grip to 1.07, pommel from 1.05 to 1.29,
// overlapping the grip so that no gap shows. The ace's curls start on the ends of the guard and
// are painted first, so that the guard covers their roots.
void paintSwordHilt(QPainter& p, bool ace, const SuitColours& c, qreal px) {
    const qreal guard = ace ? 0.5 : 0.42;
    if (ace) paintSwordQuillons(p, guard, c);
    QPainterPath crossGuard;
    crossGuard.addRoundedRect(QRectF(-guard, 0.5, 2 * guard, 0.15), 0.07, 0.07);
    fillOutlined(p, crossGuard, c.dark, c.dark, 0.5 * px);
    fillOutlined(p, polygonPath({{-0.075, 0.65}, {0.075, 0.65}, {0.075, 1.07}, {-0.075, 1.07}}),
                 ink::hair().darker(130), c.dark, 0.5 * px);
    fillOutlined(p, ellipsePath({0, 1.17}, 0.12, 0.12), c.dark, c.dark, 0.5 * px);
    if (!ace) return;
    fillOutlined(p, ellipsePath({0, 0.575}, 0.07, 0.07), c.light, c.dark, 0.4 * px);
    p.setPen(roundPen(c.light, 0.5 * px));
    // Gives four slanted turns of wire, at y 0.72, 0.81, 0.90 and 0.99; the last ends at 1.03,
    // still on the grip.
    for (qreal y = 0.72; y < 1.05; y += 0.09) p.drawLine(QPointF(-0.07, y), QPointF(0.07, y + 0.04));
}

// A sword upright with its point up; the caller turns it. The small index blade is drawn broader so
// that it still shows as a line of blue.
void paintSwordUpright(QPainter& p, SymbolDetail detail, qreal px) {
    const SuitColours c = suitColours(Suit::Swords);
    const bool ace = detail == SymbolDetail::Ace;
    if (ace) paintSwordRays(p, c, px);
    const qreal halfWidth = detail == SymbolDetail::Index ? 0.19 : ace ? 0.15 : 0.155;
    paintSwordBlade(p, halfWidth, detail != SymbolDetail::Index, c, px);
    paintSwordHilt(p, ace, c, px);
}

void paintSword(QPainter& p, const QRectF& box, SymbolDetail detail) {
    if (detail == SymbolDetail::Ace) {
        // The upright sword reaches from -1.32 at the point to 1.29 at the pommel, hence the
        // taller frame of 1.35.
        const UnitFrame frame(p, box, 1.35);
        paintSwordUpright(p, detail, frame.px());
        return;
    }
    // Turned by 45 degrees, the point at 1.32 from the centre comes to about 0.93 right and 0.93
    // up, so the same drawing needs no taller frame here.
    const UnitFrame frame(p, box);
    // Lying on the diagonal, the blade gets the longest line the square offers.
    p.rotate(45);
    paintSwordUpright(p, detail, frame.px());
}

// Half the width of the shaft below the head, which tapers to the grip.
qreal clubHalfWidth(qreal y) {
    // A straight line between two points of clubOutline: 0.24 at y -0.6 and 0.08 at y 1.22. It
    // places the knots on the edge of the shaft, so it must change whenever those points do.
    return 0.24 - (y + 0.6) / 1.82 * 0.16;
}

QPainterPath clubOutline() {
    QPainterPath path;
    path.moveTo(-0.08, 1.22);
    path.cubicTo(-0.12, 0.6, -0.2, -0.2, -0.24, -0.6);
    path.cubicTo(-0.4, -0.8, -0.38, -1.3, 0, -1.32);
    path.cubicTo(0.38, -1.3, 0.4, -0.8, 0.24, -0.6);
    path.cubicTo(0.2, -0.2, 0.12, 0.6, 0.08, 1.22);
    path.quadTo(0, 1.3, -0.08, 1.22);
    return path;
}

// The leaf grows from base along its own x axis, and the angle turns it clockwise from pointing
// right: -55 is up to the right, -125 up to the left. Its half width is 0.16 of its length.
void paintLeaf(QPainter& p, QPointF base, qreal angle, qreal length, const SuitColours& c, qreal px) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.5, -length * 0.32, length, 0);
    leaf.quadTo(length * 0.5, length * 0.32, 0, 0);
    fillOutlined(p, leaf, c.light, c.dark, 0.5 * px);
    p.setPen(roundPen(c.dark, 0.4 * px));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.8, 0));
    p.restore();
}

// A branch cut off short, sticking out of the side of the shaft, its pale cut end showing.
void paintKnot(QPainter& p, qreal side, qreal y, qreal thickness, const SuitColours& c, qreal px) {
    // The stub starts 0.08 inside the edge, so that it seems to grow out of the wood, and ends
    // 0.16 outside and higher up. For side 1 and y 0.25 the edge is about 0.165, and the stub runs
    // from (0.085, 0.31) to (0.325, 0.13).
    const qreal edge = side * clubHalfWidth(y);
    const QPointF from(edge - side * 0.08, y + 0.06);
    const QPointF to(edge + side * 0.16, y - 0.12);
    p.setPen(roundPen(c.dark, thickness));
    p.drawLine(from, to);
    p.setPen(roundPen(c.main, thickness - 1.4 * px));
    p.drawLine(from, to);
    const qreal r = thickness * 0.45;
    fillOutlined(p, ellipsePath(to, r, r), QColor(226, 204, 150), c.dark, 0.5 * px);
}

void paintClubGrain(QPainter& p, const SuitColours& c, qreal px) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c.dark, 0.5 * px));
    QPainterPath grain;
    grain.moveTo(-0.03, 1.05);
    grain.cubicTo(-0.08, 0.4, -0.14, -0.3, -0.16, -1.0);
    grain.moveTo(0.04, 0.8);
    grain.cubicTo(0.07, 0.2, 0.1, -0.5, 0.14, -1.1);
    p.drawPath(grain);
}

// A knotted cudgel upright with its heavy end up; the caller turns it.
void paintClubUpright(QPainter& p, SymbolDetail detail, qreal px) {
    const SuitColours c = suitColours(Suit::Clubs);
    // The bumps are painted before the outline, which hides their inner parts and leaves them as
    // swellings on the head.
    for (const QPointF bump : {QPointF(-0.3, -1.02), QPointF(0.3, -0.86), QPointF(0.12, -1.3)})
        fillOutlined(p, ellipsePath(bump, 0.09, 0.09), c.main, c.dark, 0.7 * px);
    fillOutlined(p, clubOutline(), acrossGradient(0.34, c), c.dark, 0.8 * px);
    struct Knot {
        qreal side, y;
    };
    // In these tables side is -1 for left and 1 for right. The smaller the symbol, the fewer and
    // thicker its knots: two of 0.2 for the index, three of 0.17 for a pip, four of 0.15 for the
    // ace.
    static constexpr Knot indexKnots[] = {{-1, -0.3}, {1, 0.25}};
    static constexpr Knot pipKnots[] = {{-1, -0.35}, {1, 0.05}, {-1, 0.5}};
    static constexpr Knot aceKnots[] = {{-1, -0.4}, {1, -0.1}, {-1, 0.25}, {1, 0.6}};
    if (detail == SymbolDetail::Index) {
        for (const Knot& k : indexKnots) paintKnot(p, k.side, k.y, 0.2, c, px);
        return;
    }
    paintClubGrain(p, c, px);
    if (detail == SymbolDetail::Pip) {
        for (const Knot& k : pipKnots) paintKnot(p, k.side, k.y, 0.17, c, px);
        return;
    }
    for (const Knot& k : aceKnots) paintKnot(p, k.side, k.y, 0.15, c, px);
    paintLeaf(p, {-0.1, -1.25}, -125, 0.42, c, px);
    paintLeaf(p, {0.1, -1.25}, -55, 0.42, c, px);
    // This leaf and the next spring from the ace's knots at y -0.1 and 0.25, so they should move
    // with those entries of aceKnots.
    paintLeaf(p, {0.22, -0.1}, -15, 0.34, c, px);
    paintLeaf(p, {-0.2, 0.25}, 195, 0.32, c, px);
    fillOutlined(p, polygonPath({{-0.12, 0.9}, {0.12, 0.9}, {0.11, 1.0}, {-0.11, 1.0}}), c.dark, c.dark,
                 0.4 * px);
}

void paintClub(QPainter& p, const QRectF& box, SymbolDetail detail) {
    if (detail == SymbolDetail::Ace) {
        const UnitFrame frame(p, box, 1.35);
        paintClubUpright(p, detail, frame.px());
        return;
    }
    const UnitFrame frame(p, box);
    // The other diagonal from the swords, so a glance at the slant alone tells the two suits apart.
    p.rotate(-45);
    paintClubUpright(p, detail, frame.px());
}

} // namespace

void paintSuitSymbol(QPainter& painter, Suit suit, const QRectF& box, SymbolDetail detail) {
    // The save and restore keep the pens, brushes, rotation and antialiasing used here from
    // reaching the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (suit) {
    case Suit::Coins:
        paintCoin(painter, box, detail);
        break;
    case Suit::Cups:
        paintCup(painter, box, detail);
        break;
    case Suit::Swords:
        paintSword(painter, box, detail);
        break;
    case Suit::Clubs:
        paintClub(painter, box, detail);
        break;
    }
    painter.restore();
}

} // namespace ventora
