#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fonts {

static QStringList candidates(const QString &family) {
    if (family.contains("Times", Qt::CaseInsensitive))
        return {family, "Liberation Serif", "DejaVu Serif"};
    if (family.contains("Arial", Qt::CaseInsensitive))
        return {family, "Liberation Sans", "DejaVu Sans"};
    if (family.contains("Courier", Qt::CaseInsensitive))
        return {family, "Liberation Mono", "DejaVu Sans Mono"};
    // Anything else, such as "MS Sans Serif", gets the sans pair.
    return {family, "Liberation Sans", "DejaVu Sans"};
}

QFont withStandIn(const QString &family, double pointSize, bool bold) {
    QFont f;
    f.setFamilies(candidates(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace fonts
