// Major Arcana I to XI: each card's traditional central symbols.
#include "cardart.h"
#include "decokit.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace cardart {

namespace {

using namespace deco;

// Maps fractions of a to a point: for a = (100, 50, 800×1200), u = 0.5 and v = 0.25 give (500,
// 350).
QPointF at(const QRectF &a, double u, double v) {
    return QPointF(a.left() + a.width() * u, a.top() + a.height() * v);
}

// Fills from height v down to the bottom and draws a gold horizon; the gold pen stays set
// afterwards.
void floor(QPainter &p, const QRectF &a, double v, QColor c) {
    p.fillRect(QRectF(at(a, 0, v), a.bottomRight()), c);
    p.setPen(QPen(kGold, 2));
    p.drawLine(at(a, 0, v), at(a, 1, v));
}

// Drawn back to front: sky, roses, figure, emblems placed from the Pose, then the table. The table
// top at 0.72 lies above the figure's base at 0.78, so it covers the lower body. The wand and the
// pointing stroke start at the Pose hands, so they follow any change to the arm values.
void magician(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(120, 40, 30), QColor(230, 170, 70), QColor(255, 230, 160, 45),
        at(a, 0.5, 0.3));
    // Roses and lilies above
    for (int i = 0; i < 5; ++i)
        rose(p, at(a, 0.1 + i * 0.2, 0.1), 16, i % 2 ? kIvory : kCrimson);
    Figure f;
    f.base = at(a, 0.5, 0.78);
    f.height = 470;
    f.robe = kIvory;
    f.cloak = kCrimson;
    f.armRight = -70;
    f.armLeft = 118;
    const Pose pose = figure(p, f);
    lemniscate(p, pose.headCentre + QPointF(0, -70), 80);
    // Wand raised to the sky, the other hand points to the earth
    baton(p, pose.handRight + QPointF(6, -40), 150, 15);
    p.setPen(QPen(kIvory, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pose.handLeft, pose.handLeft + QPointF(-10, 30));
    // The table with the four suit tools
    const QRectF table(a.left() + 40, a.top() + a.height() * 0.72, a.width() - 80, 40);
    // Legs are 20 wide, inset 20 from each end and reaching the bottom of a; the four tools stand
    // at offsets 60, 170 and 300 from the left edge and 60 from the right.
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(QColor(110, 64, 30));
    p.drawRect(table);
    p.drawRect(QRectF(table.left() + 20, table.bottom(), 20, a.bottom() - table.bottom()));
    p.drawRect(QRectF(table.right() - 40, table.bottom(), 20, a.bottom() - table.bottom()));
    cup(p, QPointF(table.left() + 60, table.top() - 38), 80);
    pentacle(p, QPointF(table.left() + 170, table.top() - 30), 60);
    sword(p, QPointF(table.left() + 300, table.top() - 10), 200, 80);
    baton(p, QPointF(table.right() - 60, table.top() - 16), 170, 82);
}

// Veil, pillars and throne are drawn before the figure so she sits in front of them; throne and
// figure share the base at 0.85.
void priestess(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(10, 20, 60), QColor(40, 70, 130), QColor(200, 220, 255, 30), at(a, 0.5, 0.35));
    // The veil of pomegranates between the pillars
    p.fillRect(QRectF(at(a, 0.2, 0.12), at(a, 0.8, 0.8)), QColor(60, 40, 90));
    // Six rows of four fruits, 0.1 of the height apart; odd rows move right by 0.07 of the width.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) {
            p.setPen(Qt::NoPen);
            p.setBrush(kCrimson);
            p.drawEllipse(at(a, 0.28 + x * 0.15 + (y % 2) * 0.07, 0.17 + y * 0.1), 11, 11);
        }
    // Pillars are 90 wide and 0.76 of the height; the right one subtracts its width so its right
    // edge lands at 0.96.
    pillar(p, QRectF(at(a, 0.04, 0.1), QSizeF(90, a.height() * 0.76)), QColor(30, 30, 40), kIvory,
           QStringLiteral("B"));
    pillar(p, QRectF(at(a, 0.96, 0.1) - QPointF(90, 0), QSizeF(90, a.height() * 0.76)),
           QColor(236, 230, 214), kInk, QStringLiteral("J"));
    throne(p, at(a, 0.5, 0.85), 430, QColor(180, 190, 220));
    Figure f;
    f.base = at(a, 0.5, 0.85);
    f.height = 420;
    f.robe = QColor(70, 110, 200);
    f.trim = kIvory;
    f.cloak = QColor(210, 220, 250);
    f.seated = true;
    f.head = Head::Veil;
    f.armLeft = 60;
    f.armRight = 115;
    const Pose pose = figure(p, f);
    // Crown of the moon: full disc between two horns
    crescent(p, pose.headCentre + QPointF(-34, -46), 22, 0, kIvory);
    crescent(p, pose.headCentre + QPointF(34, -46), 22, 180, kIvory);
    p.setPen(Qt::NoPen);
    p.setBrush(kIvory);
    p.drawEllipse(pose.headCentre + QPointF(0, -52), 18, 18);
    // The scroll of law and a crescent at her feet
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(kIvory);
    // The scroll and its text share one 64×34 rectangle tied to the left hand, so the word stays
    // centred on it.
    p.drawRoundedRect(QRectF(pose.handLeft + QPointF(-30, -16), QSizeF(64, 34)), 8, 8);
    p.setPen(kInk);
    p.setFont(serif(18));
    p.drawText(QRectF(pose.handLeft + QPointF(-30, -16), QSizeF(64, 34)), Qt::AlignCenter,
               QStringLiteral("TORA"));
    crescent(p, at(a, 0.5, 0.9), 40, -90, kIvory);
}

