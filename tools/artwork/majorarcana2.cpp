// Major Arcana XII to XXI and the Fool.
#include "cardart.h"
#include "decokit.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace cardart {

namespace {

using namespace deco;

// Maps fractions of the card area to painter coordinates, with u running left to right and v top
// to bottom. For example, an area at (100, 50) sized 400 by 600 with u = 0.5 and v = 0.7 gives
// (300, 470). Values outside 0 to 1 land outside the area; starCard uses 1.1 for its pool.
QPointF at(const QRectF &a, double u, double v) {
    return QPointF(a.left() + a.width() * u, a.top() + a.height() * v);
}

void hangedMan(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(120, 150, 170), QColor(200, 210, 200), QColor(255, 255, 255, 30),
        at(a, 0.5, 0.7));
    // Living tau cross of wood
    p.setPen(QPen(QColor(70, 44, 24), 3));
    p.setBrush(QColor(130, 86, 46));
    // The beam and both posts share the top-left corner at (0.1, 0.08). Each post is 0.92 of the
    // height tall, so it reaches v = 1.0, the bottom edge. The beam's 34-unit thickness is fixed
    // and does not scale with the area.
    p.drawRect(QRectF(at(a, 0.1, 0.08), QSizeF(a.width() * 0.8, 34)));
    p.drawRect(QRectF(at(a, 0.1, 0.08), QSizeF(34, a.height() * 0.92)));
    // This post is moved left by its own 34-unit width so that its outer edge meets the beam's
    // right end at u = 0.9.
    p.drawRect(QRectF(at(a, 0.9, 0.08) - QPointF(34, 0), QSizeF(34, a.height() * 0.92)));
    p.setBrush(QColor(90, 150, 70));
    // Six leaves sit at u = 0.14, 0.29, and so on up to 0.89, all at v = 0.07, just above the
    // beam's top edge at 0.08.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(at(a, 0.14 + i * 0.15, 0.07), 12, 7);
    // The man hangs head down by one foot: drawn upright, then turned over.
    const QPointF beam = at(a, 0.5, 0.08) + QPointF(0, 34);
    p.setPen(QPen(QColor(200, 170, 110), 5));
    // The rope starts under the beam (the beam point is already 34 units down, the beam's
    // thickness) and is 40 units long. Its lower end becomes the origin for the figure.
    p.drawLine(beam, beam + QPointF(0, 40));
    p.save();
    // The origin moves to the rope's end and the axes turn 180 degrees, so local up becomes down
    // on the card and left becomes right. restore must come before the leg is drawn, because the
    // leg is placed in card coordinates.
    p.translate(beam + QPointF(0, 40));
    p.rotate(180);
    Figure f;
    f.base = QPointF(0, 0);
    f.height = 500;
    f.robe = QColor(60, 90, 170);
    f.trim = kCrimson;
    f.halo = true;
    f.hair = QColor(200, 150, 60);
    f.armLeft = 60;
    f.armRight = 120;
    figure(p, f);
    p.restore();
    // The free leg bent behind the other, making a cross
    p.setPen(QPen(QColor(44, 66, 130), 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The leg is drawn in card coordinates relative to the beam point: it starts 120 below, goes
    // out 70 to the right, and comes back to 60 below. The brush was cleared just before, so the
    // open polyline gets no fill.
    p.drawPolyline(
        QPolygonF({beam + QPointF(0, 120), beam + QPointF(70, 90), beam + QPointF(14, 60)}));
}

void death(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(40, 40, 56), QColor(200, 140, 110));
    // The sun rises between two towers
    sun(p, at(a, 0.5, 0.74), 50);
    // The two towers are centred at u = 0.3 and 0.7, each 0.1 wide and spanning v 0.52 to 0.8.
    // They are painted after the sun and before the hills, so later shapes cover earlier ones
    // where they overlap.
    for (double u : {0.3, 0.7}) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(90, 80, 90));
        p.drawRect(QRectF(at(a, u - 0.05, 0.52), at(a, u + 0.05, 0.8)));
    }
    hills(p, QRectF(at(a, 0, 0.78), at(a, 1, 1)), QColor(50, 50, 60), 2, 0.6);
    // The skeleton rider on a white horse, with the banner of the white rose
    horse(p, at(a, 0.46, 0.98), 360, kIvory, true, 0.3);
    Figure f;
    // The rider's base is lifted 190 units above the ground line at v = 0.98 and set 0.04 of the
    // width left of the horse's anchor at u = 0.46.
    f.base = at(a, 0.42, 0.98) + QPointF(0, -190);
    f.height = 300;
    f.robe = QColor(50, 50, 56);
    f.trim = kSilver;
    f.seated = true;
    f.head = Head::Skull;
    f.skin = kIvory;
    f.armLeft = -100;
    f.armRight = 40;
    // The returned Pose gives the left hand's position, so the pole, the banner and the rose all
    // follow the arm angle set in armLeft.
    const Pose pose = figure(p, f);
    p.setPen(QPen(QColor(120, 90, 60), 7, Qt::SolidLine, Qt::RoundCap));
    // The pole runs from 120 below the hand to 150 above it. The banner's first corner is the
    // pole's top.
    p.drawLine(pose.handLeft + QPointF(0, 120), pose.handLeft + QPointF(0, -150));
    p.setPen(QPen(kGold, 2));
    p.setBrush(kInk);
    // The banner spans about 130 units wide and 100 tall off the pole, corners relative to the
    // hand. The rose at (62, -96) lies near its middle.
    QPolygonF banner({pose.handLeft + QPointF(0, -150), pose.handLeft + QPointF(130, -140),
                      pose.handLeft + QPointF(120, -40), pose.handLeft + QPointF(0, -50)});
    p.drawPolygon(banner);
    rose(p, pose.handLeft + QPointF(62, -96), 30, kIvory);
}

