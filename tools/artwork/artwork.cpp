#include "artwork.h"

#include "animations.h"
#include "cardart.h"
#include "cursorfile.h"
#include "cursors.h"
#include "decor.h"
#include "gifwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <thread>
#include <vector>

namespace artwork {

namespace {

int px(int twips) { return (twips + 7) / 15; }

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

struct Decor {
    const char *file;
    int widthTwips, heightTwips;
    DecorPicture picture;
};

const Decor kDecor[] = {{"picture1.png", 2775, 4335, DecorPicture::Title},
                        {"picture4.png", 2175, 2775, DecorPicture::Sun},
                        {"picture5.png", 2295, 2895, DecorPicture::Moon},
                        {"picture23.png", 2415, 3255, DecorPicture::CrystalBall}};

// The still picture that stands in each animation's first element until its
// file is loaded, and stays when the file cannot be: the file's own first frame.
const struct {
    const char *animation;
    const char *still;
} kStills[] = {{"Title1.gif", "still-title1.png"},
               {"Title2.gif", "still-title2.png"},
               {"Candle7.gif", "still-candle7.png"},
               {"Candle8.gif", "still-candle8.png"}};

QImage firstFrame(const QByteArray &gif)
{
    QBuffer device;
    device.setData(gif);
    device.open(QIODevice::ReadOnly);
    return QImageReader(&device, "gif").read();
}

QImage contactSheet(const std::vector<QImage> &cards)
{
    const int cols = 13, rows = 6, gap = 12;
    const QSize cell(px(kCardWidthTwips), px(kCardHeightTwips));
    QImage sheet(cols * (cell.width() + gap) + gap, rows * (cell.height() + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(28, 26, 32));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < int(cards.size()); ++i) {
        const QRect r(gap + (i % cols) * (cell.width() + gap), gap + (i / cols) * (cell.height() + gap), cell.width(),
                      cell.height());
        p.drawImage(r, cards[i]);
    }
    return sheet;
}

} // namespace

QStringList dataFileNames()
{
    QStringList names;
    for (int i = 1; i <= 78; ++i)
        names << QStringLiteral("Card%1.BMP").arg(i);
    names << QStringLiteral("Title1.gif") << QStringLiteral("Title2.gif") << QStringLiteral("Candle7.gif")
          << QStringLiteral("Candle8.gif") << QStringLiteral("Blue.ani") << QStringLiteral("Lace.ani")
          << QStringLiteral("NORMAL01.cur");
    return names;
}

QStringList decorFileNames()
{
    QStringList names;
    for (const Decor &d : kDecor)
        names << QString::fromLatin1(d.file);
    for (const auto &s : kStills)
        names << QString::fromLatin1(s.still);
    names << QStringLiteral("icon.png") << QStringLiteral("decor.qrc");
    return names;
}

QString writeAll(const Targets &t)
{
    if (!QDir().mkpath(t.dataDir) || !QDir().mkpath(t.decorDir))
        return QStringLiteral("cannot create the output folders");
    const QDir data(t.dataDir), decor(t.decorDir);

    // Cards: drawn on both cores, saved in order.
    const QSize cardSize(2 * px(kCardWidthTwips), 2 * px(kCardHeightTwips));
    std::vector<QImage> cards(78);
    {
        auto work = [&](int first) {
            for (int i = first; i < 78; i += 2)
                cards[i] = cardart::renderCard(i + 1, cardSize);
        };
        std::thread other(work, 1);
        work(0);
        other.join();
    }
    for (int i = 0; i < 78; ++i)
        if (!cards[i].save(data.filePath(QStringLiteral("Card%1.BMP").arg(i + 1)), "BMP"))
            return QStringLiteral("cannot write Card%1.BMP").arg(i + 1);

    try {
        const struct {
            const char *name;
            QList<GifFrame> frames;
        } gifs[] = {{"Title1.gif", titleCrystalBall()},
                    {"Title2.gif", titleTurningCard()},
                    {"Candle7.gif", candle(0)},
                    {"Candle8.gif", candle(1)}};
        for (const auto &g : gifs) {
            const QByteArray bytes = encodeGif(g.frames);
            if (!writeBytes(data.filePath(QString::fromLatin1(g.name)), bytes))
                return QStringLiteral("cannot write %1").arg(QString::fromLatin1(g.name));
            for (const auto &s : kStills)
                if (qstrcmp(s.animation, g.name) == 0 &&
                    !firstFrame(bytes).save(decor.filePath(QString::fromLatin1(s.still)), "PNG"))
                    return QStringLiteral("cannot write %1").arg(QString::fromLatin1(s.still));
        }
    } catch (const std::exception &e) {
        return QString::fromLatin1(e.what());
    }

    if (!writeBytes(data.filePath(QStringLiteral("Blue.ani")),
                    aniFile(blueArrowFrames(), kArrowHotSpot, 6, "Blue Arrow"))
        || !writeBytes(data.filePath(QStringLiteral("Lace.ani")),
                       aniFile(laceArrowFrames(), kArrowHotSpot, 10, "Lace Arrow"))
        || !writeBytes(data.filePath(QStringLiteral("NORMAL01.cur")), curFile(plainArrow(), kArrowHotSpot)))
        return QStringLiteral("cannot write the cursor files");

    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/decor\">\n");
    for (const Decor &d : kDecor) {
        const QImage img = decorPicture(d.picture, QSize(2 * px(d.widthTwips), 2 * px(d.heightTwips)));
        if (!img.save(decor.filePath(QString::fromLatin1(d.file)), "PNG"))
            return QStringLiteral("cannot write %1").arg(QString::fromLatin1(d.file));
        qrc += QStringLiteral("    <file>%1</file>\n").arg(QString::fromLatin1(d.file));
    }
    for (const auto &s : kStills)
        qrc += QStringLiteral("    <file>%1</file>\n").arg(QString::fromLatin1(s.still));
    if (!programIcon(256).save(decor.filePath(QStringLiteral("icon.png")), "PNG"))
        return QStringLiteral("cannot write icon.png");
    qrc += QStringLiteral("    <file>icon.png</file>\n  </qresource>\n</RCC>\n");
    if (!writeBytes(decor.filePath(QStringLiteral("decor.qrc")), qrc.toUtf8()))
        return QStringLiteral("cannot write decor.qrc");

    if (!t.contactSheet.isEmpty()) {
        QDir().mkpath(QFileInfo(t.contactSheet).absolutePath());
        if (!contactSheet(cards).save(t.contactSheet, "PNG"))
            return QStringLiteral("cannot write the contact sheet");
    }
    return {};
}

} // namespace artwork
