/*
 * Draws the frames of the four looping GIF animations, two title pieces and two candles, as lists
 * of images each paired with a delay value. Each public function builds every frame from scratch
 * on a black canvas made by blank, and begin sets up the painter so all drawing uses the box's
 * unscaled pixels. All motion is derived from the frame index over the frame count, so the last
 * frame leads back into the first. Shared helpers add the twinkling background and the misted
 * crystal ball; stars, moons, sparkles and crescents come from the deco kit.
 */
#include "animations.h"

#include "cardart.h"
#include "decokit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Title animations fill a 2565 x 1980 twip element, the candles 600 x 3000.
const QSize kTitleSize(171, 132);
// 2565 / 15 = 171 and 1980 / 15 = 132 give the title box; the candle's 600 x 3000 twips give 40 x
// 200.
const QSize kCandleSize(40, 200);

// A black frame of `size` pixels times `scale`; the painter draws in the unscaled
// pixels, so one drawing serves every scale.
QImage blank(QSize size, int scale) {
    // Format_RGB32 has no alpha, so every frame is opaque, and the black fill is the background
    // that the translucent drawing blends onto.
    QImage img(size * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

void begin(QPainter &p, QImage &img, int scale) {
    p.begin(&img);
    // Scaling before any drawing lets callers use unscaled pixel coordinates: at scale 2 a 171 x
    // 132 box becomes a 342 x 264 image with the same composition.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
}

// Scatters `count` points of warm light that stay in place and pulse in brightness; the same
// count, frame and frames always give the same picture.
void twinkles(QPainter &p, QSize s, int frame, int frames, int count) {
    for (int i = 0; i < count; ++i) {
        // Positions come from fixed steps folded into the box with a 3-pixel margin, so each point
        // keeps its place across frames: for i = 1, x = fmod(70.7, 165) + 3 = 73.7 and y =
        // fmod(48.3, 126) + 3 = 51.3 in the title box.
        const double x = std::fmod(17.0 + i * 53.7, s.width() - 6) + 3;
        const double y = std::fmod(11.0 + i * 37.3, s.height() - 6) + 3;
        // Brightness b runs 0..1. Each point completes 1, 2 or 3 whole cycles per loop (1 + i %
        // 3), so frame `frames` would match frame 0, and i * 0.37 staggers the points' phases.
        const double b =
            0.5 + 0.5 * std::sin(2 * kPi * (double(frame) / frames * (1 + i % 3) + i * 0.37));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 244, 214, int(60 + 170 * b)));
        // Every fourth point is a sparkle; the rest are dots whose radius grows from 0.6 to 1.1
        // with b.
        if (i % 4 == 0)
            deco::sparkle(p, QPointF(x, y), 2.0 + 2.5 * b,
                          QColor(255, 244, 214, int(80 + 170 * b)));
        else
            p.drawEllipse(QPointF(x, y), 0.6 + 0.5 * b, 0.6 + 0.5 * b);
    }
}

// swirl is the fraction 0..1 of one turn. The mist is clipped to 95 % of the radius so it stays
// inside the glass, and the shine is drawn after the restore so its highlight lies over the mist.
void crystalBallWithMist(QPainter &p, QPointF c, double r, double swirl) {
    deco::crystalBall(p, c, r, 1);
    // Mist turning inside the glass
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r * 0.95, r * 0.95);
    p.setClipPath(clip);
    // Three arcs 120 degrees apart, each smaller and fainter than the last (alpha 110, 85, 60).
    // drawArc takes sixteenths of a degree, so each arc spans 150 degrees.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(235, 220, 255, 110 - i * 25), r * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const double a = swirl * 360 + i * 120;
        p.drawArc(QRectF(c.x() - r * (0.7 - i * 0.15), c.y() - r * (0.4 - i * 0.08),
                         r * (1.4 - i * 0.3), r * (0.8 - i * 0.16)),
                  int(a * 16), 150 * 16);
    }
    p.restore();
    deco::crystalShine(p, c, r);
}

} // namespace

