// The loader's own GIF decoder against Qt's reader: wherever the decoder gives
// a picture it must be the reader's, word for word, and it must give one for
// every frame of the program's animations and for the ordinary cases below.
#include "media/gifcutter.h"
#include "media/gifdecoder.h"

#include "gifbytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Copies the bytes because QBuffer needs a non-const QByteArray, then reads through QImageReader
// with the "gif" format forced; a failed read gives a null QImage.
QImage qtRead(const QByteArray &gif) {
    QByteArray bytes = gif;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "gif");
    return reader.read();
}

// Same size, format and 32-bit words in every row.
QString difference(const QImage &ours, const QImage &qt) {
    // Gives an empty string when the images match, otherwise a message naming the first
    // difference; a size or format mismatch is reported before any pixel is looked at.
    if (ours.size() != qt.size() || ours.format() != qt.format())
        return QStringLiteral("size/format %1x%2 %3 vs %4x%5 %6")
            .arg(ours.width())
            .arg(ours.height())
            .arg(int(ours.format()))
            .arg(qt.width())
            .arg(qt.height())
            .arg(int(qt.format()));
    for (int y = 0; y < ours.height(); ++y) {
        // Rows are compared word by word as QRgb up to the width, so alpha must match exactly as
        // well as colour, and any padding past the width is ignored.
        const auto *a = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(qt.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x)
            if (a[x] != b[x])
                return QStringLiteral("pixel (%1, %2): %3 vs %4")
                    .arg(x)
                    .arg(y)
                    .arg(a[x], 8, 16, QLatin1Char('0'))
                    .arg(b[x], 8, 16, QLatin1Char('0'));
    }
    // An empty result is what callers test with isEmpty() to mean agreement.
    return {};
}

// Checks one GIF both ways; returns whether the decoder gave a picture.
bool agrees(const QByteArray &gif, QString *why) {
    // A declined GIF returns false before the reader is consulted and leaves *why unwritten, so a
    // caller's empty string still passes its isEmpty() check.
    const std::optional<QImage> ours = decodeGifImage(gif);
    if (!ours)
        return false;
    const QImage qt = qtRead(gif);
    if (qt.isNull())
        *why = QStringLiteral("the reader fails where the decoder gives a picture");
    else
        *why = difference(*ours, qt);
    return true;
}

// Gives a fixed colour for each index, so tables are reproducible; for example, index 1 gives (48,
// 98, 253).
QRgb paletteColour(int i) {
    return qRgb((i * 37 + 11) & 0xFF, (i * 91 + 7) & 0xFF, (i * 53 + 200) & 0xFF);
}

// Writes count RGB triples with no padding; shift offsets the indices so a table built with
// another shift gets other colours.
void putTable(QByteArray &b, int count, int shift) {
    for (int i = 0; i < count; ++i) {
        const QRgb c = paletteColour(i + shift);
        b += char(qRed(c));
        b += char(qGreen(c));
        b += char(qBlue(c));
    }
}

using gifbytes::CodeWriter;

// A plain LZW encoder; with `clearWhenFull` false it keeps using the full table.
QByteArray lzwEncode(const QByteArray &pixels, int minSize, bool clearWhenFull = true) {
    // The clear() here stands for the clear code, as lzwCodes maps code 1 << minSize to it, so the
    // stream starts with a clear.
    CodeWriter w(minSize);
    w.clear();
    // Keys are (prefix code << 8) | pixel; prefixes stay below 4096, so a key fits in 20 bits.
    QHash<quint32, int> table;
    // The clear and end codes take the two values after the colours, so with minSize 2 the first
    // new code is 6.
    int next = (1 << minSize) + 2;
    int current = -1;
    for (char ch : pixels) {
        const int c = uchar(ch);
        if (current < 0) {
            current = c;
            continue;
        }
        const quint32 key = (quint32(current) << 8) | quint32(c);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            current = *found;
            continue;
        }
        // No entry extends the current string, so its code is written and the new string gets the
        // next free code.
        w.code(current);
        if (next < 4096) {
            table.insert(key, next++);
        } else if (clearWhenFull) {
            w.clear();
            table.clear();
            next = (1 << minSize) + 2;
        }
        current = c;
    }
    // Flushes the last string; with no pixels only the clear code and whatever end() writes are
    // emitted.
    if (current >= 0)
        w.code(current);
    w.end();
    return w.bytes();
}

