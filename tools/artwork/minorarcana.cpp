// The Minor Arcana: pips in readable counts, the Ace held from a cloud, and
// four court figures told apart by crown, veil, horse and cap.
#include "cardart.h"
#include "decokit.h"

#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <vector>

namespace cardart {

namespace {

using namespace deco;

// Holds one suit's sky: the two gradient ends and a translucent burst colour, as passed to sky in
// drawMinor.
struct SuitLook {
    QColor top, bottom, burst;
};

// Batons, Cups and Swords each have a case. Every other value, Pentacles included, takes the
// default green look.
SuitLook look(int suit) {
    switch (suit) {
    case Batons:
        return {QColor(64, 22, 22), QColor(156, 78, 36), QColor(255, 180, 100, 38)};
    case Cups:
        return {QColor(10, 30, 66), QColor(34, 96, 138), QColor(160, 215, 255, 34)};
    case Swords:
        return {QColor(26, 30, 58), QColor(112, 122, 160), QColor(225, 232, 255, 34)};
    default:
        return {QColor(18, 44, 30), QColor(96, 124, 56), QColor(255, 232, 150, 38)};
    }
}

void ground(QPainter &p, int suit, const QRectF &a) {
    // band is the bottom 14% of the area. adjusted() moves its top edge down for positive values
    // and up for negative ones.
    const QRectF band(a.left(), a.bottom() - a.height() * 0.14, a.width(), a.height() * 0.14);
    switch (suit) {
    case Batons:
        hills(p, band.adjusted(0, -10, 0, 0), QColor(120, 52, 30), 3, 0.4);
        hills(p, band.adjusted(0, 20, 0, 0), QColor(84, 34, 22), 2, 1.6);
        break;
    case Cups:
        p.fillRect(band.adjusted(0, 14, 0, 0), QColor(24, 70, 110));
        waves(p, band.adjusted(0, 14, 0, 0), 4, QColor(140, 200, 230));
        break;
    case Swords:
        // Five clouds sit at u = 0.1 to 0.9 in steps of 0.2. Each is 50 below the band's top, and
        // every second one drops a further 16 units.
        for (int i = 0; i < 5; ++i)
            cloud(p,
                  QPointF(a.left() + a.width() * (0.1 + 0.2 * i), band.top() + 50 + (i % 2) * 16),
                  170, QColor(200, 208, 228));
        break;
    default:
        hills(p, band.adjusted(0, -6, 0, 0), QColor(70, 120, 60), 2, 0.2);
        hills(p, band.adjusted(0, 26, 0, 0), QColor(46, 92, 46), 3, 1.1);
        break;
    }
}

QPointF at(const QRectF &a, double u, double v) {
    return QPointF(a.left() + a.width() * u, a.top() + a.height() * v);
}

// Playing-card style places for the compact tools (cups, pentacles), in units
// of the pip area.
std::vector<QPointF> compactPlaces(int n) {
    // Each listed case returns exactly n points, as fractions of the pip field. The default
    // returns the ten-point layout, so any n outside 2 to 9 gets ten places.
    switch (n) {
    case 2:
        return {{0.5, 0.27}, {0.5, 0.73}};
    case 3:
        return {{0.5, 0.22}, {0.28, 0.7}, {0.72, 0.7}};
    case 4:
        return {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}};
    case 5:
        return {{0.26, 0.22}, {0.74, 0.22}, {0.5, 0.5}, {0.26, 0.78}, {0.74, 0.78}};
    case 6:
        return {{0.28, 0.17}, {0.72, 0.17}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.83}, {0.72, 0.83}};
    case 7:
        return {{0.26, 0.15}, {0.74, 0.15}, {0.5, 0.33}, {0.26, 0.52},
                {0.74, 0.52}, {0.26, 0.86}, {0.74, 0.86}};
    case 8:
        return {{0.24, 0.14}, {0.76, 0.14}, {0.5, 0.32},  {0.24, 0.5},
                {0.76, 0.5},  {0.5, 0.68},  {0.24, 0.86}, {0.76, 0.86}};
    case 9:
        return {{0.24, 0.12}, {0.76, 0.12}, {0.24, 0.37}, {0.76, 0.37}, {0.5, 0.5},
                {0.24, 0.63}, {0.76, 0.63}, {0.24, 0.88}, {0.76, 0.88}};
    default:
        return {{0.24, 0.11}, {0.76, 0.11}, {0.5, 0.24}, {0.24, 0.37}, {0.76, 0.37},
                {0.24, 0.63}, {0.76, 0.63}, {0.5, 0.76}, {0.24, 0.89}, {0.76, 0.89}};
    }
}