// Fourteen stalks from 0.04 in steps of 0.07; heights cycle 70, 82, 94 with i % 3, and each ear
// sits 10 above its stalk. The stalk pen is still set, so the ears are outlined.
void empress(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(250, 200, 90), QColor(120, 170, 80), QColor(255, 255, 220, 50),
        at(a, 0.5, 0.3));
    // Wheat field and a stream
    hills(p, QRectF(at(a, 0, 0.7), at(a, 1, 1)), QColor(200, 160, 60), 3, 0.3);
    p.setPen(QPen(QColor(150, 110, 30), 3));
    for (int i = 0; i < 14; ++i) {
        const QPointF b = at(a, 0.04 + i * 0.07, 0.98);
        p.drawLine(b, b + QPointF(4, -70 - (i % 3) * 12));
        p.setBrush(QColor(230, 190, 80));
        p.drawEllipse(b + QPointF(5, -80 - (i % 3) * 12), 5, 14);
    }
    throne(p, at(a, 0.5, 0.82), 440, QColor(170, 60, 70));
    Figure f;
    f.base = at(a, 0.5, 0.82);
    f.height = 430;
    f.robe = QColor(236, 226, 206);
    f.trim = kCrimson;
    f.seated = true;
    f.head = Head::StarCrown;
    f.hair = QColor(200, 140, 60);
    f.armRight = -50;
    f.armLeft = 100;
    const Pose pose = figure(p, f);
    // Sceptre with an orb, and the heart-shaped shield of Venus
    p.setPen(QPen(kGold, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pose.handRight + QPointF(0, 60), pose.handRight + QPointF(0, -80));
    p.setBrush(kGold);
    p.drawEllipse(pose.handRight + QPointF(0, -90), 14, 14);
    const QPointF s = pose.handLeft + QPointF(-30, 40);
    // A closed outline from the bottom point through two mirrored cubic lobes back to the bottom;
    // the crimson circle, stem and bar are drawn over it with no brush.
    QPainterPath heart;
    heart.moveTo(s + QPointF(0, 50));
    heart.cubicTo(s + QPointF(-60, 0), s + QPointF(-40, -45), s + QPointF(0, -20));
    heart.cubicTo(s + QPointF(40, -45), s + QPointF(60, 0), s + QPointF(0, 50));
    p.setPen(QPen(kGoldDark, 3));
    p.setBrush(kGold);
    p.drawPath(heart);
    p.setPen(QPen(kCrimson, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(s + QPointF(0, -4), 11, 11);
    p.drawLine(s + QPointF(0, 7), s + QPointF(0, 30));
    p.drawLine(s + QPointF(-9, 20), s + QPointF(9, 20));
}

// Face ellipse plus two horn arcs. Qt arc angles are in sixteenths of a degree, so each horn
// sweeps 280°. The horn pen is 0.22 r wide, so horns scale with the head. Pen and brush are left
// changed.
void ramHead(QPainter &p, QPointF c, double r) {
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(kIvory);
    p.drawEllipse(c, r * 0.6, r * 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, r * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - r * 1.3, c.y() - r * 0.8, r * 0.9, r * 0.9), 30 * 16, 280 * 16);
    p.drawArc(QRectF(c.x() + r * 0.4, c.y() - r * 0.8, r * 0.9, r * 0.9), -130 * 16, 280 * 16);
}

void emperor(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(200, 70, 40), QColor(250, 160, 70), QColor(255, 220, 160, 50),
        at(a, 0.5, 0.35));
    p.setPen(QPen(QColor(90, 40, 30), 2));
    p.setBrush(QColor(130, 60, 40));
    // A zigzag ridge across the full width, closed through the two bottom corners so the fill
    // reaches the bottom.
    p.drawPolygon(
        QPolygonF({at(a, 0, 0.7), at(a, 0.18, 0.4), at(a, 0.32, 0.62), at(a, 0.5, 0.48),
                   at(a, 0.7, 0.66), at(a, 0.86, 0.38), at(a, 1, 0.6), at(a, 1, 1), at(a, 0, 1)}));
    // Square stone throne with rams' heads
    p.setPen(QPen(kGoldDark, 3));
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(QRectF(at(a, 0.16, 0.3), at(a, 0.84, 0.9)));
    // The upper pair (r 30) is larger than the lower pair (r 24).
    ramHead(p, at(a, 0.22, 0.36), 30);
    ramHead(p, at(a, 0.78, 0.36), 30);
    ramHead(p, at(a, 0.22, 0.68), 24);
    ramHead(p, at(a, 0.78, 0.68), 24);
    Figure f;
    f.base = at(a, 0.5, 0.88);
    f.height = 450;
    f.robe = kCrimson;
    f.trim = kGold;
    f.seated = true;
    f.beard = true;
    f.hair = QColor(220, 220, 225);
    f.head = Head::Crown;
    f.armRight = -40;
    f.armLeft = 130;
    const Pose pose = figure(p, f);
    // Ankh sceptre and orb
    p.setPen(QPen(kGold, 8, Qt::SolidLine, Qt::RoundCap));
    // Ankh: a staff, a crossbar at -100 and an unfilled loop centred 24 above the crossbar.
    p.drawLine(pose.handRight + QPointF(0, 40), pose.handRight + QPointF(0, -100));
    p.drawLine(pose.handRight + QPointF(-18, -100), pose.handRight + QPointF(18, -100));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(pose.handRight + QPointF(0, -124), 12, 16);
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(kGold);
    // The orb in the left hand has a small cross on top: a stem from -42 to -60 and a bar at -52.
    p.drawEllipse(pose.handLeft + QPointF(0, -20), 22, 22);
    p.drawLine(pose.handLeft + QPointF(0, -42), pose.handLeft + QPointF(0, -60));
    p.drawLine(pose.handLeft + QPointF(-8, -52), pose.handLeft + QPointF(8, -52));
}