// Writes the given codes as they stand with no end() call, so an end code appears only when the
// list holds it, as 5 does for code size 2.
QByteArray lzwCodes(const QList<int> &codes, int minSize) {
    CodeWriter w(minSize);
    for (int c : codes) {
        if (c == (1 << minSize))
            w.clear();
        else
            w.code(c);
    }
    return w.bytes();
}

// Describes one single-frame GIF for build(); by default a 16x12 screen, a 4-colour global table
// and one frame covering the screen.
struct GifSpec {
    int screenW = 16, screenH = 12;
    int globalColours = 4; // 0: no global table
    int background = 1;
    int transparent = -1; // -1: none
    // The frame's position and size in screen coordinates, as written to the image descriptor; it
    // may lie partly or wholly outside the screen.
    QRect frame{0, 0, 16, 12};
    bool interlaced = false;
    int localColours = 0;
    int minSize = 2;
    QByteArray lzw;         // empty: the pixels below, encoded
    QByteArray pixels;      // empty: a pattern over the frame
    int pixelColours = 4;   // pattern values are taken modulo this
    int blockSize = 255;    // of the data sub-blocks
    bool terminator = true; // the zero-length block after the data
    QByteArray before;      // extensions before the Graphic Control Extension
    int controlSize = 4;    // its block size
};

// Mixes slow runs (i / 3, i / 17) with a quadratic term; for i = 4 and 4 colours it gives (1 + 0 +
// 1) % 4 = 2. The qint64 keeps i * i from overflowing for wide frames, such as 60000 pixels, where
// i * i reaches about 3.6e9.
QByteArray pattern(int count, int colours) {
    QByteArray p;
    for (int i = 0; i < count; ++i)
        p += char((i / 3 + i / 17 + (qint64(i) * i) % 5) % colours);
    return p;
}

// Writes header, optional global table, extra extensions, control extension, descriptor, optional
// local table, code size and data blocks, in that order.
QByteArray build(const GifSpec &s) {
    using namespace gifbytes;
    QByteArray b;
    int bits = 0;
    // Finds the smallest table of 2 << bits entries that holds the colours: 4 colours give bits 1
    // and 4 entries, 5 colours give bits 2 and 8 entries.
    while (s.globalColours && (2 << bits) < s.globalColours)
        ++bits;
    // In the GIF screen descriptor 0x80 marks a global table and the low three bits give its size;
    // with no table the packed byte is 0.
    putHeader(b, s.screenW, s.screenH, s.globalColours ? 0x80 | bits : 0, s.background);
    if (s.globalColours)
        putTable(b, 2 << bits, 0);
    b += s.before;
    putControl(b, 10, s.controlSize, s.transparent);
    int localBits = 0;
    while (s.localColours && (2 << localBits) < s.localColours)
        ++localBits;
    // 0x80 marks a local table and 0x40 interlacing, as the GIF image descriptor defines.
    putDescriptor(b, s.frame, (s.localColours ? 0x80 | localBits : 0) | (s.interlaced ? 0x40 : 0));
    // A shift of 100 makes the local colours differ from the global ones, so a wrong choice of
    // table shows in the pixels.
    if (s.localColours)
        putTable(b, 2 << localBits, 100);
    b += char(s.minSize);
    // An explicit stream wins; else the given pixels are encoded; else a pattern as large as the
    // frame's area is used.
    putBlocks(b,
              !s.lzw.isEmpty()
                  ? s.lzw
                  : lzwEncode(s.pixels.isEmpty()
                                  ? pattern(s.frame.width() * s.frame.height(), s.pixelColours)
                                  : s.pixels,
                              s.minSize),
              s.blockSize);
    // The built file ends with this byte, so the "no terminator" row drops just it by taking all
    // but the last byte.
    if (s.terminator)
        b += char(0);
    return b;
}

} // namespace

class TestMediaGifDecoder : public QObject {
    Q_OBJECT