void pips(QPainter &p, int suit, int n, const QRectF &a) {
    // The field is inset 20 at each side and starts 60 below the top. Its height of 0.84h - 70
    // ends it 10 units short of 0.84h: for h = 1000 the field spans 60 to 830 down.
    const QRectF field(a.left() + 20, a.top() + 60, a.width() - 40, a.height() * 0.84 - 70);
    if (suit == Cups || suit == Pentacles) {
        // The size steps down as the count grows: 250 up to 4, then 200, 170, and 150 beyond 8.
        // Cups are scaled by 1.45, so five cups get 290.
        const double size = (n <= 4   ? 250
                             : n <= 6 ? 200
                             : n <= 8 ? 170
                                      : 150) *
                            (suit == Cups ? 1.45 : 1.0);
        for (const QPointF &u : compactPlaces(n))
            suitTool(p, suit, at(field, u.x(), u.y()), size);
        return;
    }
    // Batons and swords stand in rows so they can be counted at a glance.
    const int rows = n <= 5 ? 1 : 2;
    // One row holds up to five items; above that, the first row takes the odd one, so 7 splits 4
    // and 3, and 10 splits 5 and 5. perRow[1] is only read when rows is 2.
    const int perRow[2] = {rows == 1 ? n : (n + 1) / 2, n / 2};
    const double rowHeight = field.height() / rows;
    for (int r = 0; r < rows; ++r) {
        const int k = perRow[r];
        // Length is a share of the row height: 0.66 for a single row of batons, 0.86 for swords,
        // and 0.9 for either in two rows.
        const double length = rowHeight * (rows == 1 ? (suit == Batons ? 0.66 : 0.86) : 0.9);
        for (int i = 0; i < k; ++i) {
            // Items take the centres of k equal slots, squeezed into 0.04 to 0.96 of the width.
            // For k = 4, u = 0.125 maps to 0.155 of the width.
            const double u = (i + 0.5) / k;
            const QPointF c(field.left() + field.width() * (0.04 + 0.92 * u),
                            field.top() + rowHeight * (r + 0.5));
            // spread is the item's signed distance from the row's middle: k = 4 gives -1.5, -0.5,
            // 0.5 and 1.5. Swords take spread times 7 (one row) or 5 as their last argument.
            // Batons alternate -4 and +4 and add spread times 2.
            const double spread = i - (k - 1) / 2.0;
            if (suit == Swords)
                sword(p, c, length, spread * (rows == 1 ? 7 : 5));
            else
                baton(p, c, length, (i % 2 ? 4 : -4) + spread * 2);
        }
    }
}

