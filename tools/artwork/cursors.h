#pragma once
// Cursor pictures with alpha, drawn at `size` pixels square: 32 is the standard
// cursor, 48 and 64 the same cursor for screens scaled to 150 and 200 %.
#include <QImage>
#include <QList>
#include <QPoint>

inline constexpr int kCursorSizes[] = {32, 48, 64};

// Where the tip of every arrow lies at that size.
QPoint arrowHotSpot(int size);

QImage plainArrow(int size = 32);
QList<QImage> blueArrowFrames(int size = 32);
QList<QImage> laceArrowFrames(int size = 32);