void temperance(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(130, 170, 220), QColor(220, 230, 240), QColor(255, 255, 240, 40),
        at(a, 0.8, 0.5));
    // The path to the crown over the mountains
    p.setPen(QPen(QColor(200, 200, 230), 2));
    p.setBrush(QColor(150, 160, 200));
    // The mountain climbs from (0.5, 0.7) to a peak at (0.72, 0.48), dips to (0.86, 0.58), then
    // rises again at the right edge. The star is set 0.1 of the height above that dip.
    p.drawPolygon(QPolygonF(
        {at(a, 0.5, 0.7), at(a, 0.72, 0.48), at(a, 0.86, 0.58), at(a, 1, 0.5), at(a, 1, 0.7)}));
    star(p, at(a, 0.86, 0.48), 20, 12, kGold, 0.6);
    // The bottom fifth of the card is split at u = 0.5, with water on the left and grass on the
    // right. The waves' area starts at 0.82, just inside the water's top at 0.8.
    p.fillRect(QRectF(at(a, 0, 0.8), at(a, 0.5, 1)), QColor(60, 120, 170));
    waves(p, QRectF(at(a, 0, 0.82), at(a, 0.5, 1)), 3, QColor(170, 220, 240));
    p.fillRect(QRectF(at(a, 0.5, 0.8), at(a, 1, 1)), QColor(100, 150, 80));
    // The three roses sit at u = 0.12, 0.22 and 0.32 on the line v = 0.76, which is above the
    // water's edge.
    for (int i = 0; i < 3; ++i)
        rose(p, at(a, 0.12 + i * 0.1, 0.76), 14, QColor(250, 230, 110));
    Figure f;
    f.base = at(a, 0.5, 0.94);
    f.height = 560;
    f.robe = kIvory;
    f.trim = kGold;
    f.wings = QColor(220, 80, 80);
    f.halo = true;
    f.hair = QColor(220, 170, 90);
    f.armLeft = 70;
    f.armRight = 140;
    const Pose pose = figure(p, f);
    // The square and the triangle on the breast
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(Qt::NoBrush);
    // Both emblems are placed from headCentre. The 40-unit square spans 70 to 110 below the head,
    // and the triangle, from y = 74 to 104 and x = -16 to 16, lies wholly inside it.
    p.drawRect(QRectF(pose.headCentre + QPointF(-20, 70), QSizeF(40, 40)));
    p.drawPolygon(QPolygonF({pose.headCentre + QPointF(0, 74), pose.headCentre + QPointF(-16, 104),
                             pose.headCentre + QPointF(16, 104)}));
    // Water poured between the two cups
    const QPointF high = pose.handLeft + QPointF(-60, -60), low = pose.handRight + QPointF(80, 40);
    cup(p, high, 70, 40);
    cup(p, low, 70, -5);
    p.setPen(QPen(QColor(150, 210, 250), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The stream is a quadratic curve that starts 20 right and 14 up from the high cup, has its
    // control point 80 to the right, and ends 22 above the low cup. It has no brush, so the open
    // curve is stroked only.
    QPainterPath stream;
    stream.moveTo(high + QPointF(20, -14));
    stream.quadTo(high + QPointF(80, 0), low + QPointF(0, -22));
    p.drawPath(stream);
}

void devil(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(20, 10, 14), QColor(70, 20, 20));
    // Inverted pentagram above the horns
    p.setPen(QPen(kIvory, 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath pent;
    const QPointF pc = at(a, 0.5, 0.1);
    // The five points lie on a radius-40 circle, starting at 90 degrees and stepping 144 degrees
    // each time: 90, 234, 18, 162 and 306 degrees. Each line skips one vertex, so the star is
    // drawn as a single path. Since y grows downward, 90 degrees is straight below the centre, and
    // the star points down.
    for (int i = 0; i < 5; ++i) {
        const double ang = (90 + i * 144) * M_PI / 180;
        const QPointF pt = pc + QPointF(std::cos(ang), std::sin(ang)) * 40;
        // The first point opens the subpath and each later one adds a line. closeSubpath then
        // joins the fifth point back to the first.
        i ? pent.lineTo(pt) : pent.moveTo(pt);
    }
    pent.closeSubpath();
    p.drawPath(pent);
    Figure f;
    f.base = at(a, 0.5, 0.6);
    f.height = 380;
    f.robe = QColor(80, 50, 40);
    f.trim = kCrimson;
    f.bare = true;
    f.skin = QColor(150, 90, 60);
    f.wings = QColor(50, 40, 46);
    f.head = Head::Horns;
    f.hair = QColor(40, 30, 30);
    f.armRight = -60;
    f.armLeft = 120;
    const Pose pose = figure(p, f);
    // Torch pointed down, hand raised
    p.setPen(QPen(QColor(120, 90, 60), 8));
    // The torch runs 30 left and 90 down from the left hand. The 50-unit flame box spans x -60 to
    // -10 and y 80 to 130 relative to the hand, so it holds the torch's end at (-30, 90).
    p.drawLine(pose.handLeft, pose.handLeft + QPointF(-30, 90));
    flames(p, QRectF(pose.handLeft + QPointF(-60, 80), QSizeF(50, 50)), 2);
    // The pedestal with a ring, and the chained pair
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(60, 56, 60));
    // The pedestal's top at v = 0.6 matches the devil's base line. The ring at v = 0.66 sits
    // halfway down its 0.12-high face.
    p.drawRect(QRectF(at(a, 0.32, 0.6), at(a, 0.68, 0.72)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSilver, 5));
    p.drawEllipse(at(a, 0.5, 0.66), 16, 12);
    // side = -1 and 1 place the pair mirrored at u = 0.24 and 0.76. Each chain is drawn after its
    // figure, running from the ring to 30 units below that figure's head centre.
    for (int side : {-1, 1}) {
        Figure m;
        m.base = at(a, 0.5 + side * 0.26, 0.98);
        m.height = 250;
        m.bare = true;
        m.skin = side < 0 ? QColor(236, 210, 180) : QColor(244, 220, 196);
        m.head = Head::Horns;
        m.armLeft = 100;
        m.armRight = 80;
        const Pose mp = figure(p, m);
        p.setPen(QPen(kSilver, 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(at(a, 0.5, 0.66), mp.headCentre + QPointF(0, 30));
    }
}

void tower(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(20, 16, 40), QColor(60, 40, 70));
    // The peak and the tower
    p.setPen(QPen(QColor(50, 40, 50), 2));
    p.setBrush(QColor(110, 100, 110));
    // The peak's flat top is at v = 0.76. The tower's base at 0.78 reaches below that, so the
    // tower overlaps the rock.
    p.drawPolygon(QPolygonF({at(a, 0.1, 1), at(a, 0.35, 0.76), at(a, 0.65, 0.76), at(a, 0.9, 1)}));
    // The horizontal gradient is light in the middle and darker at its stops at u = 0.33 and 0.67.
    // Those stops lie just outside the tower's sides at 0.36 and 0.64.
    QLinearGradient stone(at(a, 0.33, 0), at(a, 0.67, 0));
    stone.setColorAt(0, QColor(110, 100, 96));
    stone.setColorAt(0.5, QColor(190, 180, 170));
    stone.setColorAt(1, QColor(100, 90, 90));
    p.setBrush(stone);
    p.drawRect(QRectF(at(a, 0.36, 0.26), at(a, 0.64, 0.78)));
    p.setPen(QPen(QColor(90, 80, 80), 1.5));
    // There are eleven course lines (i from 1 to 11), spaced 0.043 apart. The last sits at v =
    // 0.733, above the tower's base at 0.78.
    for (int i = 1; i < 12; ++i)
        p.drawLine(at(a, 0.36, 0.26 + i * 0.043), at(a, 0.64, 0.26 + i * 0.043));
    // Windows spitting fire
    for (const QPointF &w :
         {at(a, 0.44, 0.36), at(a, 0.56, 0.36), at(a, 0.5, 0.5), at(a, 0.44, 0.64)}) {
        // Each window is a dark 24 by 40 box centred on w with no outline. Flames then fill a box
        // 4 units wider over the same spot.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 20, 10));
        p.drawRect(QRectF(w - QPointF(12, 20), QSizeF(24, 40)));
        flames(p, QRectF(w - QPointF(14, 20), QSizeF(28, 40)), 2);
    }
    // The crown blown off the top, the bolt that struck it
    flames(p, QRectF(at(a, 0.34, 0.16), at(a, 0.66, 0.27)), 6);
    p.save();
    // The crown is drawn in a frame turned 35 degrees about (0.72, 0.16). It uses the same
    // seven-point outline as the crown on the minor Ace of Swords.
    p.translate(at(a, 0.72, 0.16));
    p.rotate(35);
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF({QPointF(-40, 16), QPointF(-46, -22), QPointF(-20, 0), QPointF(0, -30),
                             QPointF(20, 0), QPointF(46, -22), QPointF(40, 16)}));
    p.restore();
    lightning(p, at(a, 0.96, 0.0), at(a, 0.56, 0.24), 26);
    // Falling figures and the sparks of fire
    for (int side : {-1, 1}) {
        p.save();
        // The pivots sit at u = 0.18 and 0.82. Turning by side * 150 gives -150 and +150 degrees,
        // so the two falling figures mirror each other. Their base (0, 90) is offset from the
        // pivot in the turned frame.
        p.translate(at(a, 0.5 + side * 0.32, 0.56));
        p.rotate(side * 150);
        Figure f;
        f.base = QPointF(0, 90);
        f.height = 190;
        f.robe = side < 0 ? kCrimson : kRoyal;
        f.head = side < 0 ? Head::Crown : Head::Bare;
        f.armLeft = -140;
        f.armRight = -40;
        figure(p, f);
        p.restore();
    }
    // The fourteen sparks use fixed fmod sequences, so each render matches: u stays in [0.05,
    // 0.95) and v stays in [0.08, 0.88). For example, i = 3 gives u = fmod(1.16, 0.9) + 0.05 =
    // 0.31 and v = fmod(0.79, 0.8) + 0.08 = 0.87.
    for (int i = 0; i < 14; ++i)
        star(p,
             at(a, std::fmod(0.05 + i * 0.37, 0.9) + 0.05, std::fmod(0.1 + i * 0.23, 0.8) + 0.08),
             7, 4, QColor(255, 210, 90), 0.35);
}

void starCard(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(14, 24, 70), QColor(70, 110, 170));
    star(p, at(a, 0.5, 0.16), 70, 8, QColor(255, 230, 120), 0.45);
    // The seven stars sit on an ellipse, 220 wide and 100 tall, centred 40 below (0.5, 0.24).
    // Angles run from -170 to -8 degrees in steps of 27. Negative sines put them above the centre,
    // so they arch over the large star; i = 3, at -89 degrees, lands about 60 above the anchor.
    for (int i = 0; i < 7; ++i) {
        const double ang = (-170 + i * 27) * M_PI / 180;
        star(p, at(a, 0.5, 0.24) + QPointF(std::cos(ang) * 220, std::sin(ang) * 100 + 40), 22, 8,
             kIvory, 0.45);
    }
    hills(p, QRectF(at(a, 0, 0.74), at(a, 1, 1)), QColor(90, 140, 90), 1, 0.2);
    p.setPen(QPen(kIvory, 2));
    p.setBrush(QColor(60, 120, 180));
    // The pool's rect runs to u = 1.1 and v = 1.02, past the right and bottom edges of the area.
    // The waves are kept inside 0.55 to 1.
    p.drawEllipse(QRectF(at(a, 0.48, 0.84), at(a, 1.1, 1.02)));
    waves(p, QRectF(at(a, 0.55, 0.88), at(a, 1, 0.98)), 2, QColor(180, 220, 250));
    // Tree with the ibis on a hill
    p.setPen(QPen(QColor(80, 56, 30), 6));
    // The trunk runs from 0.78 up to 0.52. The foliage is centred at 0.5, and the small crimson
    // ellipse at 0.45 sits on top of it.
    p.drawLine(at(a, 0.14, 0.78), at(a, 0.14, 0.52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 60));
    p.drawEllipse(at(a, 0.14, 0.5), 40, 30);
    p.setBrush(kCrimson);
    p.drawEllipse(at(a, 0.14, 0.45), 10, 8);
    // The kneeling figure: one knee on land, one foot in the pool
    Figure f;
    f.base = at(a, 0.5, 0.94);
    f.height = 380;
    f.bare = true;
    f.seated = true;
    f.skin = QColor(244, 224, 200);
    f.hair = QColor(220, 190, 110);
    f.armLeft = 120;
    f.armRight = 50;
    const Pose pose = figure(p, f);
    for (const QPointF &h : {pose.handLeft, pose.handRight}) {
        // Left or right is decided by comparing the point with handLeft. If both hands shared a
        // position, both passes would take the left branch.
        const bool left = h == pose.handLeft;
        p.save();
        p.translate(h);
        // Each jug is drawn in a frame at the hand, turned -70 or +70 degrees. Its body is a 36 by
        // 48 ellipse with a 14-unit neck 34 units above the centre. restore puts the stream back
        // in card coordinates.
        p.rotate(left ? -70 : 70);
        p.setPen(QPen(kGoldDark, 2));
        p.setBrush(QColor(220, 140, 80));
        p.drawEllipse(QPointF(0, 0), 18, 24);
        p.drawRect(QRectF(-7, -34, 14, 14));
        p.restore();
        p.setPen(QPen(QColor(170, 220, 250), 5, Qt::SolidLine, Qt::RoundCap));
        // Each stream starts 26 units outward from the hand and ends 20 above the area's bottom.
        // The left one ends 50 left of its hand, the right one 70 right of it.
        p.drawLine(h + QPointF(left ? -26 : 26, 8),
                   QPointF(h.x() + (left ? -50 : 70), a.bottom() - 20));
    }
}