// Thirty-six frames with delay 8 each; seven stars circle the ball once per loop.
QList<GifFrame> titleCrystalBall(int scale) {
    const int frames = 36;
    const QPointF c(85.5, 58);
    const double r = 30;
    QList<GifFrame> out;
    for (int f = 0; f < frames; ++f) {
        QImage img = blank(kTitleSize, scale);
        QPainter p;
        begin(p, img, scale);
        twinkles(p, kTitleSize, f, frames, 22);
        struct Orbiter {
            QPointF at;
            double depth;
            int kind;
        };
        // Orbiters are computed before any is drawn so they can be split by depth: those with
        // negative depth are painted before the ball and end up behind it, the rest after it, in
        // front.
        std::vector<Orbiter> stars;
        for (int k = 0; k < 7; ++k) {
            // Stars sit a seventh of a turn apart. For k = 0 and f = 0 the angle is 0, depth is 0
            // and the point is (153.5, 50), the right end of the 68-pixel horizontal radius that
            // spans x 17.5..153.5.
            const double a = 2 * kPi * (double(k) / 7 + double(f) / frames);
            const double depth = std::sin(a);
            // A tilted orbit: the ring dips to the right.
            const QPointF pt(c.x() + 68 * std::cos(a), c.y() + 14 * std::sin(a) - 8 * std::cos(a));
            stars.push_back({pt, depth, k});
        }
        auto drawStar = [&](const Orbiter &o) {
            // Depth -1..1 maps the size to 2..7 and alpha to 50..250, so stars behind the ball
            // look small and faint.
            const double s = 4.5 + 2.5 * o.depth;
            const int alpha = int(150 + 100 * o.depth);
            deco::sparkle(p, o.at, s * 1.8, QColor(255, 240, 200, alpha / 2));
            // Odd-numbered stars are five-pointed gold, even ones four-pointed pale blue.
            if (o.kind % 2)
                deco::star(p, o.at, s, 5, QColor(255, 222, 120, alpha), 0.45);
            else
                deco::star(p, o.at, s * 0.9, 4, QColor(220, 230, 255, alpha), 0.4);
        };
        for (const Orbiter &o : stars)
            if (o.depth < 0)
                drawStar(o);
        crystalBallWithMist(p, c, r, double(f) / frames);
        for (const Orbiter &o : stars)
            if (o.depth >= 0)
                drawStar(o);
        p.end();
        out.push_back({img, 8});
    }
    return out;
}

