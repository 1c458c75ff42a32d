/*
 * Implements the deck's shared drawing primitives on a caller's QPainter: stars, sun, moon,
 * clouds, landscape strips, ornaments and the four suit tools. Most functions bracket their work
 * with save and restore, so the pen, brush and transform they set do not leak to the caller.
 * crystalBall and crystalShine do not, and leave their last pen and brush on the painter. Shapes
 * are built as QPainterPath geometry using the header's polar helper. Several functions compose
 * others: star and sparkle both go through starPath, and suitTool dispatches to baton, cup, sword
 * or pentacle.
 */
#include "decokit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace deco {

// Any value other than Batons, Cups or Swords, Pentacles included, falls to the green default.
QColor suitColour(int suit) {
    switch (suit) {
    case Batons:
        return QColor(196, 84, 40);
    case Cups:
        return QColor(36, 118, 168);
    case Swords:
        return QColor(120, 132, 172);
    default:
        return QColor(60, 132, 74);
    }
}

// Builds a font from serif families tried in order. The size is rounded to whole pixels and
// clamped to at least 1, so 0.4 gives 1 and 22.6 gives 23. Hinting is turned off and antialiasing
// is preferred, so glyphs scale smoothly with the artwork.
QFont serif(double pixelSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    f.setPixelSize(qMax(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Emits 2 * points vertices spaced 180 / points degrees apart, alternating between radius r on
// even indices and r * innerRatio on odd ones. With points 5 and the default rotation of -90, the
// first tip is straight up and the vertices fall at -90, -54, -18 and so on. The first vertex
// starts the subpath and the rest are joined by straight lines.
QPainterPath starPath(QPointF c, double r, int points, double innerRatio, double rotationDeg) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotationDeg + i * 180.0 / points;
        const QPointF pt = polar(c, i % 2 ? r * innerRatio : r, a);
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The outline is 6 percent of r in a darker shade of the fill, so stars of any size keep the same
// proportions.
void star(QPainter &p, QPointF c, double r, int points, QColor fill, double innerRatio) {
    p.save();
    p.setPen(outline(r * 0.06, fill.darker(160)));
    p.setBrush(fill);
    p.drawPath(starPath(c, r, points, innerRatio));
    p.restore();
}

// A borderless four-pointed star with a thin waist (inner ratio 0.22), giving eight vertices 45
// degrees apart.
void sparkle(QPainter &p, QPointF c, double r, QColor fill) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(starPath(c, r, 4, 0.22));
    p.restore();
}

// Each ray is a separate triangle with its point at radius r0 and its base at r1, spanning 22
// percent of the angular step on each side of its centre line. The rays therefore cover 44 percent
// of the arc and leave gaps between them. For 40 rays over 360 degrees the step is 9 degrees, and
// each base runs from a - 1.98 to a + 1.98.
void sunburst(QPainter &p, QPointF c, double r0, double r1, int rays, QColor colour,
              double startDeg, double spanDeg) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double step = spanDeg / rays;
    for (int i = 0; i < rays; ++i) {
        const double a = startDeg + i * step;
        QPainterPath ray;
        ray.moveTo(polar(c, r0, a));
        ray.lineTo(polar(c, r1, a - step * 0.22));
        ray.lineTo(polar(c, r1, a + step * 0.22));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
}

// Layers, back to front: a soft halo fading to transparent at 2.2r, then 24 rays, then the shaded
// disc and optionally a face. Rays alternate every 15 degrees. Odd rays are short straight spikes
// to 1.45r in pale yellow; even rays are longer curved rays to 1.8r in orange. Each ray rises from
// a 10-degree base on radius 0.9r, which the disc then covers.
void sun(QPainter &p, QPointF c, double r, bool face) {
    p.save();
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, QColor(255, 220, 120, 150));
    glow.setColorAt(1, QColor(255, 200, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    for (int i = 0; i < 24; ++i) {
        const double a = i * 15.0;
        const double len = i % 2 ? r * 1.45 : r * 1.8;
        QPainterPath ray;
        ray.moveTo(polar(c, r * 0.9, a - 5));
        if (i % 2) {
            ray.lineTo(polar(c, len, a));
        } else {
            ray.quadTo(polar(c, r * 1.35, a + 6), polar(c, len, a));
            ray.quadTo(polar(c, r * 1.35, a - 2), polar(c, r * 0.9, a + 5));
        }
        ray.lineTo(polar(c, r * 0.9, a + 5));
        ray.closeSubpath();
        p.setBrush(i % 2 ? QColor(250, 206, 90) : QColor(240, 150, 50));
        p.drawPath(ray);
    }
    // The disc's gradient centre is offset up and left by 0.3r, so the highlight sits toward the
    // upper left.
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    disc.setColorAt(0, QColor(255, 244, 190));
    disc.setColorAt(1, QColor(244, 180, 60));
    p.setBrush(disc);
    p.setPen(outline(r * 0.05, QColor(200, 120, 30)));
    p.drawEllipse(c, r, r);
    if (face) {
        p.setPen(outline(r * 0.06, QColor(170, 96, 30)));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, so 180 * 16 draws the upper half of each small
        // ellipse as a closed eye.
        p.drawArc(QRectF(c.x() - r * 0.45, c.y() - r * 0.3, r * 0.3, r * 0.2), 0, 180 * 16);
        p.drawArc(QRectF(c.x() + r * 0.15, c.y() - r * 0.3, r * 0.3, r * 0.2), 0, 180 * 16);
        p.drawLine(c + QPointF(0, -r * 0.1), c + QPointF(-r * 0.08, r * 0.18));
        // The mouth starts at 200 degrees and spans 140. Because the painter's y points down, it
        // runs along the bottom of its ellipse as a smile.
        p.drawArc(QRectF(c.x() - r * 0.3, c.y() + r * 0.1, r * 0.6, r * 0.35), 200 * 16, 140 * 16);
    }
    p.restore();
}

// Draws the whole disc in the dark colour first, then paints only the lit region over it, and
// finally strokes the rim.
void moon(QPainter &p, QPointF c, double r, double phase, QColor lit, QColor dark) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(c, r, r);
    // The terminator is an ellipse of half-width r * |cos|; the lit half sits on
    // the right while the moon waxes and on the left while it wanes.
    const double a = phase * 2 * kPi;
    const double k = std::cos(a);
    const bool waxing = phase < 0.5;
    QPainterPath half;
    half.moveTo(c.x(), c.y() - r);
    // Starting at the top of the disc, a -180 sweep goes round the right side and a +180 sweep
    // round the left, giving the half disc on the lit side.
    half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, waxing ? -180 : 180);
    QPainterPath term;
    term.addEllipse(c, r * std::fabs(k), r);
    QPainterPath litPath;
    // When cos(2 pi phase) is positive, the terminator ellipse is cut from the half disc, leaving
    // a crescent; otherwise it is joined to it, giving more than half. For phase 0.3, k = cos(108
    // degrees) is about -0.31. The right half is then united with an ellipse 0.31r wide, and the
    // lit part is gibbous.
    if ((waxing && k > 0) || (!waxing && k > 0))
        litPath = half.subtracted(term);
    else
        litPath = half.united(term);
    p.setBrush(lit);
    p.drawPath(litPath);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit.darker(130), r * 0.05));
    p.drawEllipse(c, r, r);
    p.restore();
}

