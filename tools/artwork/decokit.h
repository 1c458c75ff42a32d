#pragma once
// The shared drawing vocabulary of the deck: colours, stars, moons, figures,
// animals and the four suit tools, all in the engraved art-deco manner (flat
// fills, gold outlines, sunbursts). Sizes are in the caller's logical units.
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <cmath>

class QPainter;

namespace deco {

inline const QColor kNight{15, 21, 46};
inline const QColor kNightDeep{8, 11, 28};
inline const QColor kGold{222, 184, 92};
inline const QColor kGoldDark{150, 112, 44};
inline const QColor kIvory{246, 236, 212};
inline const QColor kSkin{238, 214, 186};
inline const QColor kCrimson{172, 38, 52};
inline const QColor kTeal{32, 122, 132};
inline const QColor kRoyal{44, 70, 150};
inline const QColor kViolet{92, 58, 140};
inline const QColor kEmerald{34, 120, 78};
inline const QColor kSilver{200, 210, 226};
inline const QColor kUmber{112, 70, 40};
inline const QColor kInk{22, 18, 26};

// Angles in degrees, clockwise from the x axis (the painter's y points down).
inline constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) {
    return deg * kPi / 180.0;
}
inline QPointF polar(QPointF c, double r, double deg) {
    return c + QPointF(r * std::cos(rad(deg)), r * std::sin(rad(deg)));
}
// The round-ended line the figures are drawn with.
inline QPen outline(double w, QColor c = kGoldDark) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

enum Suit { Batons, Cups, Swords, Pentacles };
QColor suitColour(int suit);

QFont serif(double pixelSize, bool bold = true);

QPainterPath starPath(QPointF c, double r, int points, double innerRatio, double rotationDeg = -90);
void star(QPainter &p, QPointF c, double r, int points = 5, QColor fill = kGold,
          double innerRatio = 0.45);
void sparkle(QPainter &p, QPointF c, double r, QColor fill = kIvory);
void sunburst(QPainter &p, QPointF c, double r0, double r1, int rays, QColor colour,
              double startDeg = 0, double spanDeg = 360);
void sun(QPainter &p, QPointF c, double r, bool face = false);
// A crystal ball on its brass stand, glowing, of radius r; then draw what the
// glass holds and finish with crystalShine, its highlight.
void crystalBall(QPainter &p, QPointF c, double r, double lineWidth);
void crystalShine(QPainter &p, QPointF c, double r);
// phase: 0 new, 0.5 full, 1 new again; lit part drawn in ivory over dark disc.
void moon(QPainter &p, QPointF c, double r, double phase, QColor lit = kIvory,
          QColor dark = QColor(40, 46, 80));
void crescent(QPainter &p, QPointF c, double r, double angleDeg, QColor fill = kIvory);
void cloud(QPainter &p, QPointF c, double w, QColor fill = kIvory);
void waves(QPainter &p, QRectF r, int rows, QColor line);
void hills(QPainter &p, QRectF r, QColor fill, int humps, double phase = 0);
void flames(QPainter &p, QRectF r, int tongues, QColor outer = QColor(232, 110, 40),
            QColor inner = QColor(250, 210, 90));
void lemniscate(QPainter &p, QPointF c, double w, QColor colour = kGold);
void pillar(QPainter &p, QRectF r, QColor body, QColor letterColour, const QString &letter);
void rose(QPainter &p, QPointF c, double r, QColor petals = kIvory);
void lightning(QPainter &p, QPointF from, QPointF to, double width);

enum class Head {
    Bare,
    Crown,
    Veil,
    Hood,
    Helmet,
    Cap,
    TripleCrown,
    Horns,
    Skull,
    Wreath,
    StarCrown
};

struct Figure {
    QPointF base;        // ground point between the feet
    double height = 300; // from the ground to the top of the head
    QColor robe = kRoyal;
    QColor trim = kGold;
    QColor cloak; // invalid: no cloak
    QColor skin = kSkin;
    QColor hair = QColor(70, 44, 30);
    double armLeft = 100; // screen-left arm direction, degrees, 90 = straight down, -90 = up
    double armRight = 80;
    Head head = Head::Bare;
    bool seated = false;
    bool beard = false;
    bool halo = false;
    bool bare = false; // no robe: a plain body (the Star, the World)
    QColor wings;      // invalid: no wings
};

struct Pose {
    QPointF handLeft, handRight, headCentre;
    double headRadius = 0;
    QPointF shoulderLeft, shoulderRight;
};

// Draws the figure and returns where its hands and head are, for props.
Pose figure(QPainter &p, const Figure &f);
Pose figureLayout(const Figure &f);

void throne(QPainter &p, QPointF base, double height, QColor colour, QColor trim = kGold);
void horse(QPainter &p, QPointF ground, double length, QColor body, bool facingRight = true,
           double gait = 0);
void lion(QPainter &p, QPointF ground, double length, bool facingRight = true);
void dog(QPainter &p, QPointF ground, double length, QColor body, bool facingRight = true,
         bool howling = false);

// Suit tools, centred on c, size is the overall length; angleDeg turns them.
void baton(QPainter &p, QPointF c, double size, double angleDeg = 0);
void cup(QPainter &p, QPointF c, double size, double angleDeg = 0);
void sword(QPainter &p, QPointF c, double size, double angleDeg = 0);
void pentacle(QPainter &p, QPointF c, double size, double angleDeg = 0);
void suitTool(QPainter &p, int suit, QPointF c, double size, double angleDeg = 0);

} // namespace deco