void moonCard(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(16, 22, 60), QColor(60, 90, 140));
    // The moon with her face, shedding drops of dew
    const QPointF mc = at(a, 0.5, 0.17);
    // The glow goes down first, then the disc, the crescent shading and the face on top. drawArc
    // angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. Start 180 with span
    // 180 traces the lower half, and the mouth's 200 to 340 also curves through the bottom.
    sunburst(p, mc, 70, 120, 32, QColor(240, 230, 180, 120));
    p.setPen(QPen(QColor(200, 190, 140), 2));
    p.setBrush(QColor(244, 236, 196));
    p.drawEllipse(mc, 72, 72);
    crescent(p, mc, 70, 180, QColor(220, 210, 160));
    p.setPen(QPen(QColor(120, 110, 80), 3));
    p.drawArc(QRectF(mc + QPointF(-34, -14), QSizeF(26, 12)), 180 * 16, 180 * 16);
    p.drawLine(mc + QPointF(-10, 4), mc + QPointF(-16, 22));
    p.drawArc(QRectF(mc + QPointF(-32, 26), QSizeF(30, 12)), 200 * 16, 140 * 16);
    for (int i = 0; i < 9; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 120));
        // The nine drops run from u = 0.3 to 0.7 in steps of 0.05. i % 3 steps v by 0, 0.02, then
        // 0.04, giving a zigzag.
        const QPointF d = at(a, 0.3 + i * 0.05, 0.32 + (i % 3) * 0.02);
        p.drawEllipse(d, 5, 8);
    }
    // Two towers
    for (double u : {0.1, 0.9}) {
        p.setPen(QPen(QColor(60, 60, 80), 2));
        p.setBrush(QColor(130, 130, 150));
        p.drawRect(QRectF(at(a, u - 0.07, 0.36), at(a, u + 0.07, 0.74)));
        p.setBrush(QColor(240, 220, 140));
        // Each tower is 0.14 wide around u. The window's left edge is placed by fraction, but its
        // 16 by 26 size is fixed in units.
        p.drawRect(QRectF(at(a, u - 0.015, 0.44), QSizeF(16, 26)));
    }
    hills(p, QRectF(at(a, 0, 0.66), at(a, 1, 0.86)), QColor(70, 120, 80), 2, 0.3);
    // The path between the beasts, to the pool
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 180, 130));
    // The path widens from u 0.48 to 0.52 at v = 0.6, out to 0.4 to 0.6 at 0.86, the pool's top.
    p.drawPolygon(
        QPolygonF({at(a, 0.48, 0.6), at(a, 0.52, 0.6), at(a, 0.6, 0.86), at(a, 0.4, 0.86)}));
    // The two beasts flank the path at u = 0.24 and 0.76 on v = 0.84. Only the colour and the
    // first flag differ between the two calls.
    dog(p, at(a, 0.24, 0.84), 180, QColor(220, 200, 160), true, true);
    dog(p, at(a, 0.76, 0.84), 180, QColor(110, 110, 120), false, true);
    p.setBrush(QColor(40, 90, 140));
    p.setPen(QPen(kIvory, 2));
    // The pool is painted after the dogs, so its outlined rect from v = 0.86 covers anything of
    // theirs below that line.
    p.drawRect(QRectF(at(a, 0, 0.86), at(a, 1, 1)));
    waves(p, QRectF(at(a, 0, 0.88), at(a, 1, 1)), 3, QColor(150, 200, 230));
    // The crayfish rising from the pool
    p.setPen(QPen(QColor(120, 30, 30), 2));
    p.setBrush(QColor(200, 70, 50));
    const QPointF cf = at(a, 0.5, 0.9);
    // The crayfish body is centred at v = 0.9, with two claws set 34 units to each side and 34
    // units up.
    p.drawEllipse(cf, 24, 34);
    p.drawEllipse(cf + QPointF(-34, -34), 12, 20);
    p.drawEllipse(cf + QPointF(34, -34), 12, 20);
}