// The inner circle, radius 0.86r, is shifted 0.45r toward angleDeg and removed from the outer one,
// so the crescent's thick part faces away from angleDeg. On that far side the band is r - (0.86r -
// 0.45r) = 0.59r thick. On the near side the inner circle reaches out to 1.31r and removes
// everything.
void crescent(QPainter &p, QPointF c, double r, double angleDeg, QColor fill) {
    QPainterPath outer;
    outer.addEllipse(c, r, r);
    QPainterPath inner;
    inner.addEllipse(polar(c, r * 0.45, angleDeg), r * 0.86, r * 0.86);
    p.save();
    p.setPen(outline(r * 0.06, fill.darker(150)));
    p.setBrush(fill);
    p.drawPath(outer.subtracted(inner));
    p.restore();
}

// Three overlapping ellipses and a base rectangle make the lobes. h is 0.32 of the width, so w =
// 170 gives h = 54.4.
void cloud(QPainter &p, QPointF c, double w, QColor fill) {
    QPainterPath path;
    const double h = w * 0.32;
    path.addEllipse(QPointF(c.x() - w * 0.28, c.y() + h * 0.1), w * 0.22, h * 0.5);
    path.addEllipse(QPointF(c.x(), c.y() - h * 0.15), w * 0.26, h * 0.7);
    path.addEllipse(QPointF(c.x() + w * 0.28, c.y() + h * 0.08), w * 0.22, h * 0.55);
    path.addRect(QRectF(c.x() - w * 0.4, c.y(), w * 0.8, h * 0.45));
    // Winding fill makes the overlapping lobes one shape with one outline.
    path.setFillRule(Qt::WindingFill);
    QPainterPath flat;
    flat.addRect(QRectF(c.x() - w, c.y() - h * 2, w * 2, h * 2.45));
    // Simplifying merges the parts into a single outline. The clip rectangle ends 0.45h below c,
    // which cuts the lower curves of the side lobes into a flat bottom.
    path = path.simplified().intersected(flat);
    p.save();
    p.setPen(outline(w * 0.015, fill.darker(135)));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Each row is a chain of quadratic curves one eighth of the width long, bulging alternately up and
// down by 35 percent of the row height. Odd rows are shifted half a wavelength. Rows start one
// wavelength left of the rectangle and run past its right edge, so the lines are not cut short
// inside it. The pen is 18 percent of the row height.
void waves(QPainter &p, QRectF r, int rows, QColor line) {
    p.save();
    p.setPen(QPen(line, r.height() / rows * 0.18, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double step = r.height() / rows;
    const double wl = r.width() / 8;
    for (int i = 0; i < rows; ++i) {
        QPainterPath w;
        const double y = r.top() + step * (i + 0.5);
        const double shift = (i % 2) * wl / 2;
        w.moveTo(r.left() - wl + shift, y);
        // The loop body uses the comma operator to add the crest and the trough of one wavelength
        // per step.
        for (double x = r.left() - wl + shift; x < r.right() + wl; x += wl)
            w.quadTo(x + wl / 4, y - step * 0.35, x + wl / 2, y),
                w.quadTo(x + wl * 3 / 4, y + step * 0.35, x + wl, y);
        p.drawPath(w);
    }
    p.restore();
}

// Samples 65 points of a sine across the width, then closes the shape down to the rectangle's
// bottom corners. The outline reaches the top edge where the sine is 1 and the bottom where it is
// -1. humps counts half periods across the width, so humps 2 with phase 0 gives one crest and one
// trough; phase shifts the wave in radians.
void hills(QPainter &p, QRectF r, QColor fill, int humps, double phase) {
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    const int n = 64;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double y = r.top() + r.height() * (0.5 - 0.5 * std::sin(t * kPi * humps + phase));
        path.lineTo(r.left() + t * r.width(), y);
    }
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    p.save();
    p.setPen(outline(1.5, fill.darker(140)));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Draws every tongue twice: first at full size in the outer colour, then scaled to 0.6 in the
// inner colour on top. Each tongue's height is 0.7 to 1.0 of the rectangle's, set by |sin(i *
// 2.3)|, so it varies between tongues but is the same on every call. Tongue 0 gets 0.7 and tongue
// 1 about 0.92.
void flames(QPainter &p, QRectF r, int tongues, QColor outer, QColor inner) {
    p.save();
    p.setPen(Qt::NoPen);
    const double w = r.width() / tongues;
    for (int pass = 0; pass < 2; ++pass) {
        p.setBrush(pass ? inner : outer);
        const double s = pass ? 0.6 : 1.0;
        for (int i = 0; i < tongues; ++i) {
            const double cx = r.left() + w * (i + 0.5);
            const double h = r.height() * s * (0.7 + 0.3 * std::fabs(std::sin(i * 2.3)));
            QPainterPath t;
            t.moveTo(cx - w * 0.55 * s, r.bottom());
            t.cubicTo(cx - w * 0.6 * s, r.bottom() - h * 0.5, cx + w * 0.2, r.bottom() - h * 0.7,
                      cx + w * 0.1, r.bottom() - h);
            t.cubicTo(cx + w * 0.5 * s, r.bottom() - h * 0.6, cx + w * 0.6 * s,
                      r.bottom() - h * 0.3, cx + w * 0.55 * s, r.bottom());
            t.closeSubpath();
            p.drawPath(t);
        }
    }
    p.restore();
}

// Traces the lemniscate of Bernoulli with 97 samples, the last equal to the first so the figure
// closes. It uses x = a cos t / (1 + sin^2 t) and y = a sin t cos t / (1 + sin^2 t), with a = w /
// 2. The loops therefore span w across and about 0.35w from top to bottom, crossing at c.
void lemniscate(QPainter &p, QPointF c, double w, QColor colour) {
    QPainterPath path;
    const int n = 96;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * kPi * i / n;
        const double d = 1 + std::sin(t) * std::sin(t);
        const QPointF pt(c.x() + w * 0.5 * std::cos(t) / d,
                         c.y() + w * 0.5 * std::sin(t) * std::cos(t) / d);
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.save();
    p.setPen(QPen(colour, w * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// cap is 0.45 of the width and sets the gold bands: two stacked blocks at each end, each cap / 2
// tall. The outer blocks are full width and the inner ones 90 percent. The shaft between them is
// inset 10 percent on each side and shaded across its width, lightest at 40 percent. For a width
// of 40, cap is 18 and the letter's font is 22 pixels.
void pillar(QPainter &p, QRectF r, QColor body, QColor letterColour, const QString &letter) {
    p.save();
    const double cap = r.width() * 0.45;
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, body.darker(130));
    g.setColorAt(0.4, body.lighter(120));
    g.setColorAt(1, body.darker(150));
    p.setPen(outline(1.5, kGoldDark));
    p.setBrush(g);
    p.drawRect(
        QRectF(r.left() + r.width() * 0.1, r.top() + cap, r.width() * 0.8, r.height() - 2 * cap));
    p.setBrush(kGold);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), cap * 0.5));
    p.drawRect(
        QRectF(r.left() + r.width() * 0.05, r.top() + cap * 0.5, r.width() * 0.9, cap * 0.5));
    p.drawRect(QRectF(r.left() + r.width() * 0.05, r.bottom() - cap, r.width() * 0.9, cap * 0.5));
    p.drawRect(QRectF(r.left(), r.bottom() - cap * 0.5, r.width(), cap * 0.5));
    // Fluting
    p.setPen(QPen(body.darker(170), 1.2));
    // Three grooves at 30, 50 and 70 percent of the width, stopping short of the bands.
    for (int i = 1; i < 4; ++i) {
        const double x = r.left() + r.width() * (0.1 + 0.2 * i);
        p.drawLine(QPointF(x, r.top() + cap * 1.2), QPointF(x, r.bottom() - cap * 1.2));
    }
    // The letter sits in a box starting 1.4 caps below the top, as wide as the pillar and 0.8 of
    // its width tall.
    if (!letter.isEmpty()) {
        p.setPen(letterColour);
        p.setFont(serif(r.width() * 0.55));
        p.drawText(QRectF(r.left(), r.top() + cap * 1.4, r.width(), r.width() * 0.8),
                   Qt::AlignCenter, letter);
    }
    p.restore();
}

// Five petal circles of radius 0.5r sit 0.5r from the centre, 72 degrees apart starting straight
// up. Each therefore reaches from the centre out to radius r, and the gold heart covers the area
// where they overlap.
void rose(QPainter &p, QPointF c, double r, QColor petals) {
    p.save();
    p.setPen(outline(r * 0.08, petals.darker(160)));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(polar(c, r * 0.5, -90 + i * 72), r * 0.5, r * 0.5);
    p.setBrush(kGold);
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.restore();
}

// Builds the bolt as one polygon around a zigzag spine, with u the unit normal to from-to. The six
// spine points sit at fractions zig along the line and are pushed 1.4 * width sideways,
// alternately each way, with both ends on the line. Thickness tapers from width at from to 0.2 *
// width at to. For example, from (0,0) to (0,100) with width 10 gives u = (-1,0), and the second
// spine point is (-14,35) with thickness 7.2.
void lightning(QPainter &p, QPointF from, QPointF to, double width) {
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = n / len;
    QPainterPath bolt;
    const double zig[] = {0, 0.35, 0.3, 0.62, 0.56, 1.0};
    const double side[] = {0, 1, -1, 1, -1, 0};
    QPolygonF left, right;
    for (int i = 0; i < 6; ++i) {
        const QPointF pt = from + d * zig[i] + u * side[i] * width * 1.4;
        const double w = width * (1.0 - zig[i] * 0.8);
        // Left-edge points are appended and right-edge points prepended, so left + right walks
        // down one side and back up the other as a single outline.
        left << pt + u * w * 0.5;
        right.prepend(pt - u * w * 0.5);
    }
    bolt.addPolygon(left + right);
    bolt.closeSubpath();
    p.save();
    p.setPen(QPen(QColor(255, 250, 200), width * 0.25));
    p.setBrush(QColor(255, 226, 90));
    p.drawPath(bolt);
    p.restore();
}

// Drawn in a local frame moved to c and turned by angleDeg, with the staff along the y axis from
// -size/2 at the top to size/2. w, 7.5 percent of size, is the half-width. The staff narrows to
// 0.8w at the bottom and has a rounded tip. One knot, three leaves and two gold bands are then
// drawn over it.
void baton(QPainter &p, QPointF c, double size, double angleDeg) {
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    const double w = size * 0.075;
    QLinearGradient g(QPointF(-w, 0), QPointF(w, 0));
    g.setColorAt(0, QColor(120, 72, 36));
    g.setColorAt(0.4, QColor(196, 140, 80));
    g.setColorAt(1, QColor(96, 56, 28));
    p.setPen(outline(size * 0.012, QColor(70, 40, 20)));
    p.setBrush(g);
    QPainterPath staff;
    staff.moveTo(-w * 0.8, size / 2);
    staff.lineTo(-w, -size / 2 + w);
    staff.quadTo(0, -size / 2 - w * 0.6, w, -size / 2 + w);
    staff.lineTo(w * 0.8, size / 2);
    staff.closeSubpath();
    p.drawPath(staff);
    // Knots and sprouting leaves
    p.setBrush(QColor(90, 52, 26));
    p.drawEllipse(QPointF(0, size * 0.1), w * 0.35, w * 0.25);
    p.setBrush(QColor(96, 160, 70));
    p.setPen(outline(size * 0.008, QColor(40, 90, 40)));
    const double ys[3] = {-size * 0.32, -size * 0.08, size * 0.22};
    // side is -1 for leaves 0 and 2 and +1 for leaf 1. Each leaf is two quadratic curves running
    // from the staff's edge out to 3.2w.
    for (int i = 0; i < 3; ++i) {
        const double side = i % 2 ? 1 : -1;
        QPainterPath leaf;
        leaf.moveTo(side * w * 0.9, ys[i]);
        leaf.quadTo(side * w * 3.0, ys[i] - w * 2.2, side * w * 3.2, ys[i] - w * 0.6);
        leaf.quadTo(side * w * 2.2, ys[i] + w * 0.2, side * w * 0.9, ys[i]);
        p.drawPath(leaf);
    }
    p.setPen(outline(size * 0.01, kGoldDark));
    p.setBrush(kGold);
    p.drawRect(QRectF(-w * 1.1, size * 0.36, w * 2.2, size * 0.04));
    p.drawRect(QRectF(-w * 1.1, -size * 0.22, w * 2.2, size * 0.03));
    p.restore();
}

void cup(QPainter &p, QPointF c, double size, double angleDeg) {
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    const double s = size;
    QLinearGradient g(QPointF(-s * 0.3, 0), QPointF(s * 0.3, 0));
    g.setColorAt(0, kGoldDark);
    g.setColorAt(0.35, QColor(250, 224, 140));
    g.setColorAt(1, QColor(130, 94, 34));
    p.setPen(outline(s * 0.018, QColor(110, 80, 30)));
    p.setBrush(g);
    QPainterPath bowl;
    bowl.moveTo(-s * 0.32, -s * 0.45);
    bowl.lineTo(s * 0.32, -s * 0.45);
    bowl.cubicTo(s * 0.32, -s * 0.1, s * 0.18, s * 0.02, s * 0.05, s * 0.04);
    bowl.lineTo(s * 0.05, s * 0.3);
    bowl.quadTo(s * 0.08, s * 0.4, s * 0.26, s * 0.44);
    bowl.lineTo(s * 0.26, s * 0.5);
    bowl.lineTo(-s * 0.26, s * 0.5);
    bowl.lineTo(-s * 0.26, s * 0.44);
    bowl.quadTo(-s * 0.08, s * 0.4, -s * 0.05, s * 0.3);
    bowl.lineTo(-s * 0.05, s * 0.04);
    bowl.cubicTo(-s * 0.18, s * 0.02, -s * 0.32, -s * 0.1, -s * 0.32, -s * 0.45);
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.setBrush(QColor(60, 130, 190));
    p.drawEllipse(QPointF(0, -s * 0.45), s * 0.32, s * 0.06);
    p.setBrush(kCrimson);
    p.drawEllipse(QPointF(0, s * 0.17), s * 0.05, s * 0.05);
    p.setPen(QPen(QColor(110, 80, 30), s * 0.012));
    p.drawLine(QPointF(-s * 0.3, -s * 0.3), QPointF(s * 0.3, -s * 0.3));
    p.restore();
}

// The blade is a five-sided polygon pointing up to -0.5 s, with a ridge line down its middle. The
// guard bar, its two round ends, the dark grip and the pommel at 0.46 s are then laid over the
// blade's base in that order.
void sword(QPainter &p, QPointF c, double size, double angleDeg) {
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    const double s = size;
    QLinearGradient g(QPointF(-s * 0.04, 0), QPointF(s * 0.04, 0));
    g.setColorAt(0, QColor(150, 160, 180));
    g.setColorAt(0.5, QColor(248, 250, 255));
    g.setColorAt(1, QColor(120, 130, 150));
    p.setPen(outline(s * 0.008, QColor(80, 86, 110)));
    p.setBrush(g);
    p.drawPolygon(QPolygonF({QPointF(0, -s * 0.5), QPointF(s * 0.038, -s * 0.42),
                             QPointF(s * 0.034, s * 0.22), QPointF(-s * 0.034, s * 0.22),
                             QPointF(-s * 0.038, -s * 0.42)}));
    p.drawLine(QPointF(0, -s * 0.44), QPointF(0, s * 0.2));
    p.setPen(outline(s * 0.01, kGoldDark));
    p.setBrush(kGold);
    QPainterPath guard;
    guard.moveTo(-s * 0.16, s * 0.2);
    guard.quadTo(-s * 0.18, s * 0.25, -s * 0.2, s * 0.21);
    guard.lineTo(-s * 0.17, s * 0.25);
    guard.lineTo(s * 0.17, s * 0.25);
    guard.lineTo(s * 0.2, s * 0.21);
    guard.quadTo(s * 0.18, s * 0.25, s * 0.16, s * 0.2);
    guard.closeSubpath();
    p.drawRect(QRectF(-s * 0.17, s * 0.215, s * 0.34, s * 0.04));
    p.drawEllipse(QPointF(-s * 0.18, s * 0.235), s * 0.025, s * 0.025);
    p.drawEllipse(QPointF(s * 0.18, s * 0.235), s * 0.025, s * 0.025);
    p.setBrush(QColor(90, 40, 50));
    p.drawRect(QRectF(-s * 0.025, s * 0.255, s * 0.05, s * 0.18));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0, s * 0.46), s * 0.04, s * 0.04);
    p.restore();
}

