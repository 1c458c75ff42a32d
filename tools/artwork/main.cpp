// artwork DATA_DIR DECOR_DIR [CONTACT_SHEET.png]
#include "artwork.h"

#include <QGuiApplication>

#include <cstdio>

// Exits with 2 on a wrong argument count, 1 when writeAll reports an error and 0 otherwise; a
// missing third path is passed as an empty QString.
int main(int argc, char **argv) {
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must already be set here, since this constructor chooses the platform
    // plugin.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: artwork DATA_DIR DECOR_DIR [CONTACT_SHEET.png]\n");
        return 2;
    }
    const QString error =
        artwork::writeAll({args[1], args[2], args.size() > 3 ? args[3] : QString()});
    if (!error.isEmpty()) {
        std::fprintf(stderr, "artwork: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
