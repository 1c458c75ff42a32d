#pragma once
// Fonts are asked for by their stated family first, then by a metric-compatible
// stand-in that Debian ships (Liberation, DejaVu).
#include <QFont>
#include <QString>

namespace fonts {
// family: the stated family, e.g. "MS Sans Serif" or "Times New Roman".
QFont stated(const QString &family, double pointSize, bool bold = false);
} // namespace fonts