// size is the diameter. Stepping 144 degrees five times visits every second vertex of a pentagon,
// so the closed path is a five-pointed star drawn in one stroke inside the inner ring at 0.82r.
void pentacle(QPainter &p, QPointF c, double size, double angleDeg) {
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    const double r = size / 2;
    QRadialGradient g(QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    g.setColorAt(0, QColor(252, 230, 150));
    g.setColorAt(1, QColor(176, 128, 44));
    p.setPen(outline(r * 0.05, QColor(110, 76, 26)));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r * 0.82, r * 0.82);
    QPainterPath star;
    for (int i = 0; i < 5; ++i) {
        const QPointF pt = polar(QPointF(0, 0), r * 0.78, -90 + i * 144);
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 24), r * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);
    p.restore();
}

// Baton and sword are drawn at size, cup at 0.55 of it and pentacle at 0.5. For size 200 the cup's
// size is 110 and the pentacle's diameter 100. Any suit value other than the first three draws a
// pentacle.
void suitTool(QPainter &p, int suit, QPointF c, double size, double angleDeg) {
    switch (suit) {
    case Batons:
        baton(p, c, size, angleDeg);
        break;
    case Cups:
        cup(p, c, size * 0.55, angleDeg);
        break;
    case Swords:
        sword(p, c, size, angleDeg);
        break;
    default:
        pentacle(p, c, size * 0.5, angleDeg);
        break;
    }
}