// Unlabelled pillars. Throne and figure share the base at 0.72, leaving the lower band for the
// keys and acolytes.
void hierophant(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(70, 70, 90), QColor(150, 140, 130), QColor(255, 255, 230, 30),
        at(a, 0.5, 0.3));
    pillar(p, QRectF(at(a, 0.04, 0.08), QSizeF(80, a.height() * 0.7)), QColor(130, 130, 140),
           kIvory, QString());
    pillar(p, QRectF(at(a, 0.96, 0.08) - QPointF(80, 0), QSizeF(80, a.height() * 0.7)),
           QColor(130, 130, 140), kIvory, QString());
    throne(p, at(a, 0.5, 0.72), 420, QColor(90, 90, 100));
    Figure f;
    f.base = at(a, 0.5, 0.72);
    f.height = 400;
    f.robe = kCrimson;
    f.trim = kIvory;
    f.cloak = kCrimson.darker(140);
    f.seated = true;
    f.head = Head::TripleCrown;
    f.armRight = -75;
    f.armLeft = 120;
    const Pose pose = figure(p, f);
    // Blessing hand: two raised fingers
    p.setPen(QPen(kSkin.darker(140), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pose.handRight, pose.handRight + QPointF(-3, -22));
    p.drawLine(pose.handRight + QPointF(6, 0), pose.handRight + QPointF(6, -22));
    // Papal cross
    p.setPen(QPen(kGold, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pose.handLeft + QPointF(0, 40), pose.handLeft + QPointF(0, -150));
    // Three bars, each 22 lower and 12 wider than the one above: 28, 40 and 52 across.
    for (int i = 0; i < 3; ++i)
        p.drawLine(pose.handLeft + QPointF(-14 - i * 6, -140 + i * 22),
                   pose.handLeft + QPointF(14 + i * 6, -140 + i * 22));
    // Crossed keys and two acolytes
    for (int side : {-1, 1}) {
        // Each key is drawn in coordinates turned ±35° about one point; restore undoes the turn so
        // the second key does not add to the first.
        p.save();
        p.translate(at(a, 0.5, 0.8));
        p.rotate(side * 35);
        p.setPen(QPen(side < 0 ? kGold : kSilver, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -50), QPointF(0, 40));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, -62), 12, 12);
        p.drawLine(QPointF(0, 30), QPointF(14, 30));
        p.drawLine(QPointF(0, 20), QPointF(14, 20));
        p.restore();
    }
    // Acolytes stand on the bottom edge, 0.3 of the width either side of centre, and are drawn
    // last so they cover the throne.
    for (int side : {-1, 1}) {
        Figure m;
        m.base = at(a, 0.5 + side * 0.3, 1.0);
        m.height = 200;
        m.robe = side < 0 ? QColor(190, 80, 60) : QColor(90, 110, 170);
        m.armLeft = 70;
        m.armRight = 110;
        m.head = Head::Bare;
        figure(p, m);
    }
}

