// The artwork tool's output: every file loads as the program will load it,
// and two runs give the same bytes.
#include "artwork.h"
#include "cardart.h"
#include "gifwriter.h"

#include "content/datafiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Returns an empty array when the file can't be opened, so a missing output fails a later
// comparison instead of raising an error.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a little-endian value at byte offset at; there is no bounds check, so callers must know at
// + 2 bytes exist (at + 4 for u32).
quint16 u16(const QByteArray &b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray &b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// The images of a .cur held in bytes, each as its size and hot spot, in the
// order of the directory; empty when the file is malformed.
QList<QPair<QSize, QPoint>> curEntries(const QByteArray &cur) {
    // A cursor file starts with a reserved word of 0 and a type of 2, which sets it apart from an
    // icon (type 1).
    if (cur.size() < 6 || u16(cur, 0) != 0 || u16(cur, 2) != 2)
        return {};
    const int count = u16(cur, 4);
    QBuffer buffer;
    buffer.setData(cur);
    QImageReader reader(&buffer, "cur");
    // Qt's own cursor reader must see exactly as many images as the directory states.
    if (reader.imageCount() != count)
        return {};
    QList<QPair<QSize, QPoint>> out;
    // end tracks where the next image's data must start. With three images the first data begins
    // at 6 + 16 * 3 = 54, and each entry's offset (bytes 12–15) must equal the running end, so
    // images sit back to back with no gaps.
    quint32 end = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        if (cur.size() < at + 16 || u32(cur, at + 12) != end)
            return {};
        // Bytes 8–11 of the entry give the image's data size.
        end += u32(cur, at + 8);
        if (!reader.jumpToImage(i))
            return {};
        const QImage img = reader.read();
        // Width and height are single unsigned bytes; the quint8 cast keeps values above 127 from
        // turning negative through a signed char.
        if (img.size() != QSize(quint8(cur[at]), quint8(cur[at + 1])))
            return {};
        out.append({img.size(), QPoint(u16(cur, at + 4), u16(cur, at + 6))});
    }
    // The last image must end exactly at the end of the file, with no trailing bytes.
    if (end != quint32(cur.size()))
        return {};
    return out;
}

