// Test-only helper of the end-to-end scripts: reads pixels of the X display
// they started, where no screenshot tool may be installed. Prints one line.
//   screen_probe frames X Y W H COUNT MS   distinct pictures of the area over COUNT grabs, MS apart
//   screen_probe colours X Y W H           distinct colours in the area
//   screen_probe share X Y W H RRGGBB      percent of the area's pixels in that colour (within 8
//   per channel)
//   screen_probe lit X Y W H               bounding box of the area's pixels that are not black:
//   "x y w h" in screen coordinates, or "none"
//   screen_probe bbox X Y W H RRGGBB       the same for the area's pixels in that colour
//   screen_probe blackrow X Y W H          screen y of the first row of the area that is all black,
//   or -1
//   screen_probe blackrowup X Y W H        the same, looking from the area's bottom row upwards
//   screen_probe changed FILE X Y W H      pixels of the area that differ from the screen saved in
//   FILE
//   screen_probe save FILE                 the whole screen as a PNG
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Darker than any window frame or picture the program shows, lighter than the
// noise of a scaled or dithered black.
bool lit(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) > 40;
}

// Within 8 of want in each channel.
bool near(QRgb c, QRgb want) {
    return std::abs(qRed(c) - qRed(want)) <= 8 && std::abs(qGreen(c) - qGreen(want)) <= 8 &&
           std::abs(qBlue(c) - qBlue(want)) <= 8;
}

QImage grab(const QStringList &a) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, a[2].toInt(), a[3].toInt(), a[4].toInt(), a[5].toInt())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString mode = a.value(1);
    if (mode == "save" && a.size() == 3)
        return QGuiApplication::primaryScreen()->grabWindow(0).save(a[2], "PNG") ? 0 : 1;
    if (mode == "frames" && a.size() == 8) {
        QSet<QByteArray> seen;
        for (int i = 0; i < a[6].toInt(); ++i) {
            const QImage img = grab(a);
            seen.insert(
                QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
            QThread::msleep(a[7].toULong());
        }
        std::printf("%d\n", int(seen.size()));
        return 0;
    }
    if ((mode == "colours" && a.size() == 6) || (mode == "share" && a.size() == 7)) {
        const QImage img = grab(a);
        const QRgb want = a.value(6).toUInt(nullptr, 16);
        QSet<QRgb> colours;
        qint64 matching = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) & 0xffffff;
                colours.insert(c);
                matching += near(c, want);
            }
        const qint64 all = qint64(img.width()) * img.height();
        std::printf("%lld\n", mode == "colours" ? qint64(colours.size())
                              : all             ? matching * 100 / all
                                                : 0);
        return 0;
    }
    if (mode == "changed" && a.size() == 7) {
        const QImage before = QImage(a[2]).convertToFormat(QImage::Format_RGB32);
        const QImage now = grab(a.mid(1));
        const QPoint at(a[3].toInt(), a[4].toInt());
        qint64 changed = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x) {
                const QRgb p = now.pixel(x, y), q = before.pixel(at + QPoint(x, y));
                changed += std::abs(qRed(p) - qRed(q)) > 24 ||
                           std::abs(qGreen(p) - qGreen(q)) > 24 ||
                           std::abs(qBlue(p) - qBlue(q)) > 24;
            }
        std::printf("%lld\n", changed);
        return 0;
    }
    if (((mode == "lit" || mode.startsWith("blackrow")) && a.size() == 6) ||
        (mode == "bbox" && a.size() == 7)) {
        const QImage img = grab(a);
        const int x0 = a[2].toInt(), y0 = a[3].toInt();
        const bool up = mode == "blackrowup", boxed = mode == "lit" || mode == "bbox";
        const QRgb want = a.value(6).toUInt(nullptr, 16);
        const auto counts = [&](QRgb c) { return mode == "bbox" ? near(c, want) : lit(c); };
        QRect box;
        for (int row = 0; row < img.height(); ++row) {
            const int y = up ? img.height() - 1 - row : row;
            bool any = false;
            for (int x = 0; x < img.width(); ++x)
                if (counts(img.pixel(x, y) & 0xffffff)) {
                    any = true;
                    box |= QRect(x, y, 1, 1);
                }
            if (!boxed && !any) {
                std::printf("%d\n", y0 + y);
                return 0;
            }
        }
        if (!boxed)
            std::printf("-1\n");
        else if (box.isEmpty())
            std::printf("none\n");
        else
            std::printf("%d %d %d %d\n", x0 + box.x(), y0 + box.y(), box.width(), box.height());
        return 0;
    }
    std::fprintf(stderr, "usage: screen_probe frames|colours|share|lit|bbox|blackrow|save ...\n");
    return 2;
}