void hand(QPainter &p, QPointF wrist, double s) {
    // All sizes scale with s. The palm lies mostly left of the wrist, four fingers are stacked on
    // its right at 0.18s steps, and the thumb crosses the top. save and restore keep the caller's
    // pen and brush.
    p.save();
    p.setPen(QPen(kSkin.darker(160), s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kSkin);
    p.drawRoundedRect(QRectF(wrist.x() - s * 0.45, wrist.y() - s * 0.35, s * 0.6, s * 0.7), s * 0.2,
                      s * 0.2);
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(
            QRectF(wrist.x() + s * 0.05, wrist.y() - s * 0.36 + i * s * 0.18, s * 0.32, s * 0.17),
            s * 0.08, s * 0.08);
    p.drawRoundedRect(QRectF(wrist.x() - s * 0.2, wrist.y() - s * 0.5, s * 0.4, s * 0.18), s * 0.08,
                      s * 0.08);
    p.restore();
}

void ace(QPainter &p, int suit, const QRectF &a) {
    const QPointF c = at(a, 0.5, 0.44);
    QRadialGradient glow(c, a.width() * 0.5);
    glow.setColorAt(0, QColor(255, 246, 210, 150));
    glow.setColorAt(1, QColor(255, 246, 210, 0));
    p.fillRect(a, glow);
    sunburst(p, c, 40, a.width() * 0.45, 24, QColor(255, 230, 160, 90));
    const double size = suit == Cups ? 520 : suit == Pentacles ? 560 : 470;
    // The hand grips below the middle of the tool and comes from a cloud.
    const QPointF grip = suit == Cups || suit == Pentacles ? at(a, 0.5, 0.66) : at(a, 0.5, 0.58);
    p.save();
    p.setPen(QPen(kSkin.darker(160), 3));
    p.setBrush(kIvory);
    // The sleeve starts 60 units in from the left edge and stops 20 short of the grip. It is 48
    // tall around the grip's y, and the cloud painted next covers its start.
    p.drawRoundedRect(QRectF(a.left() + 60, grip.y() - 24, grip.x() - a.left() - 80, 48), 20, 20);
    p.restore();
    cloud(p, QPointF(a.left() + 70, grip.y()), 170, QColor(236, 238, 248));
    if (suit == Cups) {
        // The cup is painted twice, once under the five streams and once over them, so it hides
        // the parts of the streams that overlap it. The ivory drop goes last, 175 above the
        // centre.
        cup(p, c, size * 0.55);
        // Five streams pour from the cup
        p.setPen(QPen(QColor(150, 210, 240), 4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i) {
            // The streams start 140 above the cup at x = c - 120 to c + 120, 60 apart. They end 90
            // above the bottom, each shifted by (i - 2) * 12, so the outer two lean 24 units out.
            const double x = c.x() - 120 + i * 60;
            p.drawLine(QPointF(x, c.y() - 140), QPointF(x + (i - 2) * 12, a.bottom() - 90));
        }
        cup(p, c, size * 0.55);
        p.setPen(Qt::NoPen);
        p.setBrush(kIvory);
        p.drawEllipse(c + QPointF(0, -175), 20, 14);
    } else if (suit == Pentacles) {
        pentacle(p, c + QPointF(0, -30), size * 0.5);
    } else {
        suitTool(p, suit, c, size);
    }
    // The hand is drawn after the tool, so it lies over the tool where the two overlap.
    hand(p, grip, 90);
    if (suit == Swords) {
        // A crown rests on the blade's tip
        p.setPen(QPen(kGoldDark, 2));
        p.setBrush(kGold);
        // The crown's base sits 0.42 of the size above the sword's centre.
        const QPointF tip = c + QPointF(0, -size * 0.42);
        p.drawPolygon(QPolygonF({tip + QPointF(-40, 16), tip + QPointF(-46, -22),
                                 tip + QPointF(-20, 0), tip + QPointF(0, -30), tip + QPointF(20, 0),
                                 tip + QPointF(46, -22), tip + QPointF(40, 16)}));
    }
    // The eight sparkles run from u = 0.15 to 0.85. Their v cycles through 0.1, 0.15 and 0.2.
    for (int i = 0; i < 8; ++i)
        sparkle(p, at(a, 0.15 + 0.1 * i, 0.1 + 0.05 * (i % 3)), 10);
}

void court(QPainter &p, int suit, int rank, const QRectF &a) {
    const QColor robe = suitColour(suit);
    const double groundY = a.bottom() - a.height() * 0.12;
    const QPointF mid(a.center().x(), groundY);
    // Rank 0 is the King, 1 the Queen and 2 the Knight. Any other rank, negatives included, takes
    // the default case and draws the Page.
    switch (rank) {
    case 0: { // King: crowned, bearded, enthroned
        throne(p, mid + QPointF(0, 4), 560, QColor(70, 60, 110));
        Figure f;
        f.base = mid;
        f.height = 460;
        f.robe = robe;
        f.cloak = kCrimson.darker(120);
        f.seated = true;
        f.beard = true;
        f.head = Head::Crown;
        f.hair = QColor(200, 200, 206);
        f.armLeft = 125;
        f.armRight = 5;
        // The hand positions for placing the tool come from figureLayout on the same Figure. The
        // tool is drawn after the figure, and the hand after the tool.
        const Pose pose = figureLayout(f);
        figure(p, f);
        suitTool(p, suit,
                 pose.handRight + QPointF(0, suit == Cups || suit == Pentacles ? -40 : -100), 300);
        hand(p, pose.handRight, 30);
        break;
    }
    case 1: { // Queen: veiled and crowned, enthroned
        throne(p, mid + QPointF(0, 4), 520, QColor(110, 60, 100));
        Figure f;
        f.base = mid;
        f.height = 440;
        f.robe = robe.lighter(115);
        f.cloak = kViolet;
        f.seated = true;
        f.head = Head::Veil;
        f.hair = QColor(120, 70, 40);
        const bool compact = suit == Cups || suit == Pentacles;
        // Cups and pentacles rest in her lap; batons and swords stand at her side.
        f.armLeft = compact ? 60 : 110;
        f.armRight = compact ? 120 : 10;
        const Pose pose = figureLayout(f);
        figure(p, f);
        if (compact)
            suitTool(p, suit, (pose.handLeft + pose.handRight) / 2 + QPointF(0, -30), 280);
        else {
            suitTool(p, suit, pose.handRight + QPointF(0, -90), 280);
            hand(p, pose.handRight, 30);
        }
        break;
    }
    case 2: { // Knight: helmeted and mounted
        // Even suit values face right and odd values face left. The horse and rider then shift
        // against the facing by 40 and 30 units, and the tool goes in the leading hand.
        const bool right = suit % 2 == 0;
        // Gait is 1.4, 1.0, 0.3 or 0 by suit; Pentacles and any other value take 0.
        const double gait = suit == Batons ? 1.4 : suit == Swords ? 1.0 : suit == Cups ? 0.3 : 0.0;
        const QColor coat = suit == Batons   ? QColor(160, 90, 50)
                            : suit == Cups   ? QColor(236, 232, 222)
                            : suit == Swords ? QColor(150, 154, 170)
                                             : QColor(50, 40, 40);
        horse(p, mid + QPointF(right ? -40 : 40, 0), 400, coat, right, gait);
        Figure f;
        f.base = QPointF(mid.x() + (right ? -30 : 30), groundY - 230);
        f.height = 300;
        f.robe = robe;
        f.seated = true;
        f.head = Head::Helmet;
        f.armLeft = right ? 120 : -60;
        f.armRight = right ? -60 : 60;
        const Pose pose = figureLayout(f);
        figure(p, f);
        const QPointF h = right ? pose.handRight : pose.handLeft;
        // Swords get a last argument of +15 or -15 to match the facing; every other suit gets 0.
        suitTool(p, suit, h + QPointF(0, suit == Cups || suit == Pentacles ? -30 : -60), 250,
                 suit == Swords ? (right ? 15 : -15) : 0);
        break;
    }
    default: { // Page: a young figure standing, with a feathered cap
        Figure f;
        f.base = mid;
        f.height = 520;
        f.robe = robe;
        f.trim = kGold;
        f.cloak = kIvory.darker(110);
        f.head = Head::Cap;
        f.hair = QColor(150, 100, 50);
        f.armLeft = 110;
        f.armRight = -20;
        const Pose pose = figureLayout(f);
        figure(p, f);
        suitTool(p, suit,
                 pose.handRight + QPointF(0, suit == Cups || suit == Pentacles ? -30 : -80), 260);
        break;
    }
    }
}

} // namespace

void drawMinor(QPainter &p, int suit, int rank, const QRectF &a) {
    const SuitLook l = look(suit);
    // Court cards put the sky's burst higher (v = 0.35) than the ace and pips do (0.45).
    sky(p, a, l.top, l.bottom, l.burst, at(a, 0.5, rank <= 3 ? 0.35 : 0.45));
    // A few stars in every sky keep the deck of one night
    for (int i = 0; i < 9; ++i)
        sparkle(p,
                at(a, std::fmod(0.13 + i * 0.377, 1.0) * 0.9 + 0.05,
                   std::fmod(0.07 + i * 0.211, 0.3) + 0.04),
                4 + (i % 3) * 2, QColor(255, 246, 220, 200));
    ground(p, suit, a);
    // Ranks 0 to 3 are court cards and 4 is the ace. Higher ranks draw rank - 3 pips, so 5 gives
    // two and 13 gives ten.
    if (rank <= 3)
        court(p, suit, rank, a);
    else if (rank == 4)
        ace(p, suit, a);
    else
        pips(p, suit, rank - 3, a);
}

} // namespace cardart
