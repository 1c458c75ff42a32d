/*
 * Tests that CursorFile reads static and animated cursor bytes built by the fixtures, and that it
 * rejects damaged ones. Each case builds a file, calls CursorFile::read or readCur, and checks the
 * frames (image, hot spot and kept sizes) and the steps (frame index and jiffies). Whenever the
 * input is truncated or its headers contradict the data, read must return no value and fill in its
 * error string.
 */
#include "cursorfixtures.h"
#include "platform/cursorfile.h"

#include <QtTest>

using namespace cursorfixtures;

namespace {

// Overwrites four bytes in place with v in little-endian order; the caller must keep at + 4 within
// data.
void patch32(QByteArray &data, qsizetype at, quint32 v) {
    qToLittleEndian(v, data.data() + at);
}

// Returns the offset of the first match of the four-byte id anywhere in data, not only at a chunk
// boundary, or -1 when it is absent.
qsizetype chunkAt(const QByteArray &data, const char *id) {
    return data.indexOf(QByteArray(id, 4));
}

// Three one-image frames (red, green, blue), each with its own hot spot; the sequence shows frame
// 0 twice, so the four steps outnumber the frames.
QByteArray threeFrameAni() {
    Ani a;
    a.icons = {cur(picture(Qt::red), {1, 2}), cur(picture(Qt::green), {3, 4}),
               cur(picture(Qt::blue), {5, 6})};
    a.rates = {6, 12, 3, 60};
    a.seq = {2, 0, 1, 0};
    return ani(a);
}

} // namespace

