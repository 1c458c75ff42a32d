#pragma once
// The 78 cards: frame, number plate, name plate and the picture inside.
// Cards are drawn in a logical space of kWidth x kHeight and scaled to the
// requested pixel size.
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace cardart {

constexpr double kWidth = 600;
constexpr double kHeight = 980;

// The program's name of card 1..78 (content/catalogue.h); empty for other indexes.
QString cardName(int index);
// Roman numerals for the Major Arcana (0 for the Fool), the rank for the rest.
QString cardNumeral(int index);
QImage renderCard(int index, QSize pixels);

// The picture panel, in logical units; the picture functions fill it.
QRectF pictureArea();
// Shared sky: a vertical gradient with an optional sunburst behind the scene.
void sky(QPainter &p, const QRectF &area, QColor top, QColor bottom, QColor burst = QColor(),
         QPointF burstCentre = {});

void drawMajor(QPainter &p, int index, const QRectF &area);     // majorarcana.cpp, majorarcana2.cpp
void drawMajorLate(QPainter &p, int index, const QRectF &area); // 12..22
void drawMinor(QPainter &p, int suit, int rank, const QRectF &area); // minorarcana.cpp

} // namespace cardart