// Draws, in order, the brass stand, then the violet glow out to 1.9r, then the ball, so the ball
// covers the stand's top. The stand is a trapezoid from 0.8r to 1.3r below the centre, on a plate
// 0.15r thick. The function does not save or restore the painter, and leaves the ball's pen and
// brush set.
void crystalBall(QPainter &p, QPointF c, double r, double lineWidth) {
    p.setPen(QPen(kGoldDark, lineWidth));
    QLinearGradient brass(QPointF(c.x() - r, 0), QPointF(c.x() + r, 0));
    brass.setColorAt(0, kGoldDark);
    brass.setColorAt(0.4, QColor(252, 224, 150));
    brass.setColorAt(1, kGoldDark.darker(130));
    p.setBrush(brass);
    QPainterPath stand;
    stand.moveTo(c.x() - r * 0.5, c.y() + r * 0.8);
    stand.lineTo(c.x() + r * 0.5, c.y() + r * 0.8);
    stand.lineTo(c.x() + r * 0.85, c.y() + r * 1.3);
    stand.lineTo(c.x() - r * 0.85, c.y() + r * 1.3);
    stand.closeSubpath();
    p.drawPath(stand);
    p.drawRect(QRectF(c.x() - r, c.y() + r * 1.3, r * 2, r * 0.15));
    QRadialGradient glow(c, r * 1.9);
    glow.setColorAt(0, QColor(160, 120, 255, 120));
    glow.setColorAt(1, QColor(90, 50, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 1.9, r * 1.9);
    QRadialGradient ball(c + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    ball.setColorAt(0, QColor(220, 210, 255));
    ball.setColorAt(0.45, QColor(112, 92, 214));
    ball.setColorAt(1, QColor(28, 18, 78));
    p.setBrush(ball);
    p.setPen(QPen(QColor(210, 200, 255), lineWidth * 0.75));
    p.drawEllipse(c, r, r);
}

// A small translucent white ellipse up and to the left of centre, on the side where the ball's
// gradient is brightest.
void crystalShine(QPainter &p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.42), r * 0.17, r * 0.1);
}

} // namespace deco