// Renders card 18 as the face and paints the back once before the loop. Over 40 frames the card
// makes one full turn between two columns of moons.
QList<GifFrame> titleTurningCard(int scale) {
    const int frames = 40;
    const QImage face = cardart::renderCard(18, QSize(132, 216) * scale);
    // The back: navy with a gold sunburst and a crescent.
    QImage back = blank(QSize(132, 216), scale);
    {
        // The back image was already enlarged by blank, so the painter's scale lets the back be
        // drawn in 132 x 216 units at any density.
        back.fill(deco::kNightDeep);
        QPainter p;
        begin(p, back, scale);
        deco::sunburst(p, QPointF(66, 108), 8, 110, 32, QColor(222, 184, 92, 90));
        p.setPen(QPen(deco::kGold, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 4, 124, 208), 8, 8);
        p.setPen(QPen(deco::kGold, 1.5));
        p.drawRoundedRect(QRectF(11, 11, 110, 194), 5, 5);
        deco::crescent(p, QPointF(66, 108), 30, 0, deco::kGold);
        deco::star(p, QPointF(66, 50), 10, 8, deco::kIvory, 0.5);
        deco::star(p, QPointF(66, 166), 10, 8, deco::kIvory, 0.5);
    }
    QList<GifFrame> out;
    for (int f = 0; f < frames; ++f) {
        QImage img = blank(kTitleSize, scale);
        QPainter p;
        begin(p, img, scale);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        twinkles(p, kTitleSize, f, frames, 14);
        // Six moons, three a side, each a sixth of a cycle ahead of the last.
        for (int k = 0; k < 6; ++k) {
            // phase wraps into 0..1: for k = 4 at f = 30 it is fmod(0.667 + 0.75, 1) = 0.417.
            const double phase = std::fmod(double(k) / 6 + double(f) / frames, 1.0);
            // Moons sit at x 20 or 151, and k % 3 picks the row at y 24, 66 or 108.
            const QPointF at(k < 3 ? 20 : 151, 24 + (k % 3) * 42);
            deco::moon(p, at, 10, phase, QColor(240, 232, 200), QColor(36, 40, 70));
        }
        // The card's width follows w = cos of the turn. w = 1 at f = 0 shows the face at full
        // width 68, w is near 0 at f = 10 and 30 (edge-on), and w = -1 at f = 20 shows the back;
        // the face shows while w >= 0.
        const double a = 2 * kPi * f / frames;
        const double w = std::cos(a);
        const QImage &side = w >= 0 ? face : back;
        // The box stays centred on x 85.5. Its width is floored at 1, so the edge-on frame still
        // draws a sliver instead of an empty rectangle.
        const QRectF box(85.5 - 34 * std::fabs(w), 12, std::max(1.0, 68 * std::fabs(w)), 111);
        // The halo is painted before the card so it glows behind it.
        QRadialGradient halo(QPointF(85.5, 66), 70);
        halo.setColorAt(0, QColor(120, 100, 200, 90));
        halo.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(85.5, 66), 70, 62);
        // drawImage stretches the whole side image into the narrowing box, which makes the turn
        // look like foreshortening.
        p.drawImage(box, side);
        // A glint runs over the card as it turns edge-on.
        p.setBrush(QColor(255, 255, 255, int(120 * std::pow(1 - std::fabs(w), 3))));
        // The glint's alpha is 120 (1 - |w|)^3, so it stays faint until the card is edge-on: about
        // 3 at f = 5 (|w| = 0.707) and 120 at f = 10. The pen is still NoPen from the halo.
        p.drawRect(box);
        p.end();
        // Pause a moment on the face.
        out.push_back({img, f == 0 ? 150 : 7});
    }
    return out;
}