// The angel's base at 0.44 lies between two clouds: one at 0.42 is drawn before her and one at
// 0.46 after, hiding her lower body.
void lovers(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(250, 220, 130), QColor(150, 190, 230), QColor(255, 250, 220, 50),
        at(a, 0.5, 0.12));
    sun(p, at(a, 0.5, 0.08), 44);
    cloud(p, at(a, 0.5, 0.42), 360, QColor(240, 236, 250));
    Figure angel;
    angel.base = at(a, 0.5, 0.44);
    angel.height = 260;
    angel.robe = kViolet;
    angel.wings = QColor(220, 110, 100);
    angel.hair = QColor(180, 60, 40);
    angel.armLeft = 160;
    angel.armRight = 20;
    figure(p, angel);
    cloud(p, at(a, 0.5, 0.46), 300, QColor(240, 236, 250));
    hills(p, QRectF(at(a, 0, 0.78), at(a, 1, 1)), QColor(90, 150, 80), 2, 0.4);
    // The tree of knowledge with the serpent, and the tree of flames
    p.setPen(QPen(QColor(90, 60, 30), 10));
    p.drawLine(at(a, 0.88, 0.98), at(a, 0.88, 0.58));
    p.drawLine(at(a, 0.12, 0.98), at(a, 0.12, 0.58));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 70));
    p.drawEllipse(at(a, 0.88, 0.56), 50, 50);
    // Four fruits in a 2×2 grid on the crown of the right-hand tree.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(kCrimson);
        p.drawEllipse(at(a, 0.84 + (i % 2) * 0.08, 0.52 + (i / 2) * 0.06), 8, 8);
    }
    flames(p, QRectF(at(a, 0.03, 0.5), QSizeF(100, 70)), 4);
    Figure man;
    man.base = at(a, 0.3, 0.98);
    man.height = 300;
    man.bare = true;
    man.armRight = 20;
    man.armLeft = 100;
    figure(p, man);
    // Copies man, so she keeps his height and bareness; only position, hair, arms and skin change.
    Figure woman = man;
    woman.base = at(a, 0.7, 0.98);
    woman.hair = QColor(200, 150, 60);
    woman.armLeft = 200;
    woman.armRight = 80;
    woman.skin = QColor(244, 222, 196);
    figure(p, woman);
}