class TestPlatformCursor : public QObject {
    Q_OBJECT
  private slots:
    void staticCursorImageAndHotSpot_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QPoint>("hotSpot");
        QImage img = picture(Qt::red);
        // A transparent corner lets the test check that alpha survives the read.
        img.setPixelColor(31, 31, Qt::transparent);
        QTest::newRow("cur") << cur(img, {5, 9}) << QPoint(5, 9);
        // The row passing 1 as the third argument, named ico, gives no hot spot and expects the
        // image centre, (16, 16) of 32 px.
        QTest::newRow("ico: centre") << cur(img, {}, 1) << QPoint(16, 16);
        // A hot spot at x 40 lies outside the 32-px image, so it is expected at x 31, the last
        // column.
        QTest::newRow("hot spot outside: clamped") << cur(img, {40, 3}) << QPoint(31, 3);
    }
    void staticCursorImageAndHotSpot() {
        QFETCH(QByteArray, bytes);
        QFETCH(QPoint, hotSpot);
        QString error;
        const std::optional<CursorFile> c = CursorFile::read(bytes, &error);
        QVERIFY2(c, qPrintable(error));
        QCOMPARE(c->frames.size(), 1);
        QCOMPARE(c->steps.size(), 1);
        QVERIFY(!c->isAnimated());
        const QImage &img = c->frames[0].image;
        QCOMPARE(img.size(), QSize(32, 32));
        QCOMPARE(img.pixelColor(0, 0), QColor(Qt::white)); // top row stays on top
        QCOMPARE(img.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(qAlpha(img.pixel(31, 31)), 0);
        QCOMPARE(c->frames[0].hotSpot, hotSpot);
    }

    void picksTheImageNearestStandardSize() {
        const QByteArray small = dib(picture(Qt::green, 16));
        const QByteArray large = dib(picture(Qt::blue, 32));
        QByteArray file;
        // Header: reserved 0, type 2, and two images in the directory.
        put16(file, 0);
        put16(file, 2);
        put16(file, 2);
        // 38: the six-byte header plus two 16-byte directory entries, so the first image follows
        // the directory directly.
        const quint32 firstImage = 6 + 2 * 16;
        // Directory entry for the 16-px image, whose two 16-bit fields here hold the hot spot (1,
        // 1).
        file += QByteArray("\x10\x10\0\0", 4);
        put16(file, 1);
        put16(file, 1);
        put32(file, small.size());
        put32(file, firstImage);
        // Directory entry for the 32-px image, hot spot (7, 8), stored right after the small
        // image.
        file += QByteArray("\x20\x20\0\0", 4);
        put16(file, 7);
        put16(file, 8);
        put32(file, large.size());
        put32(file, firstImage + small.size());
        file += small + large;
        const std::optional<CursorFile> c = CursorFile::readCur(file);
        QVERIFY(c);
        // Blue and hot spot (7, 8) show that the 32-px image was taken over the 16-px one,
        // together with its own hot spot.
        QCOMPARE(c->frames[0].image.pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(c->frames[0].hotSpot, QPoint(7, 8));
    }

    // Each frame keeps the stored images nearest 32, 48 and 64 px; a window
    // takes the one nearest the width it asks for, with that image's hot spot.
    void keepsTheSizesOfEachScale_data() {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("shown");
        const QList<int> three{32, 48, 64};
        QTest::newRow("100 %") << three << three << 32 << 32;
        // 40 lies 8 from both 32 and 48; the expected 48 shows that a tie goes to the larger size.
        QTest::newRow("125 %, between two") << three << three << 40 << 48;
        QTest::newRow("150 %") << three << three << 48 << 48;
        QTest::newRow("200 %") << three << three << 64 << 64;
        QTest::newRow("300 %, the largest kept") << three << three << 96 << 64;
        QTest::newRow("a user's file of one size") << QList<int>{32} << QList<int>{32} << 64 << 32;
        // The 128 and 16 px images are dropped, and the kept widths come out ascending whatever
        // their stored order.
        QTest::newRow("sizes beside the kept ones")
            << QList<int>{128, 16, 64, 32, 48} << three << 128 << 64;
        // With no image at or below 32, kept is still ascending, and asking for 32 gets 48.
        QTest::newRow("only larger sizes") << QList<int>{64, 48} << QList<int>{48, 64} << 32 << 48;
    }
    void keepsTheSizesOfEachScale() {
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, kept);
        QFETCH(int, asked);
        QFETCH(int, shown);
        // Each size in its own colour, its hot spot at a tenth of it.
        const auto colour = [](int size) { return QColor::fromHsv(size % 360, 255, 255); };
        QList<QPair<QImage, QPoint>> images;
        for (int size : stored)
            images.append({picture(colour(size), size), QPoint(size / 10, size / 10)});
        for (const QByteArray &file :
             {curSizes(images), ani({{curSizes(images), curSizes(images)}})}) {
            QString error;
            const std::optional<CursorFile> c = CursorFile::read(file, &error);
            QVERIFY2(c, qPrintable(error));
            for (const CursorFrame &frame : c->frames) {
                QList<int> widths;
                for (const CursorImage &image : frame.sizes)
                    widths << image.image.width();
                QCOMPARE(widths, kept);
                const CursorImage picked = frame.nearest(asked);
                QCOMPARE(picked.image.size(), QSize(shown, shown));
                QCOMPARE(picked.image.pixel(5, 5), colour(shown).rgb());
                QCOMPARE(picked.hotSpot, QPoint(shown / 10, shown / 10));
            }
        }
    }

    void animatedWithRateAndSequence() {
        QString error;
        const std::optional<CursorFile> c = CursorFile::read(threeFrameAni(), &error);
        QVERIFY2(c, qPrintable(error));
        QVERIFY(c->isAnimated());
        QCOMPARE(c->frames.size(), 3);
        const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
        const QList<QPoint> hotSpots = {{1, 2}, {3, 4}, {5, 6}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(c->frames[i].image.pixelColor(8, 8), colours[i]);
            QCOMPARE(c->frames[i].hotSpot, hotSpots[i]);
        }
        QList<int> frames;
        QList<quint32> jiffies;
        for (const CursorStep &s : c->steps) {
            frames << s.frame;
            jiffies << s.jiffies;
        }
        // Steps keep the sequence's order, repeats included, rather than the frame order.
        QCOMPARE(frames, QList<int>({2, 0, 1, 0}));
        QCOMPARE(jiffies, QList<quint32>({6, 12, 3, 60}));
    }

    void animatedWithoutRateAndSequence() {
        Ani a;
        a.icons = {cur(picture(Qt::red), {0, 0}), cur(picture(Qt::green), {0, 0}, 1)};
        // With neither rate nor sequence, each frame is expected once, in file order, with this
        // display rate for every step.
        a.displayRate = 5;
        const std::optional<CursorFile> c = CursorFile::read(ani(a));
        QVERIFY(c);
        QCOMPARE(c->steps.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(c->steps[i].frame, i);
            QCOMPARE(c->steps[i].jiffies, 5u);
        }
        QCOMPARE(c->frames[1].image.pixelColor(8, 8), QColor(Qt::green));
        // The second icon, built with 1, is read as an icon frame.
        QCOMPARE(c->frames[1].hotSpot, QPoint(16, 16)); // an icon frame turns about its centre
    }

    void stepDurationsInMilliseconds() {
        const QList<QPair<quint32, int>> cases = {
            {0, 17}, {1, 17}, {6, 100}, {60, 1000}, {0xFFFFFFFFu, INT_MAX}};
        for (const auto &[jiffies, ms] : cases)
            QCOMPARE((CursorStep{0, jiffies}.durationMs()), ms);
    }

    void everyTruncationYieldsNoCursor() {
        const QList<QByteArray> files = {cur(picture(Qt::red), {1, 1}), threeFrameAni()};
        for (const QByteArray &file : files) {
            QVERIFY(CursorFile::read(file));
            // Every prefix from zero bytes up to one byte short must fail and say why.
            for (qsizetype n = 0; n < file.size(); ++n) {
                const QByteArray prefix = file.left(n); // own buffer, so overreads show
                QString error;
                QVERIFY2(!CursorFile::read(prefix, &error), qPrintable(QString::number(n)));
                QVERIFY(!error.isEmpty());
            }
        }
    }

    void lyingHeadersYieldNoCursor_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = cur(picture(Qt::red), {1, 1});
        auto cur32 = [&](qsizetype at, quint32 v) {
            QByteArray b = good;
            patch32(b, at, v);
            return b;
        };
        auto cur16 = [&](qsizetype at, quint16 v) {
            QByteArray b = good;
            qToLittleEndian(v, b.data() + at);
            return b;
        };
        // Offsets in the header: 0 reserved, 2 type, 4 image count; 14 and 18 are the size and
        // offset of the first directory entry (6 + 8 and 6 + 12).
        QTest::newRow("cur: reserved field set") << cur16(0, 1);
        QTest::newRow("cur: unknown type") << cur16(2, 3);
        QTest::newRow("cur: no images") << cur16(4, 0);
        QTest::newRow("cur: directory past the end") << cur16(4, 0xFFFF);
        QTest::newRow("cur: image size past the end") << cur32(14, 0xFFFFFFF0u);
        QTest::newRow("cur: image offset past the end") << cur32(18, 0x7FFFFFFFu);
        // A size and offset of all ones, whose sum overflows 32 bits.
        QTest::newRow("cur: offset and size wrap around")
            << cur32(14, 0xFFFFFFFFu).replace(18, 4, "\xff\xff\xff\xff");
        // The first image starts at 22 (6 + 16); its bit count lies 14 bytes into the bitmap
        // header.
        QTest::newRow("cur: bitmap bit count 7") << cur16(22 + 14, 7);
        // 22 + 4 is the bitmap header's width field.
        QByteArray wide = cur32(22 + 4, 100000);
        wide[6] = 0; // the directory defers to the bitmap's width
        QTest::newRow("cur: bitmap 100000 wide") << wide;
        QTest::newRow("empty") << QByteArray();

        const QByteArray goodAni = threeFrameAni();
        QByteArray b = goodAni;
        b.replace(8, 4, "ACOX");
        QTest::newRow("ani: not ACON") << b;
        b = goodAni;
        // The RIFF size counts from byte 8, so size - 6 claims two bytes more than follow.
        patch32(b, 4, goodAni.size() - 6);
        QTest::newRow("ani: RIFF size past the end") << b;
        b = goodAni;
        patch32(b, chunkAt(b, "anih") + 4, 0xFFFFFFFFu);
        QTest::newRow("ani: chunk size past the end") << b;
        b = goodAni;
        b.replace(chunkAt(b, "anih"), 4, "xnih");
        QTest::newRow("ani: no header") << b;
        b = goodAni;
        // The icon chunk claims 0x10000 bytes, more than its enclosing list holds.
        patch32(b, chunkAt(b, "icon") + 4, 0x10000);
        QTest::newRow("ani: frame past the end of its list") << b;
        b = goodAni;
        b.replace(chunkAt(b, "fram"), 4, "frax");
        QTest::newRow("ani: no frame list") << b;
        b = goodAni;
        // Byte 2 of the embedded cursor (8 bytes past the icon chunk's id) is its type field, set
        // to an unknown value.
        b.replace(chunkAt(b, "icon") + 8 + 2, 2, "\x05\x00");
        QTest::newRow("ani: broken frame") << b;
        QTest::newRow("ani: short header")
            << chunk("RIFF", QByteArray("ACON") + chunk("anih", words({36, 1, 1, 0, 0})) +
                                 chunk("LIST", QByteArray("fram") + chunk("icon", good)));

        Ani a;
        a.icons = {good, good};
        a.frameCount = 3;
        // The header promises three frames while only two icons follow.
        QTest::newRow("ani: more frames than icons") << ani(a);
        a.frameCount = 0;
        a.icons = {};
        QTest::newRow("ani: no frames") << ani(a);
        a = Ani();
        a.icons = {good, good};
        a.seq = {0, 2};
        QTest::newRow("ani: sequence names a missing frame") << ani(a);
        a.seq = {0, 1};
        // The header's five steps exceed the two sequence entries.
        a.stepCount = 5;
        QTest::newRow("ani: sequence shorter than the steps") << ani(a);
        a.stepCount = 0;
        a.rates = {4};
        // One rate for two steps.
        QTest::newRow("ani: rates shorter than the steps") << ani(a);
    }
    void lyingHeadersYieldNoCursor() {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(!CursorFile::read(bytes, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlatformCursor)
#include "test_platform_cursor.moc"
