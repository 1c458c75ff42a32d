/*
 * Writes every generated asset in one pass: the 78 card bitmaps; the four animations at normal and
 * double density, with a still PNG of each one's first frame; a file per cursor theme; the
 * decorative PNGs with a Qt resource list naming them; the program icon at each theme size; and
 * optionally a contact sheet of all cards. writeAll stops at the first failure and returns a
 * message naming the file, and an empty string means every step succeeded. decorFileNames lists,
 * from the same tables, the names that writeAll writes to the decor folder.
 */
#include "artwork.h"

#include "animations.h"
#include "cardart.h"
#include "cursorfile.h"
#include "cursors.h"
#include "decor.h"
#include "gifwriter.h"

#include "content/cursorthemes.h"
#include "content/datafiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

namespace artwork {

namespace {

// Converts twips to pixels at 15 per pixel, rounding to nearest. 22 twips give 29 / 15 = 1, 23
// give 30 / 15 = 2, and the card's 2655 x 4335 twips give 177 x 289.
int px(int twips) {
    return (twips + 7) / 15;
}

// Names in the content tables are converted as Latin-1, byte for byte.
QString qs(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// QSaveFile writes to a temporary file and replaces the target only on commit. A short write or a
// failed commit leaves any earlier file in place and returns false.
bool writeBytes(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// A decorative picture's file name, its box in twips, and which picture decorPicture draws for it;
// writeAll renders it at twice the box's pixel size.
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
// Its "@2x" twin, the first frame drawn at twice the density, is what Qt loads
// in its place on screens scaled above 100 %.
const struct {
    // The animation's data-file name ties a still to its GIF in writeAll's loop.
    std::string_view animation;
    const char *still;
    const char *sharpStill;
} kStills[] = {{datafiles::title1, "still-title1.png", "still-title1@2x.png"},
               {datafiles::title2, "still-title2.png", "still-title2@2x.png"},
               {datafiles::candle7, "still-candle7.png", "still-candle7@2x.png"},
               {datafiles::candle8, "still-candle8.png", "still-candle8@2x.png"}};

// Decodes only the first frame from GIF bytes held in memory. A read failure gives a null image;
// saving it then fails, and the caller reports that as a write error.
QImage firstFrame(const QByteArray &gif) {
    QBuffer device;
    device.setData(gif);
    device.open(QIODevice::ReadOnly);
    return QImageReader(&device, "gif").read();
}

// The frames of a cursor drawn at every cursor size: frame by frame, each in
// its sizes, with the arrow's tip as hot spot.
template <typename Draw> QList<QList<CursorPicture>> inEverySize(Draw draw) {
    // The outer list is resized to each size's frame count, so every size must draw the same
    // number of frames. The result is indexed frame first, then size in kCursorSizes order.
    QList<QList<CursorPicture>> frames;
    for (int size : kCursorSizes) {
        const QList<QImage> drawn = draw(size);
        frames.resize(drawn.size());
        for (int f = 0; f < drawn.size(); ++f)
            frames[f].append({drawn[f], arrowHotSpot(size)});
    }
    return frames;
}

QImage contactSheet(const std::vector<QImage> &cards) {
    // 13 columns by 6 rows hold the 78 cards. Each double-size card is shrunk smoothly into a 177
    // x 289 cell with 12-pixel gaps, which makes the sheet 13 * 189 + 12 = 2469 by 6 * 301 + 12 =
    // 1818 pixels.
    const int cols = 13, rows = 6, gap = 12;
    const QSize cell(px(kCardWidthTwips), px(kCardHeightTwips));
    QImage sheet(cols * (cell.width() + gap) + gap, rows * (cell.height() + gap) + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(28, 26, 32));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < int(cards.size()); ++i) {
        // Card i goes to column i % 13 and row i / 13, so i = 14 has its top-left corner at (201,
        // 313).
        const QRect r(gap + (i % cols) * (cell.width() + gap),
                      gap + (i / cols) * (cell.height() + gap), cell.width(), cell.height());
        p.drawImage(r, cards[i]);
    }
    return sheet;
}

} // namespace

QStringList dataFileNames() {
    QStringList names;
    for (std::string_view name : datafiles::madeByArtwork)
        names << qs(name);
    return names;
}

QStringList decorFileNames() {
    QStringList names;
    for (const Decor &d : kDecor)
        names << QString::fromLatin1(d.file);
    for (const auto &s : kStills)
        names << QString::fromLatin1(s.still) << QString::fromLatin1(s.sharpStill);
    names << QStringLiteral("icon.png") << QStringLiteral("decor.qrc");
    for (int size : kIconSizes)
        names << iconFileName(size);
    return names;
}

QString iconFileName(int size) {
    return QStringLiteral("icons/hicolor/%1x%1/apps/velwyn.png").arg(size);
}

QString writeAll(const Targets &t) {
    if (!QDir().mkpath(t.dataDir) || !QDir().mkpath(t.decorDir))
        return QStringLiteral("cannot create the output folders");
    const QDir data(t.dataDir), decor(t.decorDir);

    // Cards: drawn on both cores, saved in order.
    const QSize cardSize(2 * px(kCardWidthTwips), 2 * px(kCardHeightTwips));
    std::vector<QImage> cards(78);
    {
        // Each thread fills only its own slots of the pre-sized vector, even indices on this
        // thread and odd ones on the other, so no slot is shared. renderCard takes card numbers
        // starting at 1.
        auto work = [&](int first) {
            for (int i = first; i < 78; i += 2)
                cards[i] = cardart::renderCard(i + 1, cardSize);
        };
        std::thread other(work, 1);
        work(0);
        // The join must come before any card is read or saved.
        other.join();
    }
    // Cards are saved in order after both threads finish, and the first file that cannot be
    // written ends writeAll before anything else is written.
    for (int i = 0; i < 78; ++i)
        if (!cards[i].save(data.filePath(qs(datafiles::cards[i])), "BMP"))
            return QStringLiteral("cannot write %1").arg(qs(datafiles::cards[i]));

    // All eight frame lists are drawn while the array is built. A std::exception thrown there or
    // during encoding becomes the returned message.
    try {
        // Each animation also at twice the pixel density, cut into frames that
        // lie exactly where the ones of the stated file lie.
        const struct {
            std::string_view name, sharpName;
            QList<GifFrame> frames, sharpFrames;
        } gifs[] = {
            {datafiles::title1, datafiles::title1Sharp, titleCrystalBall(), titleCrystalBall(2)},
            {datafiles::title2, datafiles::title2Sharp, titleTurningCard(), titleTurningCard(2)},
            {datafiles::candle7, datafiles::candle7Sharp, candle(0), candle(0, 2)},
            {datafiles::candle8, datafiles::candle8Sharp, candle(1), candle(1, 2)}};
        for (const auto &g : gifs) {
            const QByteArray bytes = encodeGif(g.frames);
            if (!writeBytes(data.filePath(qs(g.name)), bytes))
                return QStringLiteral("cannot write %1").arg(qs(g.name));
            // The double-density file is encoded with the normal frames passed alongside it and
            // the factor 2.
            const QByteArray sharpBytes = encodeGifScaled(g.sharpFrames, g.frames, 2);
            if (!writeBytes(data.filePath(qs(g.sharpName)), sharpBytes))
                return QStringLiteral("cannot write %1").arg(qs(g.sharpName));
            // Each still is decoded back from the bytes just written, not taken from the drawn
            // frame, so it shows exactly the file's first frame.
            for (const auto &s : kStills) {
                if (s.animation != g.name)
                    continue;
                if (!firstFrame(bytes).save(decor.filePath(QString::fromLatin1(s.still)), "PNG"))
                    return QStringLiteral("cannot write %1").arg(QString::fromLatin1(s.still));
                if (!firstFrame(sharpBytes)
                         .save(decor.filePath(QString::fromLatin1(s.sharpStill)), "PNG"))
                    return QStringLiteral("cannot write %1").arg(QString::fromLatin1(s.sharpStill));
            }
        }
    } catch (const std::exception &e) {
        return QString::fromLatin1(e.what());
    }

    // Each cursor theme's file, drawn by the recipe kept under its menu name.
    const std::pair<std::string_view, std::function<QByteArray()>> cursorRecipes[] = {
        {"Lace_Cursor", [] { return aniFile(inEverySize(laceArrowFrames), 10, "Lace Arrow"); }},
        {"Blue_Cursor", [] { return aniFile(inEverySize(blueArrowFrames), 6, "Blue Arrow"); }},
        {"Normal_Cursor",
         [] {
             // The plain arrow is a single frame, so first() hands curFile that one frame in every
             // size.
             return curFile(
                 inEverySize([](int size) { return QList<QImage>{plainArrow(size)}; }).first());
         }},
    };
    // Every theme the content declares needs a recipe under its id, or writeAll stops with an
    // error. Only the matching recipe runs, so each cursor file is drawn once.
    for (const content::CursorTheme &theme : content::cursorThemes()) {
        const auto *recipe = std::find_if(std::begin(cursorRecipes), std::end(cursorRecipes),
                                          [&](const auto &r) { return r.first == theme.id; });
        if (recipe == std::end(cursorRecipes))
            return QStringLiteral("no drawing for the cursor theme %1").arg(qs(theme.id));
        if (!writeBytes(data.filePath(qs(theme.file)), recipe->second()))
            return QStringLiteral("cannot write %1").arg(qs(theme.file));
    }

    // The resource list names each decor PNG, both stills of each animation and icon.png. The
    // themed icon sizes are written next to them but are not listed.
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/decor\">\n");
    for (const Decor &d : kDecor) {
        // At twice the box size, picture1's 2775 x 4335 twips become 370 x 578 pixels.
        const QImage img =
            decorPicture(d.picture, QSize(2 * px(d.widthTwips), 2 * px(d.heightTwips)));
        if (!img.save(decor.filePath(QString::fromLatin1(d.file)), "PNG"))
            return QStringLiteral("cannot write %1").arg(QString::fromLatin1(d.file));
        qrc += QStringLiteral("    <file>%1</file>\n").arg(QString::fromLatin1(d.file));
    }
    for (const auto &s : kStills)
        for (const char *file : {s.still, s.sharpStill})
            qrc += QStringLiteral("    <file>%1</file>\n").arg(QString::fromLatin1(file));
    if (!programIcon(256).save(decor.filePath(QStringLiteral("icon.png")), "PNG"))
        return QStringLiteral("cannot write icon.png");
    qrc += QStringLiteral("    <file>icon.png</file>\n  </qresource>\n</RCC>\n");
    for (int size : kIconSizes) {
        const QString path = decor.filePath(iconFileName(size));
        // Each size gets its own icons/hicolor/<n>x<n>/apps folder, created before the icon is
        // saved.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !programIcon(size).save(path, "PNG"))
            return QStringLiteral("cannot write %1").arg(iconFileName(size));
    }
    if (!writeBytes(decor.filePath(QStringLiteral("decor.qrc")), qrc.toUtf8()))
        return QStringLiteral("cannot write decor.qrc");

    // An empty path skips the sheet. The result of mkpath is not checked, so a folder that cannot
    // be created shows up as the save failure.
    if (!t.contactSheet.isEmpty()) {
        QDir().mkpath(QFileInfo(t.contactSheet).absolutePath());
        if (!contactSheet(cards).save(t.contactSheet, "PNG"))
            return QStringLiteral("cannot write the contact sheet");
    }
    return {};
}

} // namespace artwork