// The lion is drawn first, then body, face and headband in body over it. The outline is darkened
// for light bodies and lightened for dark ones, so black and ivory sphinxes both get a visible
// edge. save and restore keep the caller's pen and brush.
void sphinx(QPainter &p, QPointF ground, double l, QColor body) {
    lion(p, ground, l, true);
    p.save();
    p.setPen(QPen(body.lightness() > 128 ? body.darker(170) : body.lighter(170), 2));
    p.setBrush(body);
    p.drawEllipse(QRectF(ground.x() - l * 0.42, ground.y() - l * 0.5, l * 0.8, l * 0.3));
    p.drawEllipse(ground + QPointF(l * 0.4, -l * 0.55), l * 0.13, l * 0.14);
    p.setBrush(kGold);
    p.drawRect(QRectF(ground + QPointF(l * 0.27, -l * 0.72), QSizeF(l * 0.26, l * 0.08)));
    p.restore();
}

// The walls are six blocks, each a sixth of the width, with every odd one raised by 0.05.
void chariot(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(230, 190, 80), QColor(200, 130, 60), QColor(255, 240, 180, 50),
        at(a, 0.5, 0.3));
    // The walled city behind
    p.setPen(QPen(QColor(90, 70, 60), 2));
    p.setBrush(QColor(150, 120, 100));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(at(a, i / 6.0, 0.42 - (i % 2) * 0.05), QSizeF(a.width() / 6, 90)));
    // Canopy of stars on four posts
    p.setPen(QPen(kGold, 6));
    p.drawLine(at(a, 0.2, 0.15), at(a, 0.2, 0.72));
    p.drawLine(at(a, 0.8, 0.15), at(a, 0.8, 0.72));
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(QColor(30, 40, 100));
    p.drawRect(QRectF(at(a, 0.14, 0.1), at(a, 0.86, 0.18)));
    // Six stars from 0.2 to 0.8 along the canopy band.
    for (int i = 0; i < 6; ++i)
        star(p, at(a, 0.2 + i * 0.12, 0.14), 10, 6, kIvory);
    Figure f;
    f.base = at(a, 0.5, 0.62);
    f.height = 330;
    f.robe = QColor(70, 90, 140);
    f.head = Head::StarCrown;
    f.armRight = -40;
    f.armLeft = 110;
    const Pose pose = figure(p, f);
    p.setPen(QPen(kGold, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pose.handRight + QPointF(0, 30), pose.handRight + QPointF(10, -100));
    // The car
    p.setPen(QPen(kGoldDark, 3));
    p.setBrush(QColor(160, 150, 150));
    p.drawRect(QRectF(at(a, 0.18, 0.56), at(a, 0.82, 0.76)));
    sunburst(p, at(a, 0.5, 0.66), 8, 40, 10, kGold);
    p.setBrush(kGold);
    p.drawEllipse(at(a, 0.5, 0.66), 14, 10);
    // Black and white sphinxes
    sphinx(p, at(a, 0.3, 0.96), 200, kInk);
    sphinx(p, at(a, 0.62, 0.96), 200, kIvory);
}

