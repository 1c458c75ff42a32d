/*
 * Renders the fixed decorative pictures and the program icon as QImages. decorPicture creates an
 * antialiased painter over an image filled black and hands its full rectangle to one of four
 * private draw functions. Each of these first calls frame for the background and borders, then
 * layers shapes from the deco kit, with later calls covering earlier ones. programIcon draws on a
 * transparent image in a 256-unit space scaled to the requested size.
 */
#include "decor.h"

#include "decokit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

using namespace deco;

// Paints a vertical night gradient, then a faint 40-ray sunburst reaching the picture's height so
// its rays cover the whole area. It adds two rounded borders inset 8 and 18, and a gold fan in
// each inner corner.
void frame(QPainter &p, QRectF r) {
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(24, 30, 64));
    bg.setColorAt(1, kNightDeep);
    p.fillRect(r, bg);
    sunburst(p, r.center(), 20, r.height(), 40, QColor(222, 184, 92, 34));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 6));
    p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 12, 12);
    p.setPen(QPen(kGold.darker(130), 1.5));
    p.drawRoundedRect(r.adjusted(18, 18, -18, -18), 6, 6);
    for (const QPointF &c :
         {r.topLeft() + QPointF(18, 18), r.topRight() + QPointF(-18, 18),
          r.bottomRight() + QPointF(-18, -18), r.bottomLeft() + QPointF(18, -18)}) {
        // start picks the quarter that points into the picture, with y pointing down: top-left 0,
        // top-right 90, bottom-right 180, bottom-left 270. With 5 rays over 90 degrees the step is
        // 18, and the +9 centres them. The top-left fan therefore has rays at 9, 27, 45, 63 and 81
        // degrees.
        const double start = c.x() < r.center().x() ? (c.y() < r.center().y() ? 0 : 270)
                                                    : (c.y() < r.center().y() ? 90 : 180);
        sunburst(p, c, 5, 34, 5, kGold, start + 9, 90);
    }
}

void crystalBallWithStar(QPainter &p, QPointF c, double r) {
    crystalBall(p, c, r, 2);
    star(p, c, r * 0.35, 8, QColor(255, 236, 170, 220), 0.4);
    crystalShine(p, c, r);
}

// The card is 0.62h wide and h tall. It is built around the origin after translating and rotating,
// so it turns about its own centre.
void cardBack(QPainter &p, QPointF c, double h, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF r(-h * 0.31, -h / 2, h * 0.62, h);
    p.setPen(QPen(kGold, 3));
    p.setBrush(kNight);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(kGold, 1));
    p.drawRoundedRect(r.adjusted(7, 7, -7, -7), 4, 4);
    sunburst(p, QPointF(0, 0), 6, h * 0.28, 16, QColor(222, 184, 92, 110));
    crescent(p, QPointF(0, 0), h * 0.09, 0, kGold);
    p.restore();
}

void drawTitle(QPainter &p, QRectF r) {
    frame(p, r);
    const QPointF c = r.center();
    crescent(p, QPointF(c.x(), r.top() + 110), 46, -90, kGold);
    // Twelve stars on a circle of radius 140 centred 20 below the middle. Every third star,
    // starting from the top one, is large (14) and the rest are small (8), alternating gold and
    // ivory.
    for (int i = 0; i < 12; ++i) {
        const double a = -90 + i * 30;
        star(p, c + QPointF(std::cos(a * M_PI / 180) * 140, std::sin(a * M_PI / 180) * 140 + 20),
             i % 3 ? 8 : 14, 5, i % 2 ? kIvory : kGold);
    }
    crystalBallWithStar(p, c + QPointF(0, 10), 92);
    p.setPen(QPen(kGold, 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(r.left() + 60, r.bottom() - 90 + i * 12),
                   QPointF(r.right() - 60, r.bottom() - 90 + i * 12));
    star(p, QPointF(c.x(), r.bottom() - 78), 12, 8, kIvory, 0.45);
}

void drawSun(QPainter &p, QRectF r) {
    frame(p, r);
    sun(p, r.center() + QPointF(0, -20), r.width() * 0.22, true);
    hills(p, QRectF(r.left() + 20, r.bottom() - 110, r.width() - 40, 90), QColor(120, 60, 50), 2,
          0.5);
    // Four sparkles spread evenly from 60 in from the left edge to 60 in from the right, (width -
    // 120) / 3 apart.
    for (int i = 0; i < 4; ++i)
        sparkle(p, QPointF(r.left() + 60 + i * (r.width() - 120) / 3, r.top() + 60), 9);
}

void drawMoon(QPainter &p, QRectF r) {
    frame(p, r);
    moon(p, r.center() + QPointF(0, -30), r.width() * 0.24, 0.3, kIvory, QColor(40, 46, 86));
    // Star positions are scattered with fmod of fixed multiples, so they are the same on every
    // render. For a picture 400 wide, star 3 sits at x = left + 50 + 291.
    for (int i = 0; i < 9; ++i)
        star(p,
             QPointF(r.left() + 50 + std::fmod(i * 97.0, r.width() - 100),
                     r.top() + 50 + std::fmod(i * 61.0, r.height() * 0.55)),
             5 + (i % 3) * 3, 5, i % 2 ? kIvory : kGold);
    // The clouds and waves are drawn after the moon and stars, so they overlap them.
    cloud(p, QPointF(r.center().x() - 40, r.bottom() - 120), 170, QColor(180, 190, 220));
    cloud(p, QPointF(r.center().x() + 60, r.bottom() - 90), 150, QColor(150, 160, 200));
    waves(p, QRectF(r.left() + 20, r.bottom() - 70, r.width() - 40, 50), 3, QColor(120, 170, 220));
}

void drawCrystalBall(QPainter &p, QRectF r) {
    frame(p, r);
    const QPointF c = r.center() + QPointF(0, 10);
    // The centre card is drawn last of the three so it lies over the two tilted ones, and the ball
    // drawn after them covers their lower parts.
    cardBack(p, c + QPointF(-80, -70), 190, -22);
    cardBack(p, c + QPointF(80, -70), 190, 22);
    cardBack(p, c + QPointF(0, -90), 190, 0);
    crystalBallWithStar(p, c + QPointF(0, 60), 78);
}

} // namespace

QImage decorPicture(DecorPicture which, QSize pixels) {
    // The image has no alpha channel and starts black before the picture is painted over it.
    QImage img(pixels, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(pixels));
    switch (which) {
    case DecorPicture::Title:
        drawTitle(p, r);
        break;
    case DecorPicture::Sun:
        drawSun(p, r);
        break;
    case DecorPicture::Moon:
        drawMoon(p, r);
        break;
    case DecorPicture::CrystalBall:
        drawCrystalBall(p, r);
        break;
    }
    return img;
}

QImage programIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 256 lets the icon be drawn in fixed 256-unit coordinates at any requested
    // size, so the 240-unit tile with its 8-unit inset fills the image. The ARGB format with a
    // transparent fill keeps the rounded corners clear.
    p.scale(size / 256.0, size / 256.0);
    p.setPen(QPen(kGold, 8));
    p.setBrush(kNight);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 36, 36);
    sunburst(p, QPointF(128, 118), 10, 120, 24, QColor(222, 184, 92, 70));
    crystalBallWithStar(p, QPointF(128, 108), 70);
    return img;
}
