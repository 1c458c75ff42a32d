// Time and memory stay bounded for hostile animation and cursor files: each
// case writes a crafted file, reads it the way the program does, and checks
// the outcome, the growth of the process's peak memory and a generous guard
// against a stall.
#include "captureaudiooutput.h"
#include "cursorfixtures.h"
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

// GIF files of frames of one pixel's data on a logical screen of the given
// size, with an optional comment of `commentBytes` before the first frame,
// Graphic Control Extensions whose first block is `gceSize` bytes, and every
// frame at `at` (by default, small offsets that vary).
void putWord(QByteArray &b, int v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

QByteArray gif(int screenW, int screenH, int frames, int commentBytes = 0,
               QSize frameSize = QSize(1, 1), int gceSize = 4, QPoint at = QPoint(-1, -1)) {
    QByteArray b("GIF89a");
    putWord(b, screenW);
    putWord(b, screenH);
    b += QByteArray::fromHex("800000"
                             "000000"
                             "FFFFFF");
    if (commentBytes > 0) {
        b += QByteArray::fromHex("21FE");
        for (int left = commentBytes; left > 0; left -= 255) {
            const int n = qMin(left, 255);
            b += char(n);
            b += QByteArray(n, 'c');
        }
        b += char(0);
    }
    b += QByteArray::fromHex("21FF0B4E45545343415045322E300301000000");
    for (int i = 0; i < frames; ++i) {
        b += QByteArray::fromHex("21F9");
        b += char(gceSize);
        b += char(0);
        putWord(b, 10);
        b += QByteArray(gceSize - 3, '\0');
        b += QByteArray::fromHex("00"
                                 "2C");
        putWord(b, at.x() < 0 ? i % 7 : at.x());
        putWord(b, at.y() < 0 ? i % 5 : at.y());
        putWord(b, frameSize.width());
        putWord(b, frameSize.height());
        // One pixel of colour 0: clear code, 0, end code in 3-bit codes.
        b += QByteArray::fromHex("00"
                                 "02"
                                 "024401"
                                 "00");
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
    // large photo costs the box rather than the photo. Once, this one was over
    // Qt's allocation limit when decoded in full, and never shown.
    void deckPhotoCostsTheBox() {
        QTemporaryDir deck;
        {
            QImage photo(8000, 6000, QImage::Format_Grayscale8);
            photo.fill(128);
            QVERIFY(photo.save(deck.filePath("Card9.jpg"), "JPEG"));
        }
        QStringList builtIn;
        for (int card = 1; card <= 78; ++card)
            builtIn << QStringLiteral("Card%1.BMP").arg(card);
        CardPictures pictures(builtIn);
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
        // The photo in full is 192 MB; the box and the reduced decode a few.
        QVERIFY2(growth < kMaxPictureGrowthKb,
                 qPrintable(QString("peak grew by %1 kB").arg(growth)));
        QCOMPARE(picture.state, CardPictures::State::Ready);
        QCOMPARE(picture.image.size(), QSize(185, 138));
        QVERIFY(pictures.problems().isEmpty());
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
