#pragma once
// Cursor pictures, 32 x 32 with alpha; every arrow has its tip at kArrowHotSpot.
#include <QImage>
#include <QList>
#include <QPoint>

inline constexpr QPoint kArrowHotSpot(1, 1);

QImage plainArrow();
QList<QImage> blueArrowFrames();
QList<QImage> laceArrowFrames();
