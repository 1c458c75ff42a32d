#include "cursors.h"

#include "decokit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Drawn on the 32-pixel grid, scaled to the size asked for.
constexpr int kGrid = 32;

QPainterPath arrow(double scale = 1.0) {
    const QPointF pts[] = {{1, 1},     {1, 23},    {6.5, 18}, {10.5, 27},
                           {14, 25.5}, {10, 16.5}, {17, 16.5}};
    QPainterPath path;
    path.moveTo(pts[0]);
    for (const QPointF &pt : pts)
        path.lineTo(QPointF(1, 1) + (pt - QPointF(1, 1)) * scale);
    path.closeSubpath();
    return path;
}

QImage canvas(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A painter on img that draws in grid units, with the half-pixel shift that
// puts the grid's lines on pixel centres.
void begin(QPainter &p, QImage &img) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(img.width()) / kGrid, double(img.height()) / kGrid);
    p.translate(0.5, 0.5);
}

} // namespace

QPoint arrowHotSpot(int size) {
    // The tip, at (1, 1) on the grid plus the half-pixel shift.
    const int at = int(1.5 * size / kGrid);
    return QPoint(at, at);
}

QImage plainArrow(int size) {
    QImage img = canvas(size);
    QPainter p;
    begin(p, img);
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow());
    return img;
}

QList<QImage> blueArrowFrames(int size) {
    QList<QImage> frames;
    const int n = 8;
    for (int f = 0; f < n; ++f) {
        QImage img = canvas(size);
        QPainter p;
        begin(p, img);
        // A band of light runs down the arrow from the tip.
        const double s = -10 + 40.0 * f / n;
        QLinearGradient g(QPointF(s - 8, s - 8), QPointF(s + 8, s + 8));
        g.setColorAt(0, QColor(30, 80, 200));
        g.setColorAt(0.5, QColor(170, 215, 255));
        g.setColorAt(1, QColor(30, 80, 200));
        g.setSpread(QGradient::PadSpread);
        p.setPen(QPen(QColor(8, 20, 70), 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(g);
        p.drawPath(arrow());
        p.setPen(QPen(QColor(210, 235, 255, 200), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(2.6, 5), QPointF(2.6, 19));
        frames << img;
    }
    return frames;
}

QList<QImage> laceArrowFrames(int size) {
    QList<QImage> frames;
    const int n = 6;
    const QPainterPath shape = arrow(1.06);
    for (int f = 0; f < n; ++f) {
        QImage img = canvas(size);
        QPainter p;
        begin(p, img);
        // Scalloped edge: small white picots along the outline
        p.setPen(QPen(QColor(120, 120, 140), 0.6));
        p.setBrush(Qt::white);
        const double len = shape.length();
        for (double d = 0; d < len; d += 2.6)
            p.drawEllipse(shape.pointAtPercent(shape.percentAtLength(d)), 1.2, 1.2);
        p.setPen(QPen(QColor(90, 90, 110), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(shape);
        // Open-work holes in a diamond mesh, cut out of the cloth
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::transparent);
        for (int y = 6; y < 26; y += 4)
            for (int x = 3 + (y / 4) % 2 * 2; x < 16; x += 4)
                if (shape.contains(QPointF(x - 2, y)) && shape.contains(QPointF(x + 2, y)) &&
                    shape.contains(QPointF(x, y + 2.2)) && shape.contains(QPointF(x, y - 2.2)))
                    p.drawEllipse(QPointF(x, y), 0.9, 0.9);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // A glint travels along the lace
        const QPointF glint = shape.pointAtPercent(double(f) / n);
        deco::sparkle(p, glint, 3.5, QColor(255, 250, 210));
        frames << img;
    }
    return frames;
}