// Distant hills are drawn first, nearer hills over them.
void strength(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(250, 210, 110), QColor(140, 180, 110), QColor(255, 250, 200, 50),
        at(a, 0.5, 0.2));
    hills(p, QRectF(at(a, 0, 0.6), at(a, 1, 0.8)), QColor(120, 110, 170), 1, 0.2);
    hills(p, QRectF(at(a, 0, 0.8), at(a, 1, 1)), QColor(110, 160, 80), 2, 0.8);
    Figure f;
    f.base = at(a, 0.35, 0.97);
    f.height = 470;
    f.robe = kIvory;
    f.trim = QColor(200, 90, 90);
    f.head = Head::Wreath;
    f.hair = QColor(190, 130, 60);
    f.armRight = 35;
    f.armLeft = 60;
    const Pose pose = figure(p, f);
    lemniscate(p, pose.headCentre + QPointF(0, -64), 80);
    lion(p, at(a, 0.62, 0.97), 340, false);
    // Her hands close the lion's jaw
    p.setPen(QPen(kSkin.darker(150), 2));
    p.setBrush(kSkin);
    // Both hands are placed with fractions of the lion's length of 340, so they stay on its jaw;
    // change them together with the lion's length.
    p.drawEllipse(at(a, 0.62, 0.97) + QPointF(-340 * 0.48, -340 * 0.5), 14, 11);
    p.drawEllipse(at(a, 0.62, 0.97) + QPointF(-340 * 0.42, -340 * 0.62), 14, 11);
    // A chain of roses from her waist to the lion
    for (int i = 0; i < 6; ++i)
        rose(p, pose.handRight + QPointF(i * 20, 16 + i * 6), 7, kCrimson);
}

void hermit(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(10, 14, 40), QColor(50, 60, 100));
    // fmod scatters the 14 points over 0.05..0.95 across and 0..0.4 down; i = 3 gives (0.15,
    // 0.04).
    for (int i = 0; i < 14; ++i)
        sparkle(p, at(a, std::fmod(0.07 + i * 0.31, 0.9) + 0.05, std::fmod(0.05 + i * 0.13, 0.4)),
                4 + i % 3 * 2);
    p.setPen(QPen(QColor(200, 210, 230), 2));
    p.setBrush(QColor(170, 180, 210));
    p.drawPolygon(QPolygonF({at(a, 0, 1), at(a, 0, 0.82), at(a, 0.4, 0.74), at(a, 0.7, 0.86),
                             at(a, 1, 0.8), at(a, 1, 1)}));
    Figure f;
    f.base = at(a, 0.48, 0.92);
    f.height = 560;
    f.robe = QColor(130, 130, 140);
    f.head = Head::Hood;
    f.beard = true;
    f.armRight = -10;
    f.armLeft = 100;
    const Pose pose = figure(p, f);
    // Staff in the left hand, lantern with its six-pointed star in the right
    p.setPen(QPen(QColor(170, 120, 60), 9, Qt::SolidLine, Qt::RoundCap));
    // The end of the staff is handLeft.y + (a.bottom - handLeft.y - 40), which is always a.bottom
    // - 40 whatever the hand height.
    p.drawLine(pose.handLeft + QPointF(0, -140),
               pose.handLeft + QPointF(-10, a.bottom() - pose.handLeft.y() - 40));
    const QPointF lantern = pose.handRight + QPointF(10, 50);
    // The glow fades to transparent at radius 120 and is drawn before the lantern, so it stays
    // behind the frame and star.
    QRadialGradient glow(lantern, 120);
    glow.setColorAt(0, QColor(255, 240, 160, 200));
    glow.setColorAt(1, QColor(255, 240, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(lantern, 120, 120);
    p.setPen(QPen(kGoldDark, 3));
    p.drawLine(pose.handRight, lantern + QPointF(0, -36));
    p.setBrush(QColor(255, 236, 170, 200));
    p.drawRect(QRectF(lantern + QPointF(-24, -36), QSizeF(48, 72)));
    star(p, lantern, 20, 6, QColor(255, 255, 230), 0.55);
}

// Angel, eagle, bull and lion as small emblems.
void creature(QPainter &p, QPointF c, int kind) {
    p.save();
    p.setPen(QPen(kInk, 2));
    switch (kind) {
    case 0:
        crescent(p, c + QPointF(-26, 4), 20, 0, kIvory);
        crescent(p, c + QPointF(26, 4), 20, 180, kIvory);
        p.setBrush(kSkin);
        p.drawEllipse(c, 16, 18);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold, 3));
        p.drawEllipse(c + QPointF(0, -2), 24, 24);
        break;
    case 1:
        p.setBrush(QColor(110, 70, 40));
        p.drawPolygon(QPolygonF({c + QPointF(-50, -20), c + QPointF(0, 4), c + QPointF(50, -20),
                                 c + QPointF(10, 18), c + QPointF(-10, 18)}));
        p.drawEllipse(c + QPointF(0, -8), 11, 12);
        p.setBrush(kGold);
        p.drawPolygon(QPolygonF({c + QPointF(8, -10), c + QPointF(20, -4), c + QPointF(8, -2)}));
        break;
    case 2:
        p.setBrush(QColor(150, 90, 50));
        p.drawEllipse(c, 20, 24);
        crescent(p, c + QPointF(0, -22), 20, 90, kIvory);
        break;
    default:
        p.setBrush(QColor(170, 96, 36));
        p.drawPath(starPath(c, 30, 14, 0.72));
        p.setBrush(QColor(214, 160, 70));
        p.drawEllipse(c, 17, 17);
        break;
    }
    p.restore();
}

