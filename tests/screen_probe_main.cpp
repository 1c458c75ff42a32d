// Test-only helper of the end-to-end scripts: reads pixels of the X display
// they started, where no screenshot tool may be installed. Prints one number.
//   screen_probe frames X Y W H COUNT MS   distinct pictures of the area over COUNT grabs, MS apart
//   screen_probe colours X Y W H           distinct colours in the area
//   screen_probe share X Y W H RRGGBB      percent of the area's pixels in that colour (within 8
//   per channel) screen_probe save FILE                 the whole screen as a PNG, for looking at a
//   failure
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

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
        qint64 near = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) & 0xffffff;
                colours.insert(c);
                near += std::abs(qRed(c) - qRed(want)) <= 8 &&
                        std::abs(qGreen(c) - qGreen(want)) <= 8 &&
                        std::abs(qBlue(c) - qBlue(want)) <= 8;
            }
        const qint64 all = qint64(img.width()) * img.height();
        std::printf("%lld\n", mode == "colours" ? qint64(colours.size())
                              : all             ? near * 100 / all
                                                : 0);
        return 0;
    }
    std::fprintf(stderr, "usage: screen_probe frames|colours|share|save ...\n");
    return 2;
}