  private slots:
    // Every frame of the program's animations, cut and placed as the loader does.
    void decodesEveryDataFrameAsQt() {
        // The directory comes from the environment; without it the test is skipped, not failed.
        const QString data = qEnvironmentVariable("VELWYN_DATA_DIR");
        if (data.isEmpty())
            QSKIP("VELWYN_DATA_DIR not set");
        QStringList files = QDir(data).entryList({"*.gif"}, QDir::Files);
        // Requiring these four files makes a wrong directory fail instead of passing with few or
        // no frames checked.
        for (const char *name : {"Title1.gif", "Title2.gif", "Candle7.gif", "Candle8.gif"})
            QVERIFY2(files.contains(name), name);
        for (const QString &name : files) {
            QFile f(QDir(data).filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray file = f.readAll();
            const GifCut cut = cutGifFrames(file);
            QVERIFY(!cut.frames.isEmpty());
            for (int n = 0; n < cut.frames.size(); ++n) {
                const QByteArray gif = placedGifFrame(file, cut, n);
                QString why;
                const QString where = name + " frame " + QString::number(n + 1);
                // Declining and disagreeing are reported separately; every data frame must be
                // decoded, not just match when it is.
                QVERIFY2(agrees(gif, &why), qPrintable(where + " declined"));
                QVERIFY2(why.isEmpty(), qPrintable(where + ": " + why));
            }
        }
    }

    void matchesQtOnCraftedFrames_data() {
        QTest::addColumn<QByteArray>("gif");
        // Rows marked false are ones the decoder must decline; any row it does decode must still
        // match the reader.
        QTest::addColumn<bool>("decoded"); // false: left to the reader

        const GifSpec plain;
        QTest::newRow("full frame") << build(plain) << true;
        // Runs each code size from 2 to 8 with a full table of 1 << size colours, so every pattern
        // value has a colour.
        for (int size = 2; size <= 8; ++size) {
            GifSpec s;
            s.minSize = size;
            s.globalColours = 1 << size;
            s.pixelColours = 1 << size;
            s.frame = QRect(0, 0, 40, 30);
            s.screenW = 40;
            s.screenH = 30;
            QTest::addRow("code size %d", size) << build(s) << true;
            // Random pixels fill the 4096-entry table: once with a clear code
            // when full, once going on with the full table.
            QByteArray noise(200 * 150, 0);
            // Seeding with the code size makes each row's noise repeat from run to run; 30000
            // random indices are enough to fill the 4096-entry table.
            QRandomGenerator random(size);
            for (char &c : noise)
                c = char(random.bounded(1 << size));
            s.frame = QRect(0, 0, 200, 150);
            s.screenW = 200;
            s.screenH = 150;
            s.pixels = noise;
            QTest::addRow("code size %d, full table cleared", size) << build(s) << true;
            // Setting lzw overrides the pixels in build(), so this row keeps the same noise but
            // encodes it without clearing.
            s.lzw = lzwEncode(noise, size, false);
            QTest::addRow("code size %d, full table kept", size) << build(s) << true;
        }
        // A single colour makes each new string one pixel longer than the last, so few codes cover
        // the frame.
        GifSpec wide = plain;
        wide.pixels = QByteArray(16 * 12, 1);
        QTest::newRow("one colour, long strings") << build(wide) << true;
        wide.pixels = QByteArray(16 * 12, 3);
        // A block size of 1 splits the data into one-byte sub-blocks.
        wide.blockSize = 1;
        QTest::newRow("one-byte blocks") << build(wide) << true;

        // Small heights leave some interlace passes empty or holding a single row.
        for (int h : {1, 2, 3, 4, 5, 6, 9, 12}) {
            GifSpec s;
            s.interlaced = true;
            s.frame = QRect(0, 0, 16, h);
            s.screenH = h;
            QTest::addRow("interlaced, %d rows", h) << build(s) << true;
            s.screenH = 12;
            // The same heights again, offset into the screen so rows land at a position other than
            // the origin.
            s.frame = QRect(2, 1, 9, h);
            QTest::addRow("interlaced, %d rows inside the screen", h) << build(s) << true;
        }
        GifSpec inter = plain;
        inter.interlaced = true;
        inter.frame = QRect(0, 0, 16, 24);
        inter.screenH = 24;
        // 80 pixels fill five 16-pixel rows, in interlace order rows 0, 8, 16, 4 and 12, before
        // the data ends.
        inter.lzw = lzwEncode(pattern(16 * 5, 4), 2); // two passes' worth, then ends
        QTest::newRow("interlaced, early end: rows spread") << build(inter) << true;
        inter.transparent = 2;
        QTest::newRow("interlaced, early end, transparent: not spread") << build(inter) << true;
        GifSpec three = plain;
        three.interlaced = true;
        three.frame = QRect(0, 0, 16, 3);
        three.screenH = 3;
        three.pixels = pattern(16 * 5, 4); // rows 0, 2, 2 again, 1, then past the screen
        QTest::newRow("interlaced, 3 rows, more data than the frame") << build(three) << true;
        GifSpec tall = plain;
        tall.interlaced = true;
        // Starting at (3, 4), a 20x20 frame runs past both the right and the bottom edge of the
        // 16x12 screen.
        tall.frame = QRect(3, 4, 20, 20);
        QTest::newRow("interlaced, past the screen's corner") << build(tall) << true;

        GifSpec small = plain;
        small.frame = QRect(3, 2, 5, 4);
        QTest::newRow("smaller frame on the background") << build(small) << true;
        // Index 9 lies past the 4-entry global table.
        small.background = 9;
        QTest::newRow("background index past the table") << build(small) << true;
        small.transparent = 1;
        QTest::newRow("smaller frame, transparent index") << build(small) << true;
        small.globalColours = 0;
        small.transparent = -1;
        QTest::newRow("smaller frame, no colour table") << build(small) << true;
        GifSpec full = plain;
        full.transparent = 0;
        QTest::newRow("full frame, transparent index") << build(full) << true;
        GifSpec outside = plain;
        outside.frame = QRect(10, 8, 12, 9);
        QTest::newRow("frame partly outside the screen") << build(outside) << true;
        // Starting at x 16, the frame lies wholly right of the 16-pixel-wide screen; the next row
        // puts it wholly below.
        outside.frame = QRect(16, 0, 4, 4);
        QTest::newRow("frame right of the screen") << build(outside) << true;
        outside.frame = QRect(0, 12, 4, 4);
        QTest::newRow("frame below the screen") << build(outside) << true;
        GifSpec larger = plain;
        larger.frame = QRect(0, 0, 20, 15);
        QTest::newRow("frame larger than the screen") << build(larger) << true;
        GifSpec zero = plain;
        zero.screenW = 0;
        zero.screenH = 0;
        zero.frame = QRect(2, 3, 6, 5);
        QTest::newRow("screen of size 0") << build(zero) << true;

        GifSpec local = plain;
        local.localColours = 8;
        local.pixelColours = 8;
        QTest::newRow("local colour table") << build(local) << true;
        local.globalColours = 0;
        local.frame = QRect(1, 1, 8, 8);
        QTest::newRow("local table, smaller frame, nothing to fill") << build(local) << true;
        local.transparent = 3;
        // The decoder must decline this case and leave it to the reader.
        QTest::newRow("local table on a transparent canvas") << build(local) << false;
        GifSpec beyond = plain;
        // Code size 3 allows values 0 to 7, but the global table still has only 4 entries.
        beyond.minSize = 3;
        beyond.pixelColours = 8; // indices 4..7 lie past the 4-entry table
        QTest::newRow("indices past the table") << build(beyond) << true;
        beyond.globalColours = 0;
        QTest::newRow("indices without any table") << build(beyond) << true;

        // Explicit code streams, code size 2: clear 4, end 5, first new code 6.
        GifSpec codes = plain;
        codes.frame = QRect(0, 0, 4, 3);
        codes.screenW = 4;
        codes.screenH = 3;
        codes.lzw = lzwCodes({4, 1, 6, 7, 4, 4, 2, 3, 8, 4, 0, 5}, 2);
        QTest::newRow("new codes at once, clear codes") << build(codes) << true;
        codes.lzw = lzwCodes({4, 1, 2, 5, 3, 3, 3}, 2);
        QTest::newRow("early end code, data after it") << build(codes) << true;
        GifSpec under = plain;
        under.frame = QRect(2, 2, 4, 3);
        under.lzw = lzwEncode(pattern(4 * 7, 4), 2);
        QTest::newRow("more data than the frame: rows beneath") << build(under) << true;
        // Plain GIFs hold their LZW code size at byte 43, the first block size at 44.
        const QByteArray whole = build(plain);
        QCOMPARE(whole[43], char(2));
        // The first 44 bytes end with the code size; a zero-length block then gives no pixel data
        // at all.
        QTest::newRow("no data, only the zero-length block") << whole.left(44) + '\0' << true;
        // The file stops right after a block size byte, so the data it announces is missing.
        QTest::newRow("ends after the first block size") << whole.left(45) << false;
        QTest::newRow("ends after one data byte") << whole.left(46) << true;
        // After clear and 1 the next free code is 6, so code 7 cannot be decoded.
        codes.lzw = lzwCodes({4, 1, 7}, 2);
        QTest::newRow("code not yet in the table") << build(codes) << false;
        codes.lzw = lzwCodes({4, 7, 1}, 2);
        QTest::newRow("first code is no colour") << build(codes) << false;
        GifSpec odd = plain;
        odd.minSize = 1;
        // With code size 1, code 2 is the clear code and 3 the end code.
        odd.lzw = lzwCodes({2, 1, 0, 3}, 1);
        QTest::newRow("code size 1") << build(odd) << false;

        QTest::newRow("no terminator") << whole.left(whole.size() - 1) << true;
        // Dropping the last 12 bytes cuts into the LZW data.
        QTest::newRow("cut in the data") << whole.left(whole.size() - 12) << true;
        GifSpec ext = plain;
        ext.before = gifbytes::kLoopExtension + QByteArray::fromHex("21FE0568656C6C6F00") +
                     QByteArray::fromHex("210100");
        QTest::newRow("looping, comment and other extensions") << build(ext) << true;
        // An application extension whose first block has size 0.
        ext.before = QByteArray::fromHex("21FF0002000000");
        QTest::newRow("application extension of size 0") << build(ext) << true;
        GifSpec control = plain;
        // A control extension block size other than 4.
        control.controlSize = 5;
        QTest::newRow("control extension of size 5") << build(control) << false;
        // Its stream could reach the tall canvas for far more rows than the
        // decoder keeps room for.
        GifSpec farWider = plain;
        // A 60000-pixel-wide single row against a 1x10000 canvas.
        farWider.screenW = 1;
        farWider.screenH = 10000;
        farWider.frame = QRect(0, 0, 60000, 1);
        QTest::newRow("frame far wider than a tall canvas") << build(farWider) << false;
    }
    void matchesQtOnCraftedFrames() {
        QFETCH(QByteArray, gif);
        QFETCH(bool, decoded);
        QString why;
        // Checks both that the decoder decodes or declines as the row expects, and that any
        // picture matches.
        QCOMPARE(agrees(gif, &why), decoded);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // Every prefix of a few small GIFs, and many with bytes changed at random:
    // wherever the decoder gives a picture, it is the reader's.
    void agreesOnDamagedBytes() {
        GifSpec inter;
        inter.interlaced = true;
        inter.frame = QRect(1, 2, 13, 9);
        GifSpec local;
        local.localColours = 8;
        local.pixelColours = 8;
        local.minSize = 3;
        local.transparent = 5;
        // The seeds cover the default frame, an offset interlaced frame, and a local table with
        // code size 3 and a transparent index.
        const QList<QByteArray> seeds = {build(GifSpec()), build(inter), build(local)};
        int decoded = 0, tried = 0;
        for (const QByteArray &seed : seeds) {
            // Prefixes run from empty to the whole file, so the file is cut at every possible
            // byte.
            for (qsizetype n = 0; n <= seed.size(); ++n) {
                QString why;
                ++tried;
                decoded += agrees(seed.left(n), &why);
                QVERIFY2(why.isEmpty(), qPrintable(QString("prefix %1: %2").arg(n).arg(why)));
            }
        }
        // A fixed seed makes every run try the same damaged files, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int i = 0; i < 3000; ++i) {
            QByteArray gif = seeds[i % seeds.size()];
            for (int flips = 1 + random.bounded(3); flips > 0; --flips) {
                // Past the signature, which the cutter guarantees.
                const int at = 6 + random.bounded(int(gif.size()) - 6);
                gif[at] = char(random.bounded(256));
            }
            QString why;
            ++tried;
            decoded += agrees(gif, &why);
            // The hex dump in the message lets a failing file be rebuilt by hand.
            QVERIFY2(why.isEmpty(), qPrintable(QString("mutation %1 (%2): %3")
                                                   .arg(i)
                                                   .arg(QString::fromLatin1(gif.toHex()))
                                                   .arg(why)));
        }
        // Most damaged files still decode here; the reader is the exception.
        QVERIFY2(decoded > tried / 2, qPrintable(QString("%1 of %2").arg(decoded).arg(tried)));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included here; QTEST_MAIN
// supplies main().
QTEST_MAIN(TestMediaGifDecoder)
#include "test_media_gifdecoder.moc"
