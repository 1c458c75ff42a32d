#pragma once
// Geometry in the windows is stated in twips; the program draws at 15 twips per
// logical pixel and leaves high-density screens to Qt's device-pixel scaling.
#include <QRect>

namespace twips {
constexpr double kPerPixel = 15.0;

inline int px(int t) {
    return static_cast<int>(t >= 0 ? t / kPerPixel + 0.5 : t / kPerPixel - 0.5);
}
inline QRect rect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
} // namespace twips
