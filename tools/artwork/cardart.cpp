/*
 * Paints the 78 card faces in a fixed card space of kWidth by kHeight units. renderCard scales the
 * painter to the requested pixels, and frame draws the shared border, corner fans, stepped picture
 * panel, chevrons and two plates around a picture chosen by card number. Numbers 1-22 are split
 * between drawMajor and drawMajorLate, and 23-78 form four runs of 14 that go to drawMinor as suit
 * and rank. sky and pictureArea are shared with those picture painters.
 */
#include "cardart.h"

#include "decokit.h"

#include "content/catalogue.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace cardart {

namespace {

// Greedy conversion using the five pairs given. The array's last two slots are value-initialised
// to {0, nullptr}, and the v == 0 check stops the loop there. No numeral above X is listed, so 14
// gives X then IV.
QString roman(int n) {
    if (n == 0)
        return QStringLiteral("0");
    static const std::array<std::pair<int, const char *>, 7> parts = {
        {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    QString out;
    for (const auto &[v, s] : parts) {
        if (v == 0)
            break;
        while (n >= v) {
            out += QLatin1String(s);
            n -= v;
        }
    }
    return out;
}

// Three 18-unit steps on each side climb from the corners to a flat top that starts 54 units in
// from each side. The rectangle must be wider than 108 and taller than 54 for the steps not to
// cross.
QPainterPath panelPath(const QRectF &r) {
    // A stepped art-deco arch over a plain rectangle.
    QPainterPath path;
    const double s = 18;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + 3 * s);
    path.lineTo(r.left() + s, r.top() + 3 * s);
    path.lineTo(r.left() + s, r.top() + 2 * s);
    path.lineTo(r.left() + 2 * s, r.top() + 2 * s);
    path.lineTo(r.left() + 2 * s, r.top() + s);
    path.lineTo(r.left() + 3 * s, r.top() + s);
    path.lineTo(r.left() + 3 * s, r.top());
    path.lineTo(r.right() - 3 * s, r.top());
    path.lineTo(r.right() - 3 * s, r.top() + s);
    path.lineTo(r.right() - 2 * s, r.top() + s);
    path.lineTo(r.right() - 2 * s, r.top() + 2 * s);
    path.lineTo(r.right() - s, r.top() + 2 * s);
    path.lineTo(r.right() - s, r.top() + 3 * s);
    path.lineTo(r.right(), r.top() + 3 * s);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

// The plate is an elongated hexagon whose side points stick out by n = 35 % of the height; for the
// 220 x 56 numeral plate, n = 19.6.
void plate(QPainter &p, const QRectF &r, const QString &text, double fontSize, double spacing) {
    QPainterPath shape;
    const double n = r.height() * 0.35;
    shape.moveTo(r.left() + n, r.top());
    shape.lineTo(r.right() - n, r.top());
    shape.lineTo(r.right(), r.center().y());
    shape.lineTo(r.right() - n, r.bottom());
    shape.lineTo(r.left() + n, r.bottom());
    shape.lineTo(r.left(), r.center().y());
    shape.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(34, 42, 80));
    g.setColorAt(1, deco::kNightDeep);
    p.setPen(QPen(deco::kGold, 3));
    p.setBrush(g);
    p.drawPath(shape);
    p.setPen(QPen(deco::kGold.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    // The inner outline is the same shape scaled about its centre so that it sits 6 units inside
    // on each side: 220 * (1 - 12 / 220) = 208.
    p.drawPath(QTransform()
                   .translate(r.center().x(), r.center().y())
                   .scale(1 - 12 / r.width(), 1 - 12 / r.height())
                   .translate(-r.center().x(), -r.center().y())
                   .map(shape));

    QFont f = deco::serif(fontSize);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    // Shrink long names until they fit between the points of the plate.
    for (;;) {
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= r.width() - 2.6 * n || f.pixelSize() <= 10)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    p.setFont(f);
    p.setPen(deco::kGold);
    p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignCenter, text);
}

// The arc of radius 46 covers the quarter that faces into the card. For the top-left corner
// (startDeg 0) it runs from -90 degrees, straight down in Qt's counter-clockwise angles, to 0,
// straight right.
void cornerFan(QPainter &p, QPointF corner, double startDeg) {
    deco::sunburst(p, corner, 6, 40, 5, deco::kGold, startDeg + 9, 90);
    p.save();
    p.setPen(QPen(deco::kGold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(corner.x() - 46, corner.y() - 46, 92, 92), int(-(startDeg + 90) * 16),
              90 * 16);
    p.restore();
}

void frame(QPainter &p, int index) {
    QLinearGradient bg(0, 0, 0, kHeight);
    bg.setColorAt(0, QColor(22, 30, 62));
    bg.setColorAt(1, deco::kNightDeep);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(deco::kGold, 5));
    p.drawRoundedRect(QRectF(9, 9, kWidth - 18, kHeight - 18), 14, 14);
    p.setPen(QPen(deco::kGold.darker(130), 1.5));
    p.drawRoundedRect(QRectF(18, 18, kWidth - 36, kHeight - 36), 8, 8);

    cornerFan(p, QPointF(18, 18), 0);
    cornerFan(p, QPointF(kWidth - 18, 18), 90);
    cornerFan(p, QPointF(kWidth - 18, kHeight - 18), 180);
    cornerFan(p, QPointF(18, kHeight - 18), 270);

    const QRectF area = pictureArea();
    p.save();
    // The picture is clipped to the stepped panel, and the clip is dropped before the border is
    // drawn over its edge.
    p.setClipPath(panelPath(area));
    // Cards 1-11 go to drawMajor and 12-22 to drawMajorLate. Cards 23-78 go to drawMinor as suit
    // (index - 23) / 14 and rank (index - 23) % 14, so card 78 is suit 3, rank 13.
    if (index <= 11)
        drawMajor(p, index, area);
    else if (index <= 22)
        drawMajorLate(p, index, area);
    else
        drawMinor(p, (index - 23) / 14, (index - 23) % 14, area);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(deco::kGold, 4));
    p.drawPath(panelPath(area));
    p.setPen(QPen(deco::kIvory, 1));
    p.drawPath(panelPath(area.adjusted(6, 6, -6, -6)));

    // Side chevrons between plate and panel
    for (double x : {70.0, kWidth - 70.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(deco::kGold);
        // The upper diamonds sit beside the numeral plate (y 34..90) and the lower ones beside the
        // name plate (y 896..954).
        p.drawPolygon(
            QPolygonF({QPointF(x, 50), QPointF(x + 9, 61), QPointF(x, 72), QPointF(x - 9, 61)}));
        p.drawPolygon(QPolygonF(
            {QPointF(x, 916), QPointF(x + 6, 923), QPointF(x, 930), QPointF(x - 6, 923)}));
    }
    plate(p, QRectF(190, 34, 220, 56), cardNumeral(index), 38, 4);
    plate(p, QRectF(82, 896, kWidth - 164, 58), cardName(index).toUpper(), 30, 2.5);
}

} // namespace

QString cardName(int index) {
    const std::string_view name = content::cardName(index);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Card 22 shows 0 and cards 1-21 show Roman numerals. Cards 23-78 show their rank: the first five
// ranks use the letters in court, and ranks 5-13 use roman(rank - 3), II to X, so card 30 (rank 7)
// shows IV. Any other number gives an empty string.
QString cardNumeral(int index) {
    if (index == 22)
        return QStringLiteral("0");
    if (index >= 1 && index <= 21)
        return index == 21 ? QStringLiteral("XXI") : roman(index);
    if (index < 23 || index > 78)
        return {};
    const int rank = (index - 23) % 14;
    static const std::array<const char *, 5> court = {"K", "Q", "KN", "P", "I"};
    if (rank <= 4)
        return QString::fromLatin1(court[rank]);
    return roman(rank - 3);
}

QRectF pictureArea() {
    return QRectF(34, 104, kWidth - 68, 772);
}

// An invalid burst colour, such as a default QColor, leaves only the vertical gradient. Otherwise
// rays reaching 1.2 times the area's height and a warm glow are added around burstCentre.
void sky(QPainter &p, const QRectF &area, QColor top, QColor bottom, QColor burst,
         QPointF burstCentre) {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
    if (burst.isValid()) {
        deco::sunburst(p, burstCentre, 20, area.height() * 1.2, 36, burst);
        QRadialGradient glow(burstCentre, area.width() * 0.6);
        glow.setColorAt(0, QColor(255, 240, 200, 70));
        glow.setColorAt(1, QColor(255, 240, 200, 0));
        p.fillRect(area, glow);
    }
}

QImage renderCard(int index, QSize pixels) {
    QImage img(pixels, QImage::Format_RGB32);
    img.fill(deco::kNightDeep);
    // A card with no name comes back as a plain deep-night fill.
    if (cardName(index).isEmpty())
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter is scaled from card units to the requested pixels, so one layout serves any
    // image size.
    p.scale(pixels.width() / kWidth, pixels.height() / kHeight);
    frame(p, index);
    return img;
}

} // namespace cardart