// Mean absolute difference per colour channel, on a 0–255 scale. Pixels follow a's size, so b must
// be at least as large. Example: two 1×1 images that differ by 30 in red only give 30 / 3 = 10.
double meanDifference(const QImage &a, const QImage &b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32),
                 y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The whole artwork set is written once into the temporary directory, and every test reads
        // that single run; an empty error string means success.
        const QString error = artwork::writeAll(
            {m_dir.filePath("data"), m_dir.filePath("decor"), m_dir.filePath("sheet.png")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Indices are 1-based over 78 cards. 1–21 are the numbered majors, 22 is The Fool with numeral
    // 0, and each suit of fourteen starts with its King (23 for Batons). The Ace comes four places
    // later, twos to tens drop "of", and 0 and 79 give empty strings.
    void cardNames_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("numeral");
        QTest::newRow("first") << 1 << "The Magician"
                               << "I";
        QTest::newRow("strength") << 8 << "Strength"
                                  << "VIII";
        QTest::newRow("world") << 21 << "The World"
                               << "XXI";
        QTest::newRow("fool") << 22 << "The Fool"
                              << "0";
        QTest::newRow("king") << 23 << "King of Batons"
                              << "K";
        QTest::newRow("ace") << 27 << "Ace of Batons"
                             << "I";
        QTest::newRow("two, no of") << 28 << "Two Batons"
                                    << "II";
        QTest::newRow("knight") << 39 << "Knight of Cups"
                                << "KN";
        QTest::newRow("page") << 40 << "Page of Cups"
                              << "P";
        QTest::newRow("last") << 78 << "Ten Pentacles"
                              << "X";
        QTest::newRow("below range") << 0 << ""
                                     << "";
        QTest::newRow("above range") << 79 << ""
                                     << "";
    }
    void cardNames() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, numeral);
        QCOMPARE(cardart::cardName(index), name);
        QCOMPARE(cardart::cardNumeral(index), numeral);
    }

    void cardsLoadAtTheirSizeAndDiffer() {
        // Cards are stored at twice density, 354 × 578 pixels.
        const QSize size(2 * 177, 2 * 289);
        QList<QImage> thumbs;
        for (int i = 1; i <= 78; ++i) {
            // datafiles::cards is zero-based while card indices start at 1.
            const QString path =
                m_dir.filePath(QStringLiteral("data/") + datafiles::cards[i - 1].data());
            // A BMP must begin with the "BM" signature.
            QCOMPARE(readAll(path).left(2), QByteArray("BM"));
            const QImage card(path, "BMP");
            QCOMPARE(card.size(), size);
            // Turned over, a card must look clearly different.
            QVERIFY2(meanDifference(card, card.transformed(QTransform().rotate(180))) > 12,
                     qPrintable(path));
            // Cards are shrunk to one sixth so that all 78 × 77 / 2 = 3003 pairs can be compared
            // cheaply, with fine detail ignored.
            thumbs << card.scaled(59, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        for (int i = 0; i < thumbs.size(); ++i)
            for (int j = i + 1; j < thumbs.size(); ++j)
                QVERIFY2(
                    meanDifference(thumbs[i], thumbs[j]) > 1,
                    qPrintable(QStringLiteral("cards %1 and %2 look alike").arg(i + 1).arg(j + 1)));
        // The sheet only has to load.
        QCOMPARE(QImage(m_dir.filePath("sheet.png")).isNull(), false);
    }

    // The twin at twice the density has the stated file's frames and delays,
    // each frame on exactly twice its rectangle.
    void gifsCutIntoTheirFrames_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("base");
        const struct {
            const char *row;
            std::string_view file, sharp;
            QSize screen;
        } animations[] = {{"title 1", datafiles::title1, datafiles::title1Sharp, {171, 132}},
                          {"title 2", datafiles::title2, datafiles::title2Sharp, {171, 132}},
                          {"candle 7", datafiles::candle7, datafiles::candle7Sharp, {40, 200}},
                          {"candle 8", datafiles::candle8, datafiles::candle8Sharp, {40, 200}}};
        for (const auto &a : animations) {
            // Each animation gives two rows: the 1× file with an empty base, then the 2× file with
            // base naming the 1× file, so the frames of the two can be matched.
            QTest::newRow(a.row) << a.file.data() << a.screen << QString();
            // The screen doubles, so 171 × 132 becomes 342 × 264.
            QTest::addRow("%s at 2x", a.row) << a.sharp.data() << a.screen * 2 << a.file.data();
        }
    }
    void gifsCutIntoTheirFrames() {
        QFETCH(QString, file);
        QFETCH(QSize, screen);
        QFETCH(QString, base);
        const QByteArray gif = readAll(m_dir.filePath("data/" + file));
        QCOMPARE(gif.left(6), QByteArray("GIF89a"));
        // Bytes 6–9 of a GIF hold the logical screen width and height.
        QCOMPARE(QSize(u16(gif, 6), u16(gif, 8)), screen);

        QImageReader reader(m_dir.filePath("data/" + file), "gif");
        const int frames = reader.imageCount();
        QVERIFY(frames > 1);
        QCOMPARE(reader.loopCount(), -1); // endless

        // Cut the file the way the program does: at each 00 21 F9, with the
        // file head in front of every piece.
        const auto pieces = [](const QByteArray &bytes) {
            const QList<qsizetype> markers = frameMarkers(bytes);
            QList<QByteArray> out;
            for (int n = 0; n < markers.size(); ++n) {
                // Each piece runs from two bytes past its marker to two bytes past the next
                // marker; the last piece stops two bytes short of the end of the file.
                const qsizetype start = markers[n] + 2;
                const qsizetype end =
                    n + 1 < markers.size() ? markers[n + 1] + 2 : bytes.size() - 2;
                out << bytes.mid(start, end - start);
            }
            return out;
        };
        const auto delay = [](const QByteArray &piece) {
            // The offsets fit a piece that begins at the graphic control label F9. Bytes 3–4 are
            // the little-endian frame delay in hundredths of a second.
            return quint8(piece[3]) + 256 * quint8(piece[4]);
        };
        const auto rectOf = [](const QByteArray &piece) {
            // After the extension's terminator, the image descriptor's left, top, width and height
            // sit at piece bytes 8–15.
            return QRect(u16(piece, 8), u16(piece, 10), u16(piece, 12), u16(piece, 14));
        };
        const QList<qsizetype> markers = frameMarkers(gif);
        // There must be one marker for every frame Qt counts.
        QCOMPARE(markers.size(), frames);
        // The head keeps everything before the first frame, so head + piece forms a one-frame GIF
        // on its own.
        const QByteArray head = gif.left(markers[0] + 2);
        QVERIFY2(head.contains("NETSCAPE2.0"), "looping extension must precede the first frame");
        const QList<QByteArray> own = pieces(gif);
        const QList<QByteArray> stated =
            base.isEmpty() ? QList<QByteArray>() : pieces(readAll(m_dir.filePath("data/" + base)));
        if (!base.isEmpty())
            QCOMPARE(stated.size(), frames);
        for (int n = 0; n < frames; ++n) {
            const QByteArray &piece = own[n];
            QVERIFY(delay(piece) > 0);
            const QRect rect = rectOf(piece);
            QVERIFY(QRect(QPoint(0, 0), screen).contains(rect));
            // The first frame must cover the whole screen, since later frames may cover only part
            // of it.
            if (n == 0)
                QCOMPARE(rect, QRect(QPoint(0, 0), screen));
            if (!base.isEmpty()) {
                QCOMPARE(delay(piece), delay(stated[n]));
                // Example: a 1× rectangle at (10, 20) of size 30 × 40 must be (20, 40) of size 60
                // × 80 at 2×.
                QCOMPARE(rect,
                         QRect(rectOf(stated[n]).topLeft() * 2, rectOf(stated[n]).size() * 2));
            }
            QImage frame;
            // Each frame must decode with only the head in front of it, with none of the earlier
            // frames.
            QVERIFY2(frame.loadFromData(head + piece, "GIF"),
                     qPrintable(QStringLiteral("frame %1").arg(n + 1)));
            QCOMPARE(frame.size(), screen);
        }
    }

    // Every cursor frame in three sizes, the hot spot on the arrow's tip in each.
    void cursorsCarryTheirHotSpot() {
        // The hot spot grows with the image: (1, 1) at 32, (2, 2) at 48 and (3, 3) at 64.
        const QList<QPair<QSize, QPoint>> sizes = {
            {{32, 32}, {1, 1}}, {{48, 48}, {2, 2}}, {{64, 64}, {3, 3}}};
        QCOMPARE(curEntries(readAll(
                     m_dir.filePath(QStringLiteral("data/") + datafiles::normalCursor.data()))),
                 sizes);
        for (const char *name : {datafiles::blueCursor.data(), datafiles::laceCursor.data()}) {
            const QByteArray ani = readAll(m_dir.filePath(QStringLiteral("data/") + name));
            QCOMPARE(ani.left(4), QByteArray("RIFF"));
            // The RIFF size field counts every byte after the 8-byte header.
            QCOMPARE(qsizetype(u32(ani, 4)) + 8, ani.size());
            QCOMPARE(ani.mid(8, 4), QByteArray("ACON"));
            quint32 steps = 0, seqEntries = 0;
            int icons = 0;
            // Walk the chunks; LIST chunks are entered.
            for (qsizetype at = 12; at + 8 <= ani.size();) {
                const QByteArray id = ani.mid(at, 4);
                const quint32 size = u32(ani, at + 4);
                QVERIFY(at + 8 + size <= quint32(ani.size()));
                if (id == "LIST") {
                    at += 12;
                    continue;
                }
                if (id == "anih") {
                    QCOMPARE(size, 36u);
                    // The anih data starts at at + 8. Its third field (at + 16) is the step count,
                    // and its flags word (at + 40) has bit 0 set when frames are icons.
                    steps = u32(ani, at + 16);
                    QVERIFY(u32(ani, at + 40) & 1); // frames are icons
                } else if (id == "seq ") {
                    // Each sequence entry is one 32-bit frame index.
                    seqEntries = size / 4;
                } else if (id == "icon") {
                    ++icons;
                    QCOMPARE(curEntries(ani.mid(at + 8, size)), sizes);
                }
                at += 8 + size + (size % 2);
            }
            QVERIFY(icons > 1);
            // There must be one step per icon, and the sequence must list every step.
            QCOMPARE(steps, quint32(icons));
            QCOMPARE(seqEntries, steps);
        }
    }

    void decorationsAndResourceList() {
        const struct {
            const char *file;
            QSize size;
        } pictures[] = {{"picture1.png", {370, 578}},
                        {"picture4.png", {290, 370}},
                        {"picture5.png", {306, 386}},
                        {"picture23.png", {322, 434}}};
        // decor.qrc is the resource list that must name every decoration under the /decor prefix.
        const QByteArray qrc = readAll(m_dir.filePath("decor/decor.qrc"));
        QVERIFY(qrc.contains("prefix=\"/decor\""));
        for (const auto &p : pictures) {
            QCOMPARE(QImage(m_dir.filePath(QStringLiteral("decor/") + p.file)).size(), p.size);
            QVERIFY(qrc.contains(QByteArray("<file>") + p.file + "</file>"));
        }
        QVERIFY(!QImage(m_dir.filePath("decor/icon.png")).isNull());
        QVERIFY(qrc.contains("<file>icon.png</file>"));
        // Each animation's still picture is the first frame of its own file, at
        // either density.
        const struct {
            const char *still;
            std::string_view gif;
        } stills[] = {{"still-title1.png", datafiles::title1},
                      {"still-title2.png", datafiles::title2},
                      {"still-candle7.png", datafiles::candle7},
                      {"still-candle8.png", datafiles::candle8},
                      {"still-title1@2x.png", datafiles::title1Sharp},
                      {"still-title2@2x.png", datafiles::title2Sharp},
                      {"still-candle7@2x.png", datafiles::candle7Sharp},
                      {"still-candle8@2x.png", datafiles::candle8Sharp}};
        for (const auto &s : stills) {
            const QImage still(m_dir.filePath(QStringLiteral("decor/") + s.still));
            // read() on a fresh reader returns the first frame.
            const QImage frame =
                QImageReader(m_dir.filePath(QStringLiteral("data/") + s.gif.data())).read();
            QVERIFY2(!still.isNull() && !frame.isNull(), s.still);
            // Both sides are converted to one format, so a different stored pixel format alone
            // can't fail the comparison.
            QCOMPARE(still.convertToFormat(QImage::Format_RGB32),
                     frame.convertToFormat(QImage::Format_RGB32));
            QVERIFY(qrc.contains(QByteArray("<file>") + s.still + "</file>"));
        }
    }

    // The theme icons: square at their size, transparent in the corner, opaque in the middle.
    void themeIconsAtEverySize() {
        // The sizes and file names come from artwork, so the test follows whatever sizes the tool
        // writes.
        for (int size : artwork::kIconSizes) {
            const QImage icon(m_dir.filePath("decor/" + artwork::iconFileName(size)));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            // The corner pixel must be fully transparent and the centre pixel fully opaque.
            QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        }
    }

    void twoRunsGiveTheSameBytes() {
        // The tool binary is run only when the environment names it; otherwise the test is
        // skipped.
        const QString tool = qEnvironmentVariable("ARTWORK_TOOL");
        if (tool.isEmpty())
            QSKIP("ARTWORK_TOOL not set");
        QProcess run;
        // The second run writes into again/ and is given no sheet path. Every listed file must
        // match the first run byte for byte.
        run.start(tool, {m_dir.filePath("again/data"), m_dir.filePath("again/decor")});
        // The second run may take up to two minutes.
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        QStringList names;
        for (const QString &n : artwork::dataFileNames())
            names << "data/" + n;
        for (const QString &n : artwork::decorFileNames())
            names << "decor/" + n;
        for (const QString &n : names) {
            const QByteArray first = readAll(m_dir.filePath(n));
            // A non-empty first file rules out two missing files comparing equal as two empty
            // arrays.
            QVERIFY2(!first.isEmpty(), qPrintable(n));
            QVERIFY2(first == readAll(m_dir.filePath("again/" + n)), qPrintable(n));
        }
    }

  private:
    // The directory and everything written into it are deleted when the test object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
