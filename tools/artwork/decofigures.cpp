// Figures, thrones and animals of the deck.
#include "decokit.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace deco {

// Works out the joint positions from the base point (feet centre), the height and the two arm
// angles without painting, so callers can place props at the hands. The head radius is 7.5 % of
// the height, and the head's top touches base.y − height. Example: base (300, 800) and height 400
// give r = 30, head centre (300, 430), shoulders at y 482.5 and x 259.5 / 340.5, and arms 120
// long.
Pose figureLayout(const Figure &f) {
    Pose pose;
    const double r = f.height * 0.075;
    pose.headRadius = r;
    pose.headCentre = QPointF(f.base.x(), f.base.y() - f.height + r);
    const double shoulderY = pose.headCentre.y() + r * 1.75;
    pose.shoulderLeft = QPointF(f.base.x() - r * 1.35, shoulderY);
    pose.shoulderRight = QPointF(f.base.x() + r * 1.35, shoulderY);
    const double arm = f.height * 0.3;
    pose.handLeft = polar(pose.shoulderLeft, arm, f.armLeft);
    pose.handRight = polar(pose.shoulderRight, arm, f.armRight);
    return pose;
}

// Paints back to front, with each layer covering the ones before it: halo, wings, veil, hood,
// cloak, body, trim, arms, neck, head, beard, headwear. It returns the same pose figureLayout
// gives. The painter state is saved and restored around all of it, so the pen, brush and
// composition changes made here do not reach the caller.
Pose figure(QPainter &p, const Figure &f) {
    const Pose pose = figureLayout(f);
    const double r = pose.headRadius;
    const QPointF hc = pose.headCentre;
    const double x = f.base.x();
    const double sy = pose.shoulderLeft.y();
    const double by = f.base.y();
    p.save();

    // The halo is drawn first so the head covers its middle. Its radius is 1.7 r around the head
    // centre.
    if (f.halo) {
        p.setPen(QPen(kGold, r * 0.12));
        p.setBrush(QColor(250, 230, 150, 90));
        p.drawEllipse(hc, r * 1.7, r * 1.7);
    }
    // An invalid colour means no wings. The same path is built twice, mirrored by side (−1 left,
    // +1 right), from a root beside and just below the shoulder line.
    if (f.wings.isValid()) {
        p.setPen(outline(r * 0.1, f.wings.darker(150)));
        p.setBrush(f.wings);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            const QPointF root(x + side * r * 0.8, sy + r * 0.3);
            wing.moveTo(root);
            wing.cubicTo(root + QPointF(side * r * 3, -r * 4.5),
                         root + QPointF(side * r * 5.5, -r * 3.5),
                         root + QPointF(side * r * 5.2, r * 1.5));
            wing.cubicTo(root + QPointF(side * r * 4, r * 3.8),
                         root + QPointF(side * r * 2, r * 4.5),
                         root + QPointF(side * r * 0.5, r * 5));
            wing.closeSubpath();
            p.drawPath(wing);
            p.setPen(QPen(f.wings.darker(130), r * 0.08));
            // Four feather lines fan from near the root to the wing's lower part. For k = 1 the
            // line runs from root + (0.4 r, 0.3 r) to root + (2 r, 4 r), in side direction.
            for (int k = 1; k < 5; ++k)
                p.drawLine(root + QPointF(side * r * 0.4 * k, r * 0.3 * k),
                           root + QPointF(side * r * (1.0 + 1.0 * k), r * (4.6 - 0.6 * k)));
            // The feather lines replaced the outline pen, so it is set again before the second
            // wing.
            p.setPen(outline(r * 0.1, f.wings.darker(150)));
        }
    }
    // The veil hangs from above the head to 55 % of the way from shoulders to feet. It is drawn
    // before the body, so the robe covers its middle.
    if (f.head == Head::Veil) {
        QPainterPath veil;
        veil.moveTo(hc + QPointF(-r * 1.2, -r * 0.4));
        veil.cubicTo(hc + QPointF(-r * 1.6, -r * 1.8), hc + QPointF(r * 1.6, -r * 1.8),
                     hc + QPointF(r * 1.2, -r * 0.4));
        veil.lineTo(QPointF(x + r * 2.4, sy + (by - sy) * 0.55));
        veil.lineTo(QPointF(x - r * 2.4, sy + (by - sy) * 0.55));
        veil.closeSubpath();
        p.setPen(outline(r * 0.08, QColor(200, 200, 230)));
        p.setBrush(QColor(225, 228, 245, 200));
        p.drawPath(veil);
    }
    // The hood uses a darker robe colour and sits behind the head. Hair is skipped later for Hood,
    // so only the hood frames the face.
    if (f.head == Head::Hood) {
        p.setPen(outline(r * 0.1, f.robe.darker(160)));
        p.setBrush(f.robe.darker(115));
        QPainterPath hood;
        hood.moveTo(hc + QPointF(-r * 1.6, r * 1.6));
        hood.cubicTo(hc + QPointF(-r * 1.8, -r * 1.6), hc + QPointF(r * 0.4, -r * 2.6),
                     hc + QPointF(r * 1.5, r * 1.6));
        hood.closeSubpath();
        p.drawPath(hood);
    }
    // The cloak flares from just outside the shoulders to ±3 r at the feet. That is wider than the
    // robe's ±2.5 r hem, so its edges show on both sides.
    if (f.cloak.isValid()) {
        QPainterPath cloak;
        cloak.moveTo(pose.shoulderLeft + QPointF(-r * 0.3, 0));
        cloak.cubicTo(QPointF(x - r * 2.6, sy + (by - sy) * 0.4), QPointF(x - r * 3.2, by - r),
                      QPointF(x - r * 3.0, by));
        cloak.lineTo(QPointF(x + r * 3.0, by));
        cloak.cubicTo(QPointF(x + r * 3.2, by - r), QPointF(x + r * 2.6, sy + (by - sy) * 0.4),
                      pose.shoulderRight + QPointF(r * 0.3, 0));
        cloak.closeSubpath();
        p.setPen(outline(r * 0.1, f.cloak.darker(160)));
        p.setBrush(f.cloak);
        p.drawPath(cloak);
    }

    // Body or robe
    QPainterPath body;
    // In the seated body the hips sit 48 % of the way down, and the outline steps out to ±2.2 r
    // just below them. All widths are in multiples of the head radius.
    if (f.seated) {
        const double hipY = sy + (by - sy) * 0.48;
        body.moveTo(pose.shoulderLeft);
        body.lineTo(pose.shoulderRight);
        body.quadTo(QPointF(x + r * 1.6, hipY - r), QPointF(x + r * 1.9, hipY));
        body.lineTo(QPointF(x + r * 2.2, hipY + r * 0.9));
        body.lineTo(QPointF(x + r * 1.9, by));
        body.lineTo(QPointF(x - r * 1.9, by));
        body.lineTo(QPointF(x - r * 2.2, hipY + r * 0.9));
        body.lineTo(QPointF(x - r * 1.9, hipY));
        body.quadTo(QPointF(x - r * 1.6, hipY - r), pose.shoulderLeft);
    } else if (f.bare) {
        const double hipY = sy + (by - sy) * 0.42;
        body.moveTo(pose.shoulderLeft);
        body.lineTo(pose.shoulderRight);
        body.quadTo(QPointF(x + r * 0.9, hipY - r), QPointF(x + r * 1.3, hipY));
        body.lineTo(QPointF(x + r * 0.9, by));
        body.lineTo(QPointF(x + r * 0.2, by));
        body.lineTo(QPointF(x, hipY + r * 1.2));
        body.lineTo(QPointF(x - r * 0.2, by));
        body.lineTo(QPointF(x - r * 0.9, by));
        body.lineTo(QPointF(x - r * 1.3, hipY));
        body.quadTo(QPointF(x - r * 0.9, hipY - r), pose.shoulderLeft);
    } else {
        body.moveTo(pose.shoulderLeft);
        body.lineTo(pose.shoulderRight);
        body.cubicTo(QPointF(x + r * 1.5, sy + (by - sy) * 0.5), QPointF(x + r * 2.4, by - r),
                     QPointF(x + r * 2.5, by));
        body.quadTo(QPointF(x, by + r * 0.25), QPointF(x - r * 2.5, by));
        body.cubicTo(QPointF(x - r * 2.4, by - r), QPointF(x - r * 1.5, sy + (by - sy) * 0.5),
                     pose.shoulderLeft);
    }
    body.closeSubpath();
    // Bare figures are coloured with skin, others with robe. The horizontal gradient spans ±2.5 r,
    // lighter just left of centre and darker on the right edge (140) than on the left (125).
    const QColor bodyColour = f.bare ? f.skin : f.robe;
    QLinearGradient shade(QPointF(x - r * 2.5, 0), QPointF(x + r * 2.5, 0));
    shade.setColorAt(0, bodyColour.darker(125));
    shade.setColorAt(0.45, bodyColour.lighter(112));
    shade.setColorAt(1, bodyColour.darker(140));
    p.setPen(outline(r * 0.1, bodyColour.darker(170)));
    p.setBrush(shade);
    p.drawPath(body);
    // Clothed figures only: a belt at 40 % of the shoulder-to-feet span when seated or 33 % when
    // standing, a band from the belt to the hem, and a V at the neckline.
    if (!f.bare) {
        // Deco trim: a belt and a central band
        p.setPen(QPen(f.trim, r * 0.22, Qt::SolidLine, Qt::FlatCap));
        const double beltY = sy + (by - sy) * (f.seated ? 0.4 : 0.33);
        p.drawLine(QPointF(x - r * 1.45, beltY), QPointF(x + r * 1.45, beltY));
        p.setPen(QPen(f.trim, r * 0.12, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, beltY), QPointF(x, by - r * 0.1));
        p.drawLine(QPointF(x - r * 0.6, sy + r * 0.1), QPointF(x, sy + r * 0.9));
        p.drawLine(QPointF(x + r * 0.6, sy + r * 0.1), QPointF(x, sy + r * 0.9));
    }

    // Arms: sleeve then hand
    for (const auto &[shoulder, hand] : {std::pair{pose.shoulderLeft, pose.handLeft},
                                         std::pair{pose.shoulderRight, pose.handRight}}) {
        // Each arm is two strokes on the same line: a dark one 0.95 r wide, then a lighter one
        // 0.75 r wide. This leaves a rim of 0.1 r on each side, and the hand circle covers the
        // end.
        p.setPen(QPen(f.bare ? f.skin.darker(170) : bodyColour.darker(170), r * 0.95, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(shoulder, hand);
        p.setPen(
            QPen(f.bare ? f.skin : bodyColour.lighter(105), r * 0.75, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, hand);
        p.setPen(outline(r * 0.06, f.skin.darker(150)));
        p.setBrush(f.skin);
        p.drawEllipse(hand, r * 0.42, r * 0.42);
    }

    // Head
    p.setPen(outline(r * 0.08, f.skin.darker(150)));
    p.setBrush(f.skin);
    // The neck is drawn before the head, so the head ellipse covers its top.
    p.drawRect(QRectF(hc.x() - r * 0.35, hc.y() + r * 0.6, r * 0.7, r * 0.9));
    // Skull replaces the face and hair with an ivory oval, two sockets, a nose triangle and five
    // teeth lines spaced 0.12 r apart (i = −2..2).
    if (f.head == Head::Skull) {
        p.setBrush(kIvory);
        p.drawEllipse(hc, r * 0.95, r);
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        p.drawEllipse(hc + QPointF(-r * 0.35, -r * 0.05), r * 0.25, r * 0.3);
        p.drawEllipse(hc + QPointF(r * 0.35, -r * 0.05), r * 0.25, r * 0.3);
        p.drawPolygon(QPolygonF({hc + QPointF(0, r * 0.2), hc + QPointF(-r * 0.12, r * 0.45),
                                 hc + QPointF(r * 0.12, r * 0.45)}));
        p.setPen(QPen(kInk, r * 0.06));
        for (int i = -2; i <= 2; ++i)
            p.drawLine(hc + QPointF(i * r * 0.12, r * 0.6), hc + QPointF(i * r * 0.12, r * 0.85));
    } else {
        p.drawEllipse(hc, r, r * 1.08);
        if (f.head != Head::Hood) {
            p.setPen(Qt::NoPen);
            p.setBrush(f.hair);
            QPainterPath hair;
            hair.moveTo(hc + QPointF(-r * 1.05, r * 0.3));
            hair.cubicTo(hc + QPointF(-r * 1.2, -r * 1.5), hc + QPointF(r * 1.2, -r * 1.5),
                         hc + QPointF(r * 1.05, r * 0.3));
            hair.quadTo(hc + QPointF(r * 0.6, -r * 0.6), hc + QPointF(0, -r * 0.55));
            hair.quadTo(hc + QPointF(-r * 0.6, -r * 0.6), hc + QPointF(-r * 1.05, r * 0.3));
            p.drawPath(hair);
        }
        // Closed, serene eyes
        p.setPen(QPen(f.skin.darker(200), r * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree. Starting at 180° and spanning 180° draws the
        // lower half of each small ellipse, a downward curve.
        p.drawArc(QRectF(hc.x() - r * 0.55, hc.y() - r * 0.05, r * 0.4, r * 0.25), 180 * 16,
                  180 * 16);
        p.drawArc(QRectF(hc.x() + r * 0.15, hc.y() - r * 0.05, r * 0.4, r * 0.25), 180 * 16,
                  180 * 16);
        p.drawLine(hc + QPointF(-r * 0.2, r * 0.55), hc + QPointF(r * 0.2, r * 0.55));
    }
    // The beard is drawn after the face so it covers the mouth line.
    if (f.beard) {
        p.setPen(outline(r * 0.06, QColor(150, 150, 160)));
        p.setBrush(QColor(226, 226, 232));
        QPainterPath beard;
        beard.moveTo(hc + QPointF(-r * 0.9, r * 0.3));
        beard.quadTo(hc + QPointF(-r * 0.6, r * 2.0), hc + QPointF(0, r * 2.3));
        beard.quadTo(hc + QPointF(r * 0.6, r * 2.0), hc + QPointF(r * 0.9, r * 0.3));
        beard.quadTo(hc + QPointF(0, r * 0.9), hc + QPointF(-r * 0.9, r * 0.3));
        p.drawPath(beard);
    }

    // Headwear
    p.setPen(outline(r * 0.08, kGoldDark));
    p.setBrush(kGold);
    // top lies 1 r above the centre, inside the head's 1.08 r vertical radius, so each headwear
    // base overlaps the head.
    const double top = hc.y() - r * 1.0;
    switch (f.head) {
    case Head::Crown:
    case Head::Veil: {
        // Veil reuses the crown shape, smaller: w 0.8 r and h 0.7 r against the crown's 1.0 r and
        // 1.1 r.
        const double w = r * (f.head == Head::Crown ? 1.0 : 0.8);
        const double h = r * (f.head == Head::Crown ? 1.1 : 0.7);
        QPainterPath crown;
        crown.moveTo(hc.x() - w, top + r * 0.25);
        crown.lineTo(hc.x() - w, top - h * 0.6);
        // The width 2w is cut into five segments, each with a point and a valley at 0.45 h. Even i
        // rise to full h and odd i to 0.7 h, giving three tall points and two short ones.
        for (int i = 0; i < 5; ++i) {
            const double px = hc.x() - w + (i + 0.5) * 2 * w / 5;
            crown.lineTo(px, i % 2 ? top - h * 0.7 : top - h);
            crown.lineTo(hc.x() - w + (i + 1) * 2 * w / 5, top - h * 0.45);
        }
        crown.lineTo(hc.x() + w, top + r * 0.25);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setBrush(kCrimson);
        p.drawEllipse(QPointF(hc.x(), top - h * 0.1), r * 0.14, r * 0.14);
        break;
    }
    case Head::StarCrown:
        // Seven stars sit 1.45 r from the head centre at angles −165 to −15, in steps of 25.
        for (int i = 0; i < 7; ++i)
            star(p, polar(hc, r * 1.45, -165 + i * 25), r * 0.3, 5, kGold);
        break;
    case Head::TripleCrown:
        // Three tiers, each 0.55 r high, with half-widths 0.95, 0.75 and 0.55 r. They reach top −
        // 1.65 r, and a knob of radius 0.2 r sits above at top − 1.85 r.
        for (int i = 0; i < 3; ++i) {
            const double w = r * (0.95 - i * 0.2);
            p.drawRect(QRectF(hc.x() - w, top - r * 0.55 * (i + 1), 2 * w, r * 0.55));
        }
        p.drawEllipse(QPointF(hc.x(), top - r * 1.85), r * 0.2, r * 0.2);
        break;
    case Head::Helmet: {
        // A chord from 0° spanning 180° is the upper half of the ellipse.
        p.drawChord(QRectF(hc.x() - r * 1.05, top - r * 0.3, r * 2.1, r * 2.0), 0, 180 * 16);
        p.setPen(outline(r * 0.1, kCrimson.darker(150)));
        p.setBrush(kCrimson);
        QPainterPath plume;
        plume.moveTo(hc.x(), top - r * 0.2);
        plume.cubicTo(hc.x() - r * 0.5, top - r * 1.6, hc.x() - r * 2.0, top - r * 1.4,
                      hc.x() - r * 2.4, top - r * 0.2);
        plume.cubicTo(hc.x() - r * 1.5, top - r * 0.9, hc.x() - r * 0.6, top - r * 0.6, hc.x(),
                      top - r * 0.2);
        p.drawPath(plume);
        break;
    }
    case Head::Cap: {
        // The cap is crimson when the trim is kGold, otherwise the trim colour.
        p.setBrush(f.trim == kGold ? kCrimson : f.trim);
        p.drawEllipse(QRectF(hc.x() - r * 1.2, top - r * 0.45, r * 2.3, r * 0.8));
        p.setPen(outline(r * 0.08, kIvory.darker(140)));
        p.setBrush(kIvory);
        QPainterPath feather;
        feather.moveTo(hc.x() + r * 0.6, top - r * 0.2);
        feather.cubicTo(hc.x() + r * 1.4, top - r * 1.2, hc.x() + r * 2.2, top - r * 1.6,
                        hc.x() + r * 2.6, top - r * 2.0);
        feather.cubicTo(hc.x() + r * 1.9, top - r * 0.8, hc.x() + r * 1.3, top - r * 0.3,
                        hc.x() + r * 0.6, top - r * 0.2);
        p.drawPath(feather);
        break;
    }
    case Head::Horns:
        p.setBrush(QColor(90, 70, 60));
        p.setPen(outline(r * 0.08, kInk));
        for (int side : {-1, 1}) {
            QPainterPath horn;
            horn.moveTo(hc + QPointF(side * r * 0.5, -r * 0.7));
            horn.cubicTo(hc + QPointF(side * r * 1.0, -r * 1.6),
                         hc + QPointF(side * r * 1.8, -r * 1.8),
                         hc + QPointF(side * r * 1.6, -r * 2.6));
            horn.cubicTo(hc + QPointF(side * r * 1.2, -r * 1.8),
                         hc + QPointF(side * r * 0.6, -r * 1.4),
                         hc + QPointF(side * r * 0.1, -r * 0.9));
            horn.closeSubpath();
            p.drawPath(horn);
        }
        break;
    case Head::Wreath:
        p.setPen(QPen(kEmerald, r * 0.25));
        p.setBrush(Qt::NoBrush);
        // The wreath is an arc from 10° spanning 160° over the head's upper part.
        p.drawArc(QRectF(hc.x() - r * 1.05, hc.y() - r * 1.1, r * 2.1, r * 1.6), 10 * 16, 160 * 16);
        break;
    // Any other head value adds no headwear.
    default:
        break;
    }
    p.restore();
    return pose;
}

// The throne's width is 0.62 of its height, and base is its bottom centre. The back is a stepped
// outline rising to a peak at full height, with an inner panel and a sunburst centred at 60 %
// height. Example: height 300 gives a width of 186 and a peak at base.y − 300.
void throne(QPainter &p, QPointF base, double height, QColor colour, QColor trim) {
    const double w = height * 0.62;
    p.save();
    p.setPen(outline(height * 0.01, trim.darker(140)));
    QLinearGradient g(QPointF(base.x() - w / 2, 0), QPointF(base.x() + w / 2, 0));
    g.setColorAt(0, colour.darker(140));
    g.setColorAt(0.5, colour.lighter(110));
    g.setColorAt(1, colour.darker(150));
    p.setBrush(g);
    QPainterPath back;
    back.moveTo(base.x() - w / 2, base.y());
    back.lineTo(base.x() - w / 2, base.y() - height * 0.85);
    back.lineTo(base.x() - w * 0.3, base.y() - height * 0.85);
    back.lineTo(base.x() - w * 0.3, base.y() - height * 0.95);
    back.lineTo(base.x() - w * 0.1, base.y() - height * 0.95);
    back.lineTo(base.x(), base.y() - height);
    back.lineTo(base.x() + w * 0.1, base.y() - height * 0.95);
    back.lineTo(base.x() + w * 0.3, base.y() - height * 0.95);
    back.lineTo(base.x() + w * 0.3, base.y() - height * 0.85);
    back.lineTo(base.x() + w / 2, base.y() - height * 0.85);
    back.lineTo(base.x() + w / 2, base.y());
    back.closeSubpath();
    p.drawPath(back);
    p.setPen(QPen(trim, height * 0.015));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(base.x() - w * 0.4, base.y() - height * 0.78, w * 0.8, height * 0.75));
    sunburst(p, QPointF(base.x(), base.y() - height * 0.6), height * 0.05, height * 0.2, 12, trim,
             180, 180);
    p.restore();
}

// Drawn in local units with the ground point as origin, and mirrored with scale(−1, 1) when facing
// left, so one set of coordinates serves both directions. All sizes are fractions of length. gait
// scales each leg's swing (12, −8, −14, 6 degrees per unit), so gait 0 gives every leg the angle
// 90.
void horse(QPainter &p, QPointF ground, double length, QColor body, bool facingRight, double gait) {
    p.save();
    p.translate(ground);
    if (!facingRight)
        p.scale(-1, 1);
    const double L = length;
    // The outline contrasts with the body colour: darker for light bodies (lightness above 128),
    // lighter otherwise.
    const QColor line = body.lightness() > 128 ? body.darker(170) : body.lighter(160);
    p.setPen(QPen(line, L * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Legs first, then the body over them.
    p.setBrush(body);
    const double legTop = -L * 0.45, legLen = L * 0.45;
    const double swing[4] = {gait * 12, -gait * 8, -gait * 14, gait * 6};
    const double xs[4] = {-L * 0.32, -L * 0.22, L * 0.24, L * 0.34};
    // Legs come before the body so the body ellipse covers the hips. Each leg is a wide outline
    // stroke under a narrower fill stroke, and odd legs are slightly darker.
    for (int i = 0; i < 4; ++i) {
        const QPointF hip(xs[i], legTop);
        const QPointF hoof = polar(hip, legLen, 90 - swing[i]);
        p.setPen(QPen(line, L * 0.085, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hip, hoof);
        p.setPen(QPen(i % 2 ? body.darker(110) : body, L * 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hip, hoof);
    }
    // The leg strokes replaced the pen, so the thin outline pen is restored for the tail, body and
    // head.
    p.setPen(QPen(line, L * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Tail
    QPainterPath tail;
    tail.moveTo(-L * 0.42, -L * 0.62);
    tail.cubicTo(-L * 0.62, -L * 0.62, -L * 0.62, -L * 0.35, -L * 0.55, -L * 0.25);
    tail.cubicTo(-L * 0.5, -L * 0.4, -L * 0.48, -L * 0.5, -L * 0.4, -L * 0.55);
    p.setBrush(body.darker(150));
    p.drawPath(tail);
    // Body
    p.setBrush(body);
    p.drawEllipse(QRectF(-L * 0.45, -L * 0.72, L * 0.9, L * 0.36));
    // Neck and head
    QPainterPath neck;
    neck.moveTo(L * 0.22, -L * 0.68);
    neck.cubicTo(L * 0.3, -L * 0.9, L * 0.38, -L * 1.02, L * 0.46, -L * 1.05);
    neck.lineTo(L * 0.66, -L * 0.86);
    neck.lineTo(L * 0.6, -L * 0.8);
    neck.lineTo(L * 0.48, -L * 0.86);
    neck.cubicTo(L * 0.44, -L * 0.75, L * 0.42, -L * 0.62, L * 0.4, -L * 0.55);
    neck.closeSubpath();
    p.drawPath(neck);
    // Mane, ear, eye
    p.setBrush(body.darker(150));
    QPainterPath mane;
    mane.moveTo(L * 0.2, -L * 0.7);
    mane.cubicTo(L * 0.28, -L * 0.95, L * 0.36, -L * 1.06, L * 0.45, -L * 1.07);
    mane.lineTo(L * 0.4, -L * 0.98);
    mane.cubicTo(L * 0.34, -L * 0.92, L * 0.3, -L * 0.8, L * 0.27, -L * 0.68);
    mane.closeSubpath();
    p.drawPath(mane);
    p.drawPolygon(QPolygonF(
        {QPointF(L * 0.45, -L * 1.04), QPointF(L * 0.47, -L * 1.13), QPointF(L * 0.5, -L * 1.02)}));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(L * 0.52, -L * 0.97), L * 0.012, L * 0.012);
    p.restore();
}

// Same local frame and mirroring as horse, with fixed body and mane colours. The mane is a
// 14-point star drawn before the head circle, so it shows as a ring around it.
void lion(QPainter &p, QPointF ground, double length, bool facingRight) {
    p.save();
    p.translate(ground);
    if (!facingRight)
        p.scale(-1, 1);
    const double L = length;
    const QColor body(214, 160, 70), mane(170, 96, 36);
    p.setPen(QPen(body.darker(170), L * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    for (double x : {-L * 0.34, -L * 0.24, L * 0.18, L * 0.28})
        p.drawRoundedRect(QRectF(x - L * 0.04, -L * 0.3, L * 0.08, L * 0.3), L * 0.03, L * 0.03);
    QPainterPath tail;
    tail.moveTo(-L * 0.4, -L * 0.4);
    tail.cubicTo(-L * 0.6, -L * 0.4, -L * 0.6, -L * 0.7, -L * 0.5, -L * 0.72);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(body.darker(120), L * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(body.darker(170), L * 0.012));
    p.setBrush(body);
    p.drawEllipse(QRectF(-L * 0.42, -L * 0.5, L * 0.8, L * 0.3));
    p.setBrush(mane);
    p.drawPath(starPath(QPointF(L * 0.36, -L * 0.52), L * 0.22, 14, 0.72));
    p.setBrush(body);
    p.drawEllipse(QPointF(L * 0.4, -L * 0.52), L * 0.12, L * 0.12);
    p.drawEllipse(QPointF(L * 0.5, -L * 0.47), L * 0.07, L * 0.05);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(L * 0.43, -L * 0.56), L * 0.015, L * 0.015);
    p.restore();
}

// Same local frame and mirroring as horse. The head is a rectangle neck, a round skull, a muzzle
// and an ear, all rotated together.
void dog(QPainter &p, QPointF ground, double length, QColor body, bool facingRight, bool howling) {
    p.save();
    p.translate(ground);
    if (!facingRight)
        p.scale(-1, 1);
    const double L = length;
    p.setPen(QPen(body.darker(170), L * 0.015, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    for (double x : {-L * 0.3, -L * 0.2, L * 0.2, L * 0.3})
        p.drawRect(QRectF(x - L * 0.035, -L * 0.3, L * 0.07, L * 0.3));
    p.drawEllipse(QRectF(-L * 0.4, -L * 0.5, L * 0.8, L * 0.26));
    QPainterPath tail;
    tail.moveTo(-L * 0.38, -L * 0.42);
    tail.quadTo(-L * 0.55, -L * 0.6, -L * 0.5, -L * 0.75);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setBrush(body);
    // The inner save keeps the head's translation and rotation (−50° when howling, −15° otherwise)
    // away from the body. The outer restore then undoes the ground translation and the mirroring.
    p.save();
    p.translate(L * 0.32, -L * 0.46);
    p.rotate(howling ? -50 : -15);
    p.drawRect(QRectF(0, -L * 0.06, L * 0.18, L * 0.12));
    p.drawEllipse(QPointF(L * 0.22, 0), L * 0.1, L * 0.09);
    p.drawPolygon(QPolygonF({QPointF(L * 0.25, -L * 0.05), QPointF(L * 0.42, -L * 0.02),
                             QPointF(L * 0.42, L * 0.03), QPointF(L * 0.25, L * 0.06)}));
    p.drawPolygon(QPolygonF(
        {QPointF(L * 0.15, -L * 0.06), QPointF(L * 0.18, -L * 0.2), QPointF(L * 0.24, -L * 0.07)}));
    p.restore();
    p.restore();
}

} // namespace deco