void sunCard(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(90, 160, 230), QColor(250, 230, 160));
    sun(p, at(a, 0.5, 0.2), 90, true);
    // The garden wall with sunflowers
    p.setPen(QPen(QColor(110, 80, 60), 2));
    p.setBrush(QColor(170, 130, 100));
    p.drawRect(QRectF(at(a, 0, 0.58), at(a, 1, 0.72)));
    // Eight joint lines at i / 8 run from the left edge to u = 0.875. No line is drawn at the
    // right edge.
    for (int i = 0; i < 8; ++i)
        p.drawLine(at(a, i / 8.0, 0.58), at(a, i / 8.0, 0.72));
    for (int i = 0; i < 4; ++i) {
        // The sunflowers sit at u = 0.12, 0.37, 0.62 and 0.87 on v = 0.54, above the wall's top at
        // 0.58. Each has a petal sunburst with a brown disc drawn over it.
        const QPointF fc = at(a, 0.12 + i * 0.25, 0.54);
        sunburst(p, fc, 10, 26, 12, QColor(250, 200, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 70, 30));
        p.drawEllipse(fc, 12, 12);
    }
    p.fillRect(QRectF(at(a, 0, 0.72), a.bottomRight()), QColor(120, 170, 80));
    // The child on the white horse with the red banner
    horse(p, at(a, 0.44, 0.98), 340, kIvory, true, 0.4);
    Figure f;
    // As in death, the seated rider is lifted above the ground line (here 180 units) and set 0.02
    // of the width left of the horse's anchor.
    f.base = at(a, 0.42, 0.98) + QPointF(0, -180);
    f.height = 220;
    f.bare = true;
    f.seated = true;
    f.skin = QColor(248, 222, 190);
    f.hair = QColor(240, 200, 100);
    f.head = Head::Wreath;
    f.armLeft = -120;
    f.armRight = 30;
    const Pose pose = figure(p, f);
    p.setPen(QPen(QColor(150, 110, 60), 5));
    // The staff runs from 40 below the left hand to 100 above it, leaning 10 units left.
    p.drawLine(pose.handLeft + QPointF(0, 40), pose.handLeft + QPointF(-10, -100));
    p.setPen(QPen(kCrimson.darker(130), 2));
    p.setBrush(kCrimson);
    QPainterPath flag;
    // The flag starts at the staff's top and makes two cubic curves: out to a tip at (-170, -60),
    // then back to (-6, -40) near the staff. closeSubpath closes the shape, which is filled
    // crimson with a darker outline.
    flag.moveTo(pose.handLeft + QPointF(-10, -100));
    flag.cubicTo(pose.handLeft + QPointF(-80, -110), pose.handLeft + QPointF(-120, -40),
                 pose.handLeft + QPointF(-170, -60));
    flag.cubicTo(pose.handLeft + QPointF(-120, -10), pose.handLeft + QPointF(-70, -20),
                 pose.handLeft + QPointF(-6, -40));
    flag.closeSubpath();
    p.drawPath(flag);
}

