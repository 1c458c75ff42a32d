#pragma once
// The main window's table units: one unit is 0.9937264 twip across and
// 0.8633881 twip down, the scale stored with the window.
#include "platform/twips.h"

#include <QPoint>
#include <cmath>

namespace tablelayout {
constexpr double kTwipsPerUnitX = 0.9937264;
constexpr double kTwipsPerUnitY = 0.8633881;

inline QPoint toPixels(int x, int y) {
    return QPoint(int(std::lround(x * kTwipsPerUnitX / twips::kPerPixel)),
                  int(std::lround(y * kTwipsPerUnitY / twips::kPerPixel)));
}
} // namespace tablelayout