void wheel(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(60, 110, 180), QColor(160, 200, 230), QColor(255, 255, 255, 40),
        at(a, 0.5, 0.5));
    // The four living creatures in the corners, each on a cloud
    const QPointF corners[] = {at(a, 0.16, 0.12), at(a, 0.84, 0.12), at(a, 0.16, 0.9),
                               at(a, 0.84, 0.9)};
    // Clouds go down first, 24 below each corner, so the emblems sit on top of them.
    for (int i = 0; i < 4; ++i)
        cloud(p, corners[i] + QPointF(0, 24), 150, kIvory);
    creature(p, corners[0], 0);
    creature(p, corners[1], 1);
    creature(p, corners[2], 2);
    creature(p, corners[3], 3);
    const QPointF c = at(a, 0.5, 0.5);
    const double r = 190;
    p.setPen(QPen(kGoldDark, 4));
    p.setBrush(QColor(220, 160, 70));
    // Three rings of radius 190, 148.2 and 85.5.
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(240, 214, 150));
    p.drawEllipse(c, r * 0.78, r * 0.78);
    p.setBrush(QColor(250, 236, 200));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    // Eight spokes every 45° from 0.12 r to 0.78 r, drawn with the pen still set on the outer
    // ring.
    for (int i = 0; i < 8; ++i) {
        const double ang = i * 45 * M_PI / 180;
        p.drawLine(c + QPointF(std::cos(ang), std::sin(ang)) * r * 0.12,
                   c + QPointF(std::cos(ang), std::sin(ang)) * r * 0.78);
    }
    p.setFont(serif(34));
    const char *letters = "TARO";
    for (int i = 0; i < 4; ++i) {
        // With y pointing down, -90, 0, 90 and 180 degrees put the letters at top, right, bottom
        // and left, each centred in a 40×40 box at 0.89 r.
        const double ang = (-90 + i * 90) * M_PI / 180;
        const QPointF pt = c + QPointF(std::cos(ang), std::sin(ang)) * r * 0.89;
        p.setPen(kInk);
        p.drawText(QRectF(pt - QPointF(20, 20), QSizeF(40, 40)), Qt::AlignCenter,
                   QString(QLatin1Char(letters[i])));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // The hub's radius equals the spokes' inner end, so it closes the gap at the centre.
    p.drawEllipse(c, r * 0.12, r * 0.12);
    // Sphinx with a sword on top, serpent descending on the left
    sphinx(p, c + QPointF(-60, -r + 10), 130, QColor(120, 170, 200));
    sword(p, c + QPointF(-10, -r - 60), 90, 0);
    p.setPen(QPen(QColor(220, 170, 60), 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath serpent;
    serpent.moveTo(c + QPointF(-r - 20, -r * 0.6));
    serpent.cubicTo(c + QPointF(-r - 60, -r * 0.2), c + QPointF(-r + 10, r * 0.2),
                    c + QPointF(-r - 30, r * 0.7));
    p.drawPath(serpent);
}

// Drawn back to front: violet backdrop, pillars, floor at 0.84, then throne and figure on that
// line.
void justice(QPainter &p, const QRectF &a) {
    sky(p, a, QColor(180, 140, 60), QColor(230, 200, 120), QColor(255, 250, 220, 40),
        at(a, 0.5, 0.3));
    p.fillRect(QRectF(at(a, 0.2, 0.08), at(a, 0.8, 0.8)), kViolet);
    pillar(p, QRectF(at(a, 0.06, 0.08), QSizeF(80, a.height() * 0.74)), QColor(140, 140, 150),
           kIvory, QString());
    pillar(p, QRectF(at(a, 0.94, 0.08) - QPointF(80, 0), QSizeF(80, a.height() * 0.74)),
           QColor(140, 140, 150), kIvory, QString());
    floor(p, a, 0.84, QColor(120, 110, 100));
    throne(p, at(a, 0.5, 0.84), 440, QColor(120, 120, 130));
    Figure f;
    f.base = at(a, 0.5, 0.84);
    f.height = 430;
    f.robe = kCrimson;
    f.cloak = kEmerald;
    f.seated = true;
    f.head = Head::Crown;
    f.armRight = -45;
    f.armLeft = 140;
    const Pose pose = figure(p, f);
    sword(p, pose.handRight + QPointF(0, -120), 280, 0);
    // The scales
    const QPointF h = pose.handLeft;
    p.setPen(QPen(kGold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(h, h + QPointF(0, 20));
    p.drawLine(h + QPointF(-70, 20), h + QPointF(70, 20));
    // Each side gets two cords to a pan at the end of the 140-wide beam; a chord from 180°
    // sweeping 180° is the lower half of the ellipse, a bowl.
    for (int s : {-1, 1}) {
        p.drawLine(h + QPointF(s * 70, 20), h + QPointF(s * 70 - 24, 90));
        p.drawLine(h + QPointF(s * 70, 20), h + QPointF(s * 70 + 24, 90));
        p.setBrush(kGold);
        p.drawChord(QRectF(h + QPointF(s * 70 - 30, 78), QSizeF(60, 26)), 180 * 16, 180 * 16);
    }
}

} // namespace

// Indexes 1 to 11 choose a card; any other index draws nothing and leaves the painter untouched.
void drawMajor(QPainter &p, int index, const QRectF &a) {
    switch (index) {
    case 1:
        magician(p, a);
        break;
    case 2:
        priestess(p, a);
        break;
    case 3:
        empress(p, a);
        break;
    case 4:
        emperor(p, a);
        break;
    case 5:
        hierophant(p, a);
        break;
    case 6:
        lovers(p, a);
        break;
    case 7:
        chariot(p, a);
        break;
    case 8:
        strength(p, a);
        break;
    case 9:
        hermit(p, a);
        break;
    case 10:
        wheel(p, a);
        break;
    case 11:
        justice(p, a);
        break;
    default:
        break;
    }
}

} // namespace cardart