void judgement(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(60, 100, 170), QColor(180, 200, 220), QColor(255, 255, 255, 40),
        at(a, 0.5, 0.2));
    cloud(p, at(a, 0.5, 0.36), 460, QColor(240, 240, 250));
    Figure angel;
    angel.base = at(a, 0.5, 0.38);
    angel.height = 240;
    angel.robe = kRoyal;
    angel.wings = QColor(230, 120, 110);
    angel.hair = QColor(230, 180, 90);
    angel.armLeft = 150;
    angel.armRight = 150;
    const Pose pose = figure(p, angel);
    // The second, smaller cloud at v = 0.4 is painted after the angel, whose base is at 0.38. It
    // covers the angel's lower part.
    cloud(p, at(a, 0.5, 0.4), 380, QColor(240, 240, 250));
    // The trumpet with its banner of the cross
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(kGold);
    // The mouthpiece is 10 units left of and 24 below the head centre. The outline flares down and
    // left to the bell edge between (-150, 60) and (-170, 90), then returns beside the mouth.
    const QPointF mouth = pose.headCentre + QPointF(-10, 24);
    QPainterPath trumpet;
    trumpet.moveTo(mouth);
    trumpet.lineTo(mouth + QPointF(-150, 60));
    trumpet.lineTo(mouth + QPointF(-170, 90));
    trumpet.lineTo(mouth + QPointF(-120, 50));
    trumpet.lineTo(mouth + QPointF(2, 8));
    trumpet.closeSubpath();
    p.drawPath(trumpet);
    p.setBrush(kIvory);
    // The banner spans x -110 to -50 and y 50 to 100 from the mouth. The cross's upright at x =
    // -80 is its middle, and the bar sits at y = 72.
    p.drawRect(QRectF(mouth + QPointF(-110, 50), QSizeF(60, 50)));
    p.setPen(QPen(kCrimson, 6));
    p.drawLine(mouth + QPointF(-80, 52), mouth + QPointF(-80, 98));
    p.drawLine(mouth + QPointF(-108, 72), mouth + QPointF(-52, 72));
    // The sea, the mountains and the risen in their open coffins
    p.setPen(QPen(kIvory, 2));
    p.setBrush(QColor(200, 210, 230));
    p.drawPolygon(QPolygonF({at(a, 0, 0.75), at(a, 0.12, 0.56), at(a, 0.25, 0.75)}));
    p.drawPolygon(QPolygonF({at(a, 0.75, 0.75), at(a, 0.88, 0.54), at(a, 1, 0.75)}));
    // The sea is filled from v = 0.75 down after both mountains, so it sits on the line where they
    // meet the water.
    p.fillRect(QRectF(at(a, 0, 0.75), a.bottomRight()), QColor(60, 100, 150));
    waves(p, QRectF(at(a, 0, 0.76), at(a, 1, 1)), 4, QColor(150, 190, 230));
    for (int i = 0; i < 3; ++i) {
        // The coffins are centred at u = 0.2, 0.5 and 0.8, each 0.2 wide, spanning v 0.86 to 0.95.
        // Each figure's base at 0.9 is inside its coffin, and the middle one is drawn taller.
        const double u = 0.2 + i * 0.3;
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(110, 90, 70));
        p.drawRect(QRectF(at(a, u - 0.1, 0.86), at(a, u + 0.1, 0.95)));
        Figure r;
        r.base = at(a, u, 0.9);
        r.height = i == 1 ? 200 : 180;
        r.bare = true;
        r.skin = QColor(200, 206, 214);
        r.hair = QColor(120, 120, 130);
        r.armLeft = -130;
        r.armRight = -50;
        figure(p, r);
    }
}

