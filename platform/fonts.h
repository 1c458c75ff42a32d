#pragma once
// Fonts are asked for by their own family first, then by a metric-compatible
// stand-in that Debian ships (Liberation, DejaVu).
#include <QFont>
#include <QString>

namespace fonts {
// family: the classic family, e.g. "MS Sans Serif" or "Times New Roman".
QFont withStandIn(const QString &family, double pointSize, bool bold = false);
} // namespace fonts