// Paints a flickering candle in its 40 x 200 box: a glow, a wax body with drips, a brass holder,
// the wick and a two-layer flame.
QList<GifFrame> candle(int variant, int scale) {
    // Variant 0 loops in 16 frames, variant 1 in 13 with its waves shifted by 1.7 radians.
    const int frames = variant == 0 ? 16 : 13;
    const double ph = variant == 0 ? 0.0 : 1.7;
    const double cx = 20;
    const double topY = 74, bottomY = 180;
    QList<GifFrame> out;
    for (int f = 0; f < frames; ++f) {
        // t goes once round the circle per loop and each wave below uses a whole multiple of t, so
        // the last frame leads back into the first; ph only shifts the waves.
        const double t = 2 * kPi * f / frames;
        QImage img = blank(kCandleSize, scale);
        QPainter p;
        begin(p, img, scale);
        // Sway stays within ±3.3 pixels and the flame's height within 24..36.
        const double sway = 2.2 * std::sin(t + ph) + 1.1 * std::sin(3 * t + 2 * ph);
        const double h = 30 + 4 * std::sin(2 * t + ph) + 2 * std::cos(5 * t);
        // The flame rises from 3 pixels above the wax top, at y 71. Its tip leans by the full
        // sway, while the glow (0.4) and the wick (0.15) lean less.
        const QPointF base(cx, topY - 3);
        const QPointF tip(cx + sway, topY - 3 - h);

        QRadialGradient glow(QPointF(cx + sway * 0.4, topY - 16), 22 + 2 * std::sin(2 * t + ph));
        glow.setColorAt(0, QColor(255, 190, 90, 120));
        glow.setColorAt(0.5, QColor(200, 110, 40, 50));
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(cx + sway * 0.4, topY - 16), 24, 30);

        // Wax body lit from the flame side
        QLinearGradient wax(QPointF(cx - 8, 0), QPointF(cx + 8, 0));
        wax.setColorAt(0, QColor(190, 170, 140));
        // The lit band of the wax drifts between 0.35 and 0.45 of the width, in step with the
        // sway's main wave.
        wax.setColorAt(0.4 + 0.05 * std::sin(t + ph), QColor(252, 242, 220));
        wax.setColorAt(1, QColor(160, 140, 110));
        p.setBrush(wax);
        p.setPen(QPen(QColor(140, 120, 90), 0.7));
        QPainterPath body;
        body.moveTo(cx - 8, bottomY);
        body.lineTo(cx - 8, topY + 2);
        // The top edge bends up toward topY - 2 at the centre, a slight dome whose ends meet the
        // sides at topY + 2.
        body.quadTo(cx, topY - 2, cx + 8, topY + 2);
        body.lineTo(cx + 8, bottomY);
        body.closeSubpath();
        p.drawPath(body);
        // Drips
        p.setBrush(QColor(248, 238, 214));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(cx - 8, topY + 1, 3, 20), 1.5, 1.5);
        p.drawRoundedRect(QRectF(cx + 3.5, topY + 1, 3, 12), 1.5, 1.5);
        p.drawEllipse(QPointF(cx - 6.5, topY + 21), 1.8, 2.2);
        p.drawEllipse(QPointF(cx + 5, topY + 13), 1.8, 2.2);
        // Brass holder
        QLinearGradient brass(QPointF(cx - 17, 0), QPointF(cx + 17, 0));
        brass.setColorAt(0, deco::kGoldDark.darker(130));
        brass.setColorAt(0.4, QColor(252, 220, 140));
        brass.setColorAt(1, deco::kGoldDark.darker(140));
        p.setBrush(brass);
        p.setPen(QPen(deco::kGoldDark.darker(150), 0.7));
        // The holder's four pieces reach from y 177 down to 200, the bottom of the 200-pixel
        // candle box.
        p.drawEllipse(QRectF(cx - 17, bottomY - 3, 34, 9));
        p.drawRect(QRectF(cx - 5, bottomY + 4, 10, 8));
        p.drawRoundedRect(QRectF(cx - 12, bottomY + 11, 24, 6), 2, 2);
        p.drawEllipse(QRectF(cx - 15, bottomY + 15, 30, 5));

        // Wick and flame
        p.setPen(QPen(QColor(40, 30, 20), 1.2));
        p.drawLine(QPointF(cx, topY), QPointF(cx + sway * 0.15, topY - 5));
        p.setPen(Qt::NoPen);
        QPainterPath outer;
        outer.moveTo(base + QPointF(0, 2));
        // The outer flame is one closed path of two cubics, from just below the base up to the tip
        // and back, with its bulge following 30 % of the sway.
        outer.cubicTo(base + QPointF(-9, -2), base + QPointF(-6 + sway * 0.3, -h * 0.55), tip);
        outer.cubicTo(base + QPointF(6 + sway * 0.3, -h * 0.55), base + QPointF(9, -2),
                      base + QPointF(0, 2));
        // The gradient runs from a translucent orange tip to a pale yellow base.
        QLinearGradient fire(tip, base);
        fire.setColorAt(0, QColor(255, 120, 30, 200));
        fire.setColorAt(0.5, QColor(255, 180, 60));
        fire.setColorAt(1, QColor(255, 230, 150));
        p.setBrush(fire);
        p.drawPath(outer);
        QPainterPath inner;
        // The bright core reaches 55 % of the way from the base to the tip.
        const QPointF innerTip = base + (tip - base) * 0.55;
        inner.moveTo(base);
        inner.cubicTo(base + QPointF(-4.5, -2), base + QPointF(-3, -h * 0.3), innerTip);
        inner.cubicTo(base + QPointF(3, -h * 0.3), base + QPointF(4.5, -2), base);
        p.setBrush(QColor(255, 250, 225));
        p.drawPath(inner);
        // A translucent blue bead sits at the very base of the flame.
        p.setBrush(QColor(90, 130, 255, 170));
        p.drawEllipse(base + QPointF(0, -1), 2.4, 3);
        p.end();
        // Every third frame (f = 0, 3, 6, ...) is held for 9 instead of 7, so the frame durations
        // are not all equal.
        out.push_back({img, 7 + (f % 3 == 0 ? 2 : 0)});
    }
    return out;
}