void world(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(40, 70, 140), QColor(100, 150, 200), QColor(255, 255, 255, 40),
        at(a, 0.5, 0.5));
    // The four creatures' quarters: angel, eagle, bull and lion on clouds
    const QPointF corners[] = {at(a, 0.13, 0.1), at(a, 0.87, 0.1), at(a, 0.13, 0.92),
                               at(a, 0.87, 0.92)};
    // corners and tints are paired by index, so corner i gets tint i. Each cloud is set 24 units
    // below its ellipse.
    const QColor tints[] = {kSkin, QColor(120, 80, 40), QColor(150, 90, 50), QColor(210, 150, 60)};
    for (int i = 0; i < 4; ++i) {
        cloud(p, corners[i] + QPointF(0, 24), 130, kIvory);
        p.setPen(QPen(kInk, 2));
        p.setBrush(tints[i]);
        p.drawEllipse(corners[i], 22, 24);
    }
    // The laurel wreath tied with red ribbons
    const QPointF c = at(a, 0.5, 0.5);
    p.setPen(QPen(QColor(40, 110, 60), 22));
    p.setBrush(Qt::NoBrush);
    // The wreath is an ellipse with radii 170 and 290. The 36 leaf strokes sit every 10 degrees on
    // that same ellipse. Each leaf is 16 units long, pointing at ang + 1.2 radians, so all the
    // leaves slant the same way round the ring.
    p.drawEllipse(c, 170, 290);
    p.setPen(QPen(QColor(90, 170, 90), 4));
    for (int i = 0; i < 36; ++i) {
        const double ang = i * 10 * M_PI / 180;
        const QPointF pt = c + QPointF(std::cos(ang) * 170, std::sin(ang) * 290);
        p.drawLine(pt, pt + QPointF(std::cos(ang + 1.2) * 16, std::sin(ang + 1.2) * 16));
    }
    p.setPen(QPen(kCrimson, 10, Qt::SolidLine, Qt::RoundCap));
    // Each ribbon is 40 units wide. It sits at y = ±290 from the centre, which is the wreath's
    // vertical radius, so the two ribbons tie its top and bottom.
    p.drawLine(c + QPointF(-20, -290), c + QPointF(20, -290));
    p.drawLine(c + QPointF(-20, 290), c + QPointF(20, 290));
    // The dancer with a wand in each hand
    Figure f;
    // The dancer's base is 220 below the centre, inside the wreath's bottom at 290.
    f.base = c + QPointF(0, 220);
    f.height = 420;
    f.bare = true;
    f.skin = QColor(244, 222, 196);
    f.hair = QColor(170, 110, 60);
    f.cloak = kViolet;
    f.armLeft = 150;
    f.armRight = 30;
    const Pose pose = figure(p, f);
    p.setPen(QPen(kGold, 6, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF &h : {pose.handLeft, pose.handRight})
        p.drawLine(h + QPointF(0, -36), h + QPointF(0, 36));
}

