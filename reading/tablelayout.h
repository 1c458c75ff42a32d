#pragma once
// The main window's table units: one unit is 0.9937264 twip across and
// 0.8633881 twip down, the scale stored with the window.
#include "platform/twips.h"

#include <QPoint>
#include <cmath>
#include <cstdlib>
#include <span>

namespace tablelayout {
constexpr double kTwipsPerUnitX = 0.9937264;
constexpr double kTwipsPerUnitY = 0.8633881;

inline QPoint toPixels(int x, int y) {
    return QPoint(int(std::lround(x * kTwipsPerUnitX / twips::kPerPixel)),
                  int(std::lround(y * kTwipsPerUnitY / twips::kPerPixel)));
}

// The place that an arrow key leads to from places[from]: of the places lying
// ahead in `direction` (one of (1,0), (-1,0), (0,1), (0,-1)), at most twice as
// far across as along it, the one nearest by the distance along plus twice the
// distance across; the first of equals. -1 when no place lies that way.
inline int placeTowards(std::span<const QPoint> places, int from, QPoint direction) {
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < int(places.size()); ++i) {
        const QPoint d = places[i] - places[from];
        const int along = d.x() * direction.x() + d.y() * direction.y();
        const int across = std::abs(d.x() * direction.y() - d.y() * direction.x());
        if (i == from || along <= 0 || across > 2 * along)
            continue;
        const int score = along + 2 * across;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}
} // namespace tablelayout
