// Time and memory stay bounded for hostile animation and cursor files: each
// case writes a crafted file, reads it the way the program does, and checks
// the outcome, the growth of the process's peak memory and a generous guard
// against a stall.
#include "captureaudiooutput.h"
#include "cursorfixtures.h"
#include "gifbytes.h"
#include "media/cursorthemes.h"
#include "media/imagearray.h"
#include "media/modanigif.h"
#include "media/programcursor.h"
#include "platform/cardpictures.h"
#include "platform/cursorfile.h"
#include "platform/messagebox.h"
#include "platform/openmptmodplug.h"
#include "platform/picturebox.h"

#include "recordedmessages.h"
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <QtTest>

#include <sys/stat.h>

#include "sanitizer.h"

#ifdef VELWYN_ASAN
// AddressSanitizer holds freed memory back (256 MB by default) before reuse; a
// small quarantine keeps the peak a measure of what the readers hold.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=8";
}
#endif

namespace {

// Far below what the faults cost (hundreds of megabytes to gigabytes), far above
// what a bounded read needs.
constexpr qint64 kMaxGrowthKb = 200 * 1024;
// A card picture in the deck: the box and a reduced decode, far below a photo's
// full size.
constexpr qint64 kMaxPictureGrowthKb = 32 * 1024;
// A guard against a stall only, not a speed test.
constexpr qint64 kHangGuardMs = 60000;

qint64 statusKb(const char *field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(field),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// Runs `work` and returns how far the process's peak resident memory rose above
// the memory resident before it. The kernel resets the peak on "5" written to
// clear_refs; where it cannot, the peak so far is the baseline.
template <typename Work> qint64 peakGrowthKb(Work &&work) {
    QFile clear("/proc/self/clear_refs");
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    const qint64 before = reset ? statusKb("VmRSS") : statusKb("VmHWM");
    work();
    return statusKb("VmHWM") - before;
}

// The names of the 78 built-in card pictures.
QStringList cardNames() {
    QStringList names;
    for (int card = 1; card <= 78; ++card)
        names << QStringLiteral("Card%1.BMP").arg(card);
    return names;
}

// A grey photo as a JPEG file, progressive or baseline; `noisy` makes it a
// file of a real photo's size (megabytes) rather than a few kilobytes.
QByteArray photo(QSize size, bool progressive, bool noisy = false) {
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(128);
    if (noisy) {
        quint32 x = 12345;
        for (int y = 0; y < size.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (int i = 0; i < size.width(); ++i) {
                x = x * 1664525u + 1013904223u;
                line[i] = uchar(x >> 24);
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A JPEG of headers only: the frame `marker` (SOF0 baseline, SOF2
// progressive) of the given size and components, and a first scan of
// `scanComponents` of them. Such a file states its size in a few hundred bytes.
QByteArray jpegHeader(int marker, QSize size, int components, int scanComponents) {
    QByteArray b("\xFF\xD8", 2);
    const auto segment = [&b](int m, const QByteArray &body) {
        b += char(0xFF);
        b += char(m);
        b += char((body.size() + 2) >> 8);
        b += char((body.size() + 2) & 0xFF);
        b += body;
    };
    QByteArray table(1 + 64, char(1)); // a quantization table of ones
    table[0] = 0;
    segment(0xDB, table);
    QByteArray sof;
    sof += char(8);
    sof += char(size.height() >> 8);
    sof += char(size.height() & 0xFF);
    sof += char(size.width() >> 8);
    sof += char(size.width() & 0xFF);
    sof += char(components);
    for (int c = 0; c < components; ++c) {
        sof += char(c + 1);
        sof += char(0x11);
        sof += char(0);
    }
    segment(marker, sof);
    QByteArray huffman(1 + 16 + 1, char(0)); // a DC table with one code
    huffman[1] = 1;
    segment(0xC4, huffman);
    huffman[0] = 0x10; // and an AC table with one code
    segment(0xC4, huffman);
    QByteArray sos;
    sos += char(scanComponents);
    for (int c = 0; c < scanComponents; ++c) {
        sos += char(c + 1);
        sos += char(0);
    }
    sos += char(0);
    sos += char(marker == 0xC2 ? 0 : 63);
    sos += char(0);
    segment(0xDA, sos);
    b += QByteArray(400, char(0));
    b += "\xFF\xD9";
    return b;
}

qint64 ioField(const char *field) {
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1: (\\d+)").arg(field),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(io.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// GIF files of frames of one pixel's data on a logical screen of the given
// size, with an optional comment of `commentBytes` before the first frame,
// Graphic Control Extensions whose first block is `gceSize` bytes, and every
// frame at `at` (by default, small offsets that vary).
QByteArray gif(int screenW, int screenH, int frames, int commentBytes = 0,
               QSize frameSize = QSize(1, 1), int gceSize = 4, QPoint at = QPoint(-1, -1)) {
    using namespace gifbytes;
    QByteArray b;
    putHeader(b, screenW, screenH, 0x80);
    b += QByteArray::fromHex("000000"
                             "FFFFFF");
    if (commentBytes > 0) {
        b += QByteArray::fromHex("21FE");
        putBlocks(b, QByteArray(commentBytes, 'c'));
        b += char(0);
    }
    b += kLoopExtension;
    for (int i = 0; i < frames; ++i) {
        putControl(b, 10, gceSize);
        putDescriptor(
            b, QRect(QPoint(at.x() < 0 ? i % 7 : at.x(), at.y() < 0 ? i % 5 : at.y()), frameSize));
        // One pixel of colour 0: clear code, 0, end code in 3-bit codes.
        b += char(2);
        putBlocks(b, QByteArray::fromHex("4401"));
        b += char(0);
    }
    b += char(0x3B);
    return b;
}

QByteArray png(QSize size) {
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A .cur whose one image is `image` (PNG or bitmap bytes), its directory
// stating 256 x 256 (0), the most a directory can state.
QByteArray curWith(const QByteArray &image) {
    using namespace cursorfixtures;
    QByteArray out;
    put16(out, 0);
    put16(out, 2);
    put16(out, 1);
    out += QByteArray::fromHex("00000000");
    put16(out, 0);
    put16(out, 0);
    put32(out, quint32(image.size()));
    put32(out, 22);
    return out + image;
}

// A .cur of several entries, each stating a size in the directory and holding
// its own image bytes, which need not agree with it.
QByteArray curStating(const QList<QPair<int, QByteArray>> &entries) {
    using namespace cursorfixtures;
    QByteArray out, images;
    put16(out, 0);
    put16(out, 2);
    put16(out, quint16(entries.size()));
    for (const auto &[stated, image] : entries) {
        out += char(stated);
        out += char(stated);
        out += QByteArray::fromHex("0000");
        put16(out, 0);
        put16(out, 0);
        put32(out, quint32(image.size()));
        put32(out, quint32(6 + 16 * entries.size() + images.size()));
        images += image;
    }
    return out + images;
}

// The bitmap header of an icon image claiming width x height, with no pixels.
QByteArray bitmapHeader(int width, int height) {
    using namespace cursorfixtures;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(2 * height));
    put16(out, 1);
    put16(out, 32);
    out += QByteArray(24, '\0');
    return out;
}

QByteArray aniOf(int frames, const QByteArray &cur) {
    cursorfixtures::Ani a;
    for (int i = 0; i < frames; ++i)
        a.icons << cur;
    return cursorfixtures::ani(a);
}

} // namespace

class TestMediaBounds : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_startDir;
    RecordedMessages m_sink;
    QList<messagebox::Message> &m_messages = m_sink.list;

    static void write(const QString &name, const QByteArray &bytes) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

  private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName("Velwyn");
        QVERIFY(m_dir.isValid());
        m_startDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QVERIFY2(statusKb("VmHWM") > 0, "the process's peak memory cannot be read");
    }
    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    // Each file is cut, refused or decoded within bounds; what the user sees is
    // the loader's own message or the frames.
    void gifLoadStaysBounded_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("frames");      // elements after the load
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<QSize>("lastFrame"); // picture size of the last element

        const QString tooLarge = QStringLiteral("Error No. 5 when reading file");
        // Once, each of 400 pieces carried its own copy of a 1 MiB head.
        QTest::newRow("1 MiB comment before 400 frames")
            << gif(16, 16, 400, 1024 * 1024) << 1 << tooLarge << QSize();
        // Once, 200 frames were each decoded onto a 5792 x 5792 canvas.
        QTest::newRow("200 frames on a 5792 x 5792 screen")
            << gif(5792, 5792, 200) << 1 << tooLarge << QSize();
        QTest::newRow("frame of 60000 x 60000 pixels")
            << gif(16, 16, 2, 0, QSize(60000, 60000)) << 1 << tooLarge << QSize();
        QTest::newRow("1025 frames") << gif(16, 16, 1025) << 1 << tooLarge << QSize();
        // Once, a control extension longer than 4 bytes hid each frame's size
        // from the count and Qt's reader decoded it in full (146 MB a frame).
        QTest::newRow("ten 5792 x 5792 frames behind 14-byte control extensions")
            << gif(16, 16, 10, 0, QSize(5792, 5792), 14) << 1 << tooLarge << QSize();
        QTest::newRow("17 frames of 1024 x 1024 behind 14-byte control extensions")
            << gif(1024, 1024, 17, 0, QSize(1024, 1024), 14) << 1 << tooLarge << QSize();
        // Once, frame 1 counted 1,600 pixels and was decoded on 5792 x 5792.
        QTest::newRow("0 x 0 screen, 40 x 40 frame at (5752, 5752)")
            << gif(0, 0, 1, 0, QSize(40, 40), 4, QPoint(5752, 5752)) << 1 << tooLarge << QSize();
        QTest::newRow("0 x 0 screen, 40 x 40 frame at (100, 100)")
            << gif(0, 0, 1, 0, QSize(40, 40), 4, QPoint(100, 100)) << 1 << QString()
            << QSize(140, 140);
        QTest::newRow("14-byte control extensions, 40 x 40 frames")
            << gif(40, 40, 3, 0, QSize(40, 40), 14) << 3 << QString() << QSize(40, 40);
        // Within the limits: frames 2 on are decoded onto their own pixel.
        QTest::newRow("200 frames on a 2048 x 2048 screen")
            << gif(2048, 2048, 200) << 200 << QString() << QSize(1, 1);
        QTest::newRow("head of 60 KiB before 1000 frames")
            << gif(16, 16, 1000, 60 * 1024) << 1000 << QString() << QSize(1, 1);
    }
    void gifLoadStaysBounded() {
        QFETCH(QByteArray, file);
        QFETCH(int, frames);
        QFETCH(QString, message);
        QFETCH(QSize, lastFrame);
        write("Title1.gif", file);
        m_messages.clear();

        QWidget window;
        auto *box = new QWidget(&window);
        box->setGeometry(8, 8, 193, 145);
        ImageArray array(box, 120, 120, 2565, 1980);
        bool loaded = false;
        QElapsedTimer clock;
        clock.start();
        const qint64 growth =
            peakGrowthKb([&] { loaded = modAniGif::LoadGifFrames("Title1.gif", array, m_sink); });
        QVERIFY2(clock.elapsed() < kHangGuardMs, "the load stalled");
        QVERIFY2(growth < kMaxGrowthKb, qPrintable(QString("peak grew by %1 kB").arg(growth)));

        QCOMPARE(loaded, message.isEmpty());
        QCOMPARE(m_messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_messages.first().text, message);
        QCOMPARE(array.count(), frames);
        if (lastFrame.isValid())
            QCOMPARE(array.picture(frames - 1).size(), lastFrame);
    }

    // A card picture of the user's deck is decoded to the card box, so that a
    // large photo costs the box rather than the photo. Once, a baseline photo
    // was over Qt's allocation limit when decoded in full, and never shown. A
    // progressive JPEG (or one with a scan per component) is decoded from all
    // its coefficients whatever size it is decoded to: once, 525 bytes stating
    // 20000 x 20000 took 2.3 GB; a picture whose header states more than the
    // decode budget is not decoded, and says so.
    void deckPhotoCostsTheBox_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("shown"); // empty: too large, not decoded
        QTest::newRow("baseline photo of 8000 x 6000")
            << photo(QSize(8000, 6000), false) << QSize(185, 138);
        QTest::newRow("progressive photo of 3000 x 2000")
            << photo(QSize(3000, 2000), true) << QSize(185, 123);
        QTest::newRow("progressive photo of 6000 x 6000")
            << photo(QSize(6000, 6000), true) << QSize();
        QTest::newRow("progressive header of 20000 x 20000")
            << jpegHeader(0xC2, QSize(20000, 20000), 3, 3) << QSize();
        QTest::newRow("baseline header of 20000 x 20000, a scan per component")
            << jpegHeader(0xC0, QSize(20000, 20000), 3, 1) << QSize();
    }
    void deckPhotoCostsTheBox() {
        QFETCH(QByteArray, file);
        QFETCH(QSize, shown);
        QTemporaryDir deck;
        {
            QFile out(deck.filePath("Card9.jpg"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(file), file.size());
        }
        CardPictures pictures(cardNames());
        pictures.useDeck(deck.path());
        QSignalSpy read(&pictures, &CardPictures::pictureRead);
        CardPictures::Picture picture;
        QElapsedTimer clock;
        clock.start();
        const qint64 growth = peakGrowthKb([&] {
            QCOMPARE(pictures.ownPicture(9, QSize(185, 289)).state, CardPictures::State::Pending);
            QVERIFY(read.wait(kHangGuardMs));
            picture = pictures.ownPicture(9, QSize(185, 289));
        });
        QVERIFY2(clock.elapsed() < kHangGuardMs, "the read stalled");
        // A baseline photo in full is 192 MB; the box and the reduced decode a
        // few. The progressive photo read holds its 12 MB of coefficients.
        QVERIFY2(growth < kMaxPictureGrowthKb,
                 qPrintable(QString("peak grew by %1 kB").arg(growth)));
        if (shown.isEmpty()) {
            QCOMPARE(picture.state, CardPictures::State::Failed);
            QCOMPARE(pictures.problems().size(), 1);
            QVERIFY2(pictures.problems().first().contains("is too large to read"),
                     qPrintable(pictures.problems().first()));
        } else {
            QCOMPARE(picture.state, CardPictures::State::Ready);
            QCOMPARE(picture.image.size(), shown);
            QVERIFY(pictures.problems().isEmpty());
        }
    }

    // Quit with a deck's photos waiting to be read: the reads that have not
    // begun are dropped and the running one is cut short, so no more than one
    // photo's bytes are read and no picture is announced afterwards. Once,
    // every queued photo was read first (40 s for ten tiles).
    void stopDropsQueuedReads() {
        QTemporaryDir deck;
        const QByteArray file = photo(QSize(3000, 2000), true, true);
        for (int card = 1; card <= 10; ++card) {
            QFile out(deck.filePath(QStringLiteral("Card%1.jpg").arg(card)));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(file), file.size());
        }
        CardPictures pictures(cardNames());
        pictures.useDeck(deck.path());
        QSignalSpy read(&pictures, &CardPictures::pictureRead);
        const qint64 before = ioField("rchar");
        for (int card = 1; card <= 10; ++card)
            QCOMPARE(pictures.ownPicture(card, QSize(185, 289)).state,
                     CardPictures::State::Pending);
        pictures.stopReading();
        const qint64 readBytes = ioField("rchar") - before;
        QVERIFY(!pictures.reading());
        QCoreApplication::processEvents();
        QCOMPARE(read.count(), 0);
        QVERIFY2(
            readBytes < 2 * file.size(),
            qPrintable(QString("%1 bytes read of photos of %2").arg(readBytes).arg(file.size())));
        QCOMPARE(pictures.ownPicture(2, QSize(185, 289)).state, CardPictures::State::Failed);
    }

    // Cursor frames are measured before they are decoded: anything larger than
    // 256 x 256 is unreadable, and so are frames too large together.
    void cursorReadStaysBounded_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("readable");

        // Once, 110 KB decoded to 5000 x 5000 (241 MB).
        QTest::newRow("PNG frame of 5000 x 5000") << curWith(png({5000, 5000})) << false;
        QTest::newRow("PNG frame of 257 x 1") << curWith(png({257, 1})) << false;
        QTest::newRow("bitmap header of 5000 x 5000") << curWith(bitmapHeader(5000, 5000)) << false;
        QTest::newRow("bitmap header of -5000 x -5000")
            << curWith(bitmapHeader(-5000, -5000)) << false;
        // Once, sixty 2000 x 2000 frames took 2 GB.
        QTest::newRow("sixty PNG frames of 2000 x 2000")
            << aniOf(60, curWith(png({2000, 2000}))) << false;
        QTest::newRow("100 frames of 256 x 256 together")
            << aniOf(100, curWith(png({256, 256}))) << false;
        // Once, the sizes for scaled screens were decoded for every frame and
        // measured only after: 1024 frames whose 48 and 64 px entries hold
        // 256 x 256 took 508 MB. The frames then keep their standard size.
        QTest::newRow("1024 frames of 32 px with 256 px in their 48 and 64 px entries")
            << aniOf(1024, curStating(
                               {{32, png({32, 32})}, {48, png({256, 256})}, {64, png({256, 256})}}))
            << true;
        QTest::newRow("PNG frame of 256 x 256") << curWith(png({256, 256})) << true;
        QTest::newRow("ten frames of 256 x 256") << aniOf(10, curWith(png({256, 256}))) << true;
    }
    void cursorReadStaysBounded() {
        QFETCH(QByteArray, file);
        QFETCH(bool, readable);
        std::optional<CursorFile> cursor;
        QElapsedTimer clock;
        clock.start();
        const qint64 growth = peakGrowthKb([&] { cursor = CursorFile::read(file); });
        QVERIFY2(clock.elapsed() < kHangGuardMs, "the read stalled");
        QVERIFY2(growth < kMaxGrowthKb, qPrintable(QString("peak grew by %1 kB").arg(growth)));
        QCOMPARE(cursor.has_value(), readable);
    }

    // A FIFO named like a data file, with no writer, would block an open or a
    // read for ever: every reader refuses it as a file it cannot read.
    void fifoNamedLikeADataFileIsUnreadable() {
        for (const char *name : {"Title1.gif", "Blue.ani", "Card1.BMP", "Luna1.xm"}) {
            QFile::remove(name);
            QCOMPARE(::mkfifo(name, 0600), 0);
        }
        m_messages.clear();

        QWidget window;
        ImageArray array(&window, 0, 0, 2565, 1980);
        QVERIFY(!modAniGif::LoadGifFrames("Title1.gif", array, m_sink));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("Error No. 1 when reading file"));

        ProgramCursor cursor;
        CursorThemes themes(cursor);
        themes.SetBlueCursor();
        QVERIFY(!cursor.cursor());

        PictureBox box;
        box.resize(185, 289);
        QVERIFY(!box.loadPicture("Card1.BMP"));

        CaptureAudioOutput sink;
        OpenMptModPlug plug(sink);
        const std::int32_t player = plug.ModPlug_CreateEx("loop|True");
        QCOMPARE(plug.ModPlug_Load(player, "Luna1.xm"), std::int16_t(0));
        plug.ModPlug_Destroy(player);

        for (const char *name : {"Title1.gif", "Blue.ani", "Card1.BMP", "Luna1.xm"})
            QVERIFY(QFile::remove(name));
    }
};

QTEST_MAIN(TestMediaBounds)
#include "test_media_bounds.moc"