void fool(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(250, 210, 90), QColor(200, 220, 230), QColor(255, 250, 220, 50),
        at(a, 0.85, 0.1));
    // The sun at (0.86, 0.09) sits almost on the sky's burst point at (0.85, 0.1).
    sun(p, at(a, 0.86, 0.09), 48);
    p.setPen(QPen(QColor(210, 220, 240), 2));
    p.setBrush(QColor(170, 180, 220));
    p.drawPolygon(QPolygonF({at(a, 0, 0.7), at(a, 0.22, 0.48), at(a, 0.4, 0.62), at(a, 0.6, 0.5),
                             at(a, 0.8, 0.66), at(a, 1, 0.6), at(a, 1, 0.75), at(a, 0, 0.75)}));
    // The cliff's edge on the right
    p.setPen(QPen(QColor(90, 70, 50), 2));
    p.setBrush(QColor(150, 120, 90));
    // The cliff's top runs from (0, 0.8) to (0.7, 0.82), then out to its edge at (0.82, 0.86). It
    // comes back in to u = 0.78 at the bottom, so the edge overhangs.
    p.drawPolygon(QPolygonF(
        {at(a, 0, 1), at(a, 0, 0.8), at(a, 0.7, 0.82), at(a, 0.82, 0.86), at(a, 0.78, 1)}));
    Figure f;
    f.base = at(a, 0.54, 0.84);
    f.height = 500;
    f.robe = QColor(60, 110, 160);
    f.trim = kGold;
    f.cloak = QColor(230, 200, 110);
    f.head = Head::Cap;
    f.hair = QColor(230, 180, 100);
    f.armLeft = -140;
    f.armRight = 30;
    const Pose pose = figure(p, f);
    // The bundle on a staff over his shoulder, the white rose in the other hand
    p.setPen(QPen(QColor(120, 80, 40), 7, Qt::SolidLine, Qt::RoundCap));
    // The staff runs from 20 right of and below the left hand up to (-70, -60). The bundle, an
    // ellipse centred at (-80, -60), sits just past the staff's end.
    p.drawLine(pose.handLeft + QPointF(20, 20), pose.handLeft + QPointF(-70, -60));
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(kCrimson);
    p.drawEllipse(pose.handLeft + QPointF(-80, -60), 30, 24);
    rose(p, pose.handRight + QPointF(0, -14), 16, kIvory);
    dog(p, at(a, 0.26, 0.86), 150, kIvory, true, true);
}

} // namespace

// Picks the scene by card number: 12 to 21 are in order, and 22 is the Fool. Any other index draws
// nothing. The area a is passed through unchanged.
void drawMajorLate(QPainter &p, int index, const QRectF &a) {
    switch (index) {
    case 12:
        hangedMan(p, a);
        break;
    case 13:
        death(p, a);
        break;
    case 14:
        temperance(p, a);
        break;
    case 15:
        devil(p, a);
        break;
    case 16:
        tower(p, a);
        break;
    case 17:
        starCard(p, a);
        break;
    case 18:
        moonCard(p, a);
        break;
    case 19:
        sunCard(p, a);
        break;
    case 20:
        judgement(p, a);
        break;
    case 21:
        world(p, a);
        break;
    case 22:
        fool(p, a);
        break;
    default:
        break;
    }
}

} // namespace cardart
