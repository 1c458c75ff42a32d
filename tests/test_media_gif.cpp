#include "media/gifanimation.h"
#include "media/gifcutter.h"
#include "media/imagearray.h"
#include "media/modanigif.h"
#include "platform/messagebox.h"

#include "gifbytes.h"
#include "recordedmessages.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <QtTest>

// GIF fixtures are assembled byte by byte: a four-colour palette (red, green,
// blue, white), LZW data with 3-bit codes and a clear code before every second
// pixel, so the code width never grows.
namespace {

struct FrameSpec {
    int delay = 10; // hundredths of a second
    int x = 0, y = 0, w = 16, h = 24;
    int colour = 0;
    bool gce = true;
    int gceSize = 4;      // bytes of the extension's first block; beyond 4, padding
    QByteArray extraData; // further data sub-block after the LZW data
};

struct FileSpec {
    QByteArray version = "89a";
    QSize screen{16, 24};
    bool loopExtension = true; // ends with 0x00, so the first marker is found there
    QList<FrameSpec> frames;
};

const QRgb kColours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

// Clear code, pixel, pixel, clear code... in 3-bit codes: the table never
// grows past 8 entries.
QByteArray lzw(int pixels, int colour) {
    gifbytes::CodeWriter codes(2);
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            codes.clear();
        codes.code(colour);
    }
    codes.end();
    return codes.bytes();
}

QByteArray gifFile(const FileSpec &fixture) {
    using namespace gifbytes;
    QByteArray b;
    putHeader(b, fixture.screen.width(), fixture.screen.height(), 0x81, 0, fixture.version);
    for (QRgb c : kColours) {
        b += char(qRed(c));
        b += char(qGreen(c));
        b += char(qBlue(c));
    }
    if (fixture.loopExtension)
        b += kLoopExtension;
    for (const FrameSpec &f : fixture.frames) {
        if (f.gce)
            putControl(b, f.delay, f.gceSize);
        putDescriptor(b, QRect(f.x, f.y, f.w, f.h));
        b += char(2);
        putBlocks(b, lzw(f.w * f.h, f.colour));
        if (!f.extraData.isEmpty())
            putBlocks(b, f.extraData);
        b += char(0);
    }
    b += char(0x3B);
    return b;
}

FileSpec threeFrames() {
    FileSpec s;
    s.frames = {{10, 0, 0, 16, 24, 0}, // 100 ms, red, full screen
                {50, 10, 20, 2, 3, 1}, // 500 ms, green, at (10, 20)
                {1, 1, 2, 4, 4, 2}};   // 10 ms, blue, at (1, 2)
    return s;
}

// threeFrames() drawn at twice the pixel density, in other colours so that a
// picture tells which file it came from.
FileSpec threeFramesSharp() {
    FileSpec s;
    s.screen = {32, 48};
    s.frames = {{10, 0, 0, 32, 48, 3}, {50, 20, 40, 4, 6, 3}, {1, 2, 4, 8, 8, 3}};
    return s;
}

FileSpec frames(QList<FrameSpec> list) {
    FileSpec s;
    s.frames = std::move(list);
    return s;
}

// Marker bytes inside a data sub-block that the LZW decoder ignores: a false frame
// with a delay of 7 and a 1 x 1 image at (3, 4) as far as the byte search can tell.
const QByteArray kFalseMarker = QByteArray::fromHex("0021F90400070000002C030004000100010000");

struct Expected {
    QList<int> delays;
    QList<QPoint> offsets;
    GifCutFailure failure = GifCutFailure::None;
    QList<QSize> canvases = {}; // what each frame is decoded onto; empty: not checked
};

// What an animation shows after a tick.
struct TickStep {
    int frame;
    int interval; // milliseconds
    bool running; // the timer
};

QList<QPoint> noOffsets(int n) {
    return QList<QPoint>(n, QPoint(0, 0));
}

} // namespace

Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(TickStep)

class TestMediaGif : public QObject {
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QString m_startDir;
    RecordedMessages m_sink;
    QList<messagebox::Message> &m_messages = m_sink.list;
    QWidget *m_window = nullptr;
    QWidget *m_box = nullptr;
    ImageArray *m_array = nullptr;

    void write(const QString &name, const QByteArray &bytes) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList folder() const {
        return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                         QDir::Name);
    }
    static QRgb colourAt(const QPixmap &p, int x, int y) {
        return p.toImage().pixel(x, y) | 0xFF000000;
    }

  private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName("Velwyn");
        m_startDir = QDir::currentPath();
    }
    void init() {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QDir::setCurrent(m_dir->path());
        m_messages.clear();
        m_window = new QWidget;
        m_window->resize(400, 400);
        m_box = new QWidget(m_window);
        m_box->setGeometry(20, 20, 200, 200);
        m_array = new ImageArray(m_box, 120, 120, 2565, 1980);
        QPixmap stored(171, 132);
        stored.fill(Qt::black);
        m_array->setPicture(0, stored);
        m_window->show();
    }
    void cleanup() {
        delete m_window;
        QDir::setCurrent(m_startDir);
        delete m_dir;
    }

    void cutsFramesByMarkerSearch_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Expected>("expected");

        QTest::newRow("three frames")
            << gifFile(threeFrames()) << Expected{{100, 500, 10}, {{0, 0}, {10, 20}, {1, 2}}};
        QTest::newRow("single frame") << gifFile(frames({{50}})) << Expected{{500}, noOffsets(1)};
        QTest::newRow("zero delay")
            << gifFile(frames({{0}, {0, 5, 6, 2, 2}})) << Expected{{0, 0}, {{0, 0}, {5, 6}}};
        FileSpec old = threeFrames();
        old.version = "87a";
        for (FrameSpec &f : old.frames)
            f.gce = false;
        QTest::newRow("GIF87a") << gifFile(old) << Expected{{}, {}, GifCutFailure::NotGif};
        FileSpec noGce = threeFrames();
        for (FrameSpec &f : noGce.frames)
            f.gce = false;
        QTest::newRow("GIF89a without extension")
            << gifFile(noGce) << Expected{{}, {}, GifCutFailure::NotGif};
        QTest::newRow("not a GIF") << QByteArray("BM\x10\x00\x21\xF9\x04\x00\x05\x00\x00\x00", 12)
                                   << Expected{{}, {}, GifCutFailure::NotGif};
        QTest::newRow("empty") << QByteArray() << Expected{{}, {}, GifCutFailure::NotGif};

        FileSpec inData = frames({{10}, {20, 0, 0, 2, 2, 1}});
        inData.frames[0].extraData = kFalseMarker;
        QTest::newRow("marker inside image data")
            << gifFile(inData)
            << Expected{{100, 70, 200}, {{0, 0}, {3, 4}, {0, 0}}, {}, {{16, 24}, {1, 1}, {2, 2}}};

        // Without the loop extension the first extension follows the palette's last
        // byte (0xFF), so the head swallows frame 1 and frame 2 comes first. Each
        // one-frame GIF then holds frame 1's image first, which is what decodes.
        FileSpec noLoop = threeFrames();
        noLoop.loopExtension = false;
        QTest::newRow("first extension not after 0x00")
            << gifFile(noLoop) << Expected{{500, 10}, {{0, 0}, {0, 0}}, {}, {{16, 24}, {16, 24}}};

        // The image is found by the blocks' own lengths, wherever the extension
        // puts it; frame 1 is decoded on the screen, the others on their own size.
        FileSpec longControl = threeFrames();
        for (FrameSpec &f : longControl.frames)
            f.gceSize = 14;
        QTest::newRow("graphic control extensions of 14 bytes")
            << gifFile(longControl)
            << Expected{{100, 500, 10}, {{0, 0}, {10, 20}, {1, 2}}, {}, {{16, 24}, {2, 3}, {4, 4}}};
        FileSpec zeroScreen = frames({{10, 5, 6, 2, 2}, {20, 1, 1, 3, 3}});
        zeroScreen.screen = QSize(0, 0);
        QTest::newRow("screen of 0 x 0 takes frame 1's extent")
            << gifFile(zeroScreen) << Expected{{100, 200}, {{0, 0}, {1, 1}}, {}, {{7, 8}, {3, 3}}};

        const QByteArray full = gifFile(threeFrames());
        const qsizetype third = full.lastIndexOf(QByteArray::fromHex("0021F9"));
        QTest::newRow("truncated in a frame head")
            << full.left(third + 12)
            << Expected{{100, 500}, {{0, 0}, {10, 20}}, GifCutFailure::FrameHeadShort};
        QTest::newRow("truncated before the first delay")
            << full.left(full.indexOf(QByteArray::fromHex("0021F9")) + 6)
            << Expected{{}, {}, GifCutFailure::FrameHeadShort};
    }
    void cutsFramesByMarkerSearch() {
        QFETCH(QByteArray, file);
        QFETCH(Expected, expected);
        const GifCut cut = cutGifFrames(file);
        QCOMPARE(cut.failure, expected.failure);
        QList<int> delays;
        QList<QPoint> offsets;
        QList<QSize> canvases;
        for (const GifPiece &p : cut.frames) {
            delays << p.delayMs;
            offsets << p.rect.topLeft();
            canvases << p.canvas;
        }
        QCOMPARE(delays, expected.delays);
        QCOMPARE(offsets, expected.offsets);
        if (!expected.canvases.isEmpty())
            QCOMPARE(canvases, expected.canvases);
    }

    // Each piece is the head (up to the first marker's 0x00 0x21) plus the bytes from
    // the frame's 0xF9 to the next marker's 0x00 0x21; the last stops two bytes short
    // of the end of the file.
    void piecesAreHeadPlusExactBytes() {
        const QByteArray file = gifFile(threeFrames());
        const QByteArray marker = QByteArray::fromHex("0021F9");
        QList<qsizetype> at;
        for (qsizetype i = file.indexOf(marker); i >= 0; i = file.indexOf(marker, i + 1))
            at << i;
        QCOMPARE(at.size(), 3);
        const QByteArray head = file.left(at[0] + 2);
        const GifCut cut = cutGifFrames(file);
        QCOMPARE(cut.frames.size(), 3);
        QCOMPARE(gifFrame(file, cut, 0), head + file.mid(at[0] + 2, at[1] - at[0]));
        QCOMPARE(gifFrame(file, cut, 1), head + file.mid(at[1] + 2, at[2] - at[1]));
        QCOMPARE(gifFrame(file, cut, 2), head + file.mid(at[2] + 2, file.size() - at[2] - 4));
        QCOMPARE(cut.frames[1].rect, QRect(10, 20, 2, 3));
    }

    // Every prefix of a file, as a truncated download or copy would leave it, is cut
    // without reading past its end into pieces that are head plus file bytes.
    void everyPrefixCutsInsideItsBytes() {
        FileSpec fixture = threeFrames();
        fixture.frames[0].extraData = kFalseMarker;
        const QByteArray file = gifFile(fixture);
        for (qsizetype n = 0; n <= file.size(); ++n) {
            const QByteArray prefix = file.left(n);
            const GifCut cut = cutGifFrames(QByteArrayView(prefix.constData(), n));
            for (int f = 0; f < cut.frames.size(); ++f) {
                const QByteArray gif = gifFrame(prefix, cut, f);
                QVERIFY(gif.startsWith("GIF89a"));
                QVERIFY(gif.size() < 2 * n);
            }
        }
    }

    // The loader relies on Qt's reader taking a piece that has no trailer, ends in a
    // stray 0x21 or lacks the final zero-length block.
    void qtReadsPiecesWithoutTrailer() {
        const QByteArray file = gifFile(threeFrames());
        const GifCut cut = cutGifFrames(file);
        QCOMPARE(cut.frames.size(), 3);
        for (int n = 0; n < 3; ++n) {
            QBuffer b;
            b.setData(gifFrame(file, cut, n));
            b.open(QIODevice::ReadOnly);
            QImageReader reader(&b, "gif");
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            const QPoint inside = cut.frames[n].rect.topLeft() + QPoint(n ? 1 : 0, n ? 1 : 0);
            QCOMPARE(image.pixel(inside) | 0xFF000000, kColours[n]);
        }
    }

    void loadsFramesIntoArray() {
        write("Title1.gif", gifFile(threeFrames()));
        QVERIFY(modAniGif::LoadGifFrames("Title1.gif", *m_array, m_sink));
        QVERIFY(m_messages.isEmpty());

        QCOMPARE(m_array->count(), 3);
        QCOMPARE((QList<bool>{m_array->visible(0), m_array->visible(1), m_array->visible(2)}),
                 (QList<bool>{true, false, false}));
        QCOMPARE((QStringList{m_array->tag(0), m_array->tag(1), m_array->tag(2)}),
                 (QStringList{"100", "500", "10"}));
        // Element 0 keeps its place; the others sit at its place plus their offset.
        QCOMPARE(QPoint(m_array->left(0), m_array->top(0)), QPoint(120, 120));
        QCOMPARE(QPoint(m_array->left(1), m_array->top(1)), QPoint(270, 420));
        QCOMPARE(QPoint(m_array->left(2), m_array->top(2)), QPoint(135, 150));
        QCOMPARE(m_array->geometry(1).topLeft(), QPoint(18, 28));

        QCOMPARE(m_array->picture(0).size(), QSize(16, 24));
        QCOMPARE(colourAt(m_array->picture(0), 15, 23), kColours[0]);
        QCOMPARE(m_array->picture(1).size(), QSize(2, 3));
        QCOMPARE(colourAt(m_array->picture(1), 0, 0), kColours[1]);
        QCOMPARE(m_array->picture(2).size(), QSize(4, 4));
        QCOMPARE(colourAt(m_array->picture(2), 3, 3), kColours[2]);
        QCOMPARE(m_array->geometry(1).size(), QSize(2, 3));

        QCOMPARE(m_array->count(), 3);
        QCOMPARE(folder(), QStringList{"Title1.gif"});
    }

    // The title screen closes on a click on any element, clones included.
    void clickOnAnyElementIsReported() {
        write("Title2.gif", gifFile(threeFrames()));
        QVERIFY(modAniGif::LoadGifFrames("Title2.gif", *m_array, m_sink));
        QList<int> clicked;
        connect(m_array, &ImageArray::clicked, this, [&](int i) { clicked << i; });
        QWidget *surface = m_array->surface();
        const auto at = [&](int index) {
            return surface->mapFrom(m_box, m_array->geometry(index).topLeft() + QPoint(1, 1));
        };
        m_array->setVisible(0, false);
        m_array->setVisible(2, true);
        QTest::mouseClick(surface, Qt::LeftButton, {}, at(2));
        m_array->setVisible(0, true);
        QTest::mouseClick(surface, Qt::LeftButton, {}, at(0));
        // Element 2 lies over element 0; hidden, it takes no click.
        QTest::mouseClick(surface, Qt::LeftButton, {}, at(2));
        m_array->setVisible(2, false);
        QTest::mouseClick(surface, Qt::LeftButton, {}, at(2));
        QCOMPARE(clicked, (QList<int>{2, 0, 2, 0}));
    }

    // What the container shows: each visible element's picture at its place,
    // later elements over earlier ones, hidden ones not at all; a frame
    // shown in place of another leaves nothing of the other behind.
    void showsVisibleElementsOnly() {
        auto solid = [](int w, int h, QColor c) {
            QPixmap p(w, h);
            p.fill(c);
            return p;
        };
        m_box->setAutoFillBackground(true);
        QPalette pal = m_box->palette();
        pal.setColor(QPalette::Window, Qt::white);
        m_box->setPalette(pal);
        m_array->setPicture(0, solid(20, 20, Qt::red));
        const int one = m_array->cloneElement();
        m_array->setPicture(one, solid(10, 10, Qt::blue));
        m_array->setLeft(one, m_array->left(0) + 150); // 10 px right of element 0's corner
        m_array->setTop(one, m_array->top(0) + 150);
        const QPoint corner = m_array->geometry(0).topLeft();
        // Read from what the window last put on the screen, so a repaint that
        // missed a rectangle shows.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const auto colours = [&] {
            QTest::qWait(30);
            const QImage shot = m_window->screen()->grabWindow(m_window->winId()).toImage();
            QList<QRgb> out;
            for (QPoint p : {QPoint(2, 2), QPoint(12, 12), QPoint(25, 25)})
                out << (shot.pixel(m_box->mapTo(m_window, corner + p)) | 0xFF000000);
            return out;
        };
        const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
        QCOMPARE(colours(), (QList<QRgb>{red, red, white}));
        m_array->setVisible(one, true);
        QCOMPARE(colours(), (QList<QRgb>{red, blue, white}));
        m_array->setVisible(0, false);
        QCOMPARE(colours(), (QList<QRgb>{white, blue, white}));
        m_array->setLeft(one, m_array->left(0) + 300);
        m_array->setTop(one, m_array->top(0) + 300);
        QCOMPARE(colours(), (QList<QRgb>{white, white, blue}));
        m_array->destroyClones();
        m_array->setVisible(0, true);
        QCOMPARE(colours(), (QList<QRgb>{red, red, white}));
    }

    void loadFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("elementsLeft");

        const QByteArray full = gifFile(threeFrames());
        QTest::newRow("empty name") << "" << QByteArray() << "File  not found" << 3;
        QTest::newRow("missing file")
            << "Candle8.gif" << QByteArray() << "File Candle8.gif not found" << 3;
        FileSpec old = threeFrames();
        old.version = "87a";
        for (FrameSpec &f : old.frames)
            f.gce = false;
        QTest::newRow("GIF87a") << "Old.gif" << gifFile(old) << "This file is not a *.gif file"
                                << 1;
        FileSpec noGce = threeFrames();
        for (FrameSpec &f : noGce.frames)
            f.gce = false;
        QTest::newRow("no extension")
            << "Plain.gif" << gifFile(noGce) << "This file is not a *.gif file" << 1;
        QTest::newRow("text") << "Text.gif" << QByteArray("hello\n")
                              << "This file is not a *.gif file" << 1;
        QTest::newRow("truncated")
            << "Cut.gif" << full.left(full.lastIndexOf(QByteArray::fromHex("0021F9")) + 12)
            << "Error No. 2 when reading file" << 2;
        // Frame 2 has a descriptor but no image data at all.
        QByteArray broken = gifFile(frames({{10}, {20, 0, 0, 2, 2, 1}, {30}}));
        const QByteArray marker = QByteArray::fromHex("0021F9");
        const qsizetype second = broken.indexOf(marker, broken.indexOf(marker) + 1);
        const qsizetype third = broken.indexOf(marker, second + 1);
        broken.remove(second + 19, third - (second + 19));
        QTest::newRow("undecodable frame")
            << "Broken.gif" << broken << "Error No. 3 when reading file" << 2;
    }
    void loadFailures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(int, elementsLeft);

        // An earlier load leaves clones that a new load first destroys.
        write("Earlier.gif", gifFile(threeFrames()));
        QVERIFY(modAniGif::LoadGifFrames("Earlier.gif", *m_array, m_sink));
        if (!file.isNull())
            write(name, file);

        QVERIFY(!modAniGif::LoadGifFrames(name, *m_array, m_sink));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, message);
        QCOMPARE(m_messages[0].title, QString("Velwyn"));
        QCOMPARE(m_messages[0].icon, messagebox::Icon::Critical);
        QCOMPARE(m_array->count(), elementsLeft);
        QVERIFY(!folder().contains("temp.gif"));
    }

    // Each animation wraps after its own last frame.
    void animationsShowEachFrameForItsDelayAndWrap() {
        // Frame 1 of the first animation lasts a minute, so it cannot tick while the
        // second one loads.
        FileSpec first = threeFrames();
        first.frames[0].delay = 6000;
        write("Title1.gif", gifFile(first));
        write("Title2.gif", gifFile(frames({{40}, {60, 1, 1, 2, 2, 1}})));
        QWidget box2(m_window);
        ImageArray second(&box2, 120, 120, 2565, 1980);
        GifAnimation gif1(m_array, m_sink), gif2(&second, m_sink);
        QVERIFY(gif1.start("Title1.gif"));
        QVERIFY(gif2.start("Title2.gif"));

        auto shown = [](const ImageArray &a) {
            QList<int> v;
            for (int i = 0; i < a.count(); ++i)
                if (a.visible(i))
                    v << i;
            return v;
        };
        QCOMPARE(gif1.frame(), 0);
        QCOMPARE(gif1.interval(), 60000);
        QVERIFY(gif1.isEnabled() && gif1.timer().isActive());
        QCOMPARE(gif2.interval(), 400);

        const QList<std::tuple<int, int, int, int>> steps = {
            // gif1 frame, interval; gif2 frame, interval after each tick
            {1, 500, 1, 600},
            {2, 10, 0, 400},
            {0, 60000, 1, 600},
            {1, 500, 0, 400}};
        for (const auto &[f1, i1, f2, i2] : steps) {
            gif1.tick();
            gif2.tick();
            QCOMPARE(gif1.frame(), f1);
            QCOMPARE(shown(*m_array), QList<int>{f1});
            QCOMPARE(gif1.interval(), i1);
            QCOMPARE(gif1.timer().interval(), i1);
            QCOMPARE(gif2.frame(), f2);
            QCOMPARE(shown(second), QList<int>{f2});
            QCOMPARE(gif2.interval(), i2);
        }
    }

    // One animation from its start and through each tick: the frame shown alone,
    // its delay as the interval, and whether the timer runs. A frame of delay 0
    // stands for ever: the timer stays enabled but stops.
    void ticksThroughFrames_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<TickStep>>("steps"); // the first: after start

        QTest::newRow("single frame wraps")
            << gifFile(frames({{30}}))
            << QList<TickStep>{{0, 300, true}, {0, 300, true}, {0, 300, true}, {0, 300, true}};
        QTest::newRow("zero delay stops on its frame")
            << gifFile(frames({{10}, {0, 0, 0, 16, 24, 1}, {20}}))
            << QList<TickStep>{{0, 100, true}, {1, 0, false}};
        QTest::newRow("zero delay on the first frame")
            << gifFile(frames({{0}, {10}})) << QList<TickStep>{{0, 0, false}};
    }
    void ticksThroughFrames() {
        QFETCH(QByteArray, file);
        QFETCH(QList<TickStep>, steps);
        write("Title1.gif", file);
        GifAnimation gif(m_array, m_sink);
        QVERIFY(gif.start("Title1.gif"));
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (i > 0)
                gif.tick();
            const TickStep &step = steps[i];
            for (int e = 0; e < m_array->count(); ++e)
                QCOMPARE(m_array->visible(e), e == step.frame);
            QCOMPARE(gif.frame(), step.frame);
            QCOMPARE(gif.interval(), step.interval);
            QVERIFY(gif.isEnabled());
            QCOMPARE(gif.timer().isActive(), step.running);
        }
        QVERIFY(m_messages.isEmpty());
    }

    // A missing file leaves the stored picture in element 0 and the timer enabled
    // with interval 0, so nothing ticks.
    void failedStartStandsStill() {
        const QImage stored = m_array->picture(0).toImage();
        GifAnimation gif(m_array, m_sink);
        QVERIFY(!gif.start("Candle8.gif"));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QString("File Candle8.gif not found"));
        QVERIFY(gif.isEnabled());
        QCOMPARE(gif.interval(), 0);
        QVERIFY(!gif.timer().isActive());
        QCOMPARE(m_array->picture(0).toImage(), stored);
    }

    void tickSkipsFailingSteps() {
        write("Title1.gif", gifFile(threeFrames()));
        GifAnimation gif(m_array, m_sink);
        QVERIFY(gif.start("Title1.gif"));
        m_array->setTag(1, "soon");
        gif.tick();
        QCOMPARE(gif.frame(), 1);
        QVERIFY(m_array->visible(1));
        QCOMPARE(gif.interval(), 100);

        m_array->destroyClones();
        gif.tick();
        QCOMPARE(gif.frame(), 0);
        QVERIFY(m_array->visible(0));
        QCOMPARE(gif.interval(), 100);
    }

    // On the screen scaled to 200 % the elements take the frames of the file drawn
    // at twice the density, when it matches the stated file frame for frame;
    // otherwise, and on the plain screen, the stated frames, silently. Places,
    // sizes in the window and delays are the stated file's either way.
    void sharpFramesOnScaledScreens_data() {
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QByteArray>("statedFile");
        QTest::addColumn<QByteArray>("sharpFile"); // empty: none
        QTest::addColumn<bool>("sharpUsed");

        const QByteArray stated = gifFile(threeFrames());
        const QByteArray sharp = gifFile(threeFramesSharp());
        QTest::newRow("matching twin") << true << stated << sharp << true;
        QTest::newRow("plain screen") << false << stated << sharp << false;
        QTest::newRow("no twin") << true << stated << QByteArray() << false;
        QTest::newRow("not a GIF") << true << stated << QByteArray("GIF-like text\n") << false;
        FileSpec fewer = threeFramesSharp();
        fewer.frames.removeLast();
        QTest::newRow("a frame fewer") << true << stated << gifFile(fewer) << false;
        FileSpec moved = threeFramesSharp();
        moved.frames[1].x += 1;
        QTest::newRow("frame not at twice its place") << true << stated << gifFile(moved) << false;
        FileSpec screen = threeFramesSharp();
        screen.screen = {33, 48};
        QTest::newRow("screen not twice as large") << true << stated << gifFile(screen) << false;
        QTest::newRow("truncated")
            << true << stated << sharp.left(sharp.lastIndexOf(QByteArray::fromHex("0021F9")) + 9)
            << false;
        // The stated file within the bounds on GIFs, its twin twice as wide and
        // so beyond them.
        FileSpec wide = threeFrames(), wideSharp = threeFramesSharp();
        wide.screen.setWidth(GifLimits::MaxSide / 2 + 10);
        wideSharp.screen.setWidth(wide.screen.width() * 2);
        QTest::newRow("twin beyond the bounds")
            << true << gifFile(wide) << gifFile(wideSharp) << false;
    }
    void sharpFramesOnScaledScreens() {
        QFETCH(bool, scaled);
        QFETCH(QByteArray, statedFile);
        QFETCH(QByteArray, sharpFile);
        QFETCH(bool, sharpUsed);
        if (scaled)
            m_window->move(810, 10);
        QTRY_COMPARE(m_box->devicePixelRatioF(), scaled ? 2.0 : 1.0);
        write("Title1.gif", statedFile);
        if (!sharpFile.isEmpty())
            write("Title1@2x.gif", sharpFile);

        QVERIFY(modAniGif::LoadGifFrames("Title1.gif", *m_array, m_sink, "Title1@2x.gif"));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_array->count(), 3);
        QCOMPARE((QStringList{m_array->tag(0), m_array->tag(1), m_array->tag(2)}),
                 (QStringList{"100", "500", "10"}));
        // Element 0 at 120 twips (8 px), the others by their offsets in the stated file.
        const GifCut cut = cutGifFrames(statedFile);
        for (int n = 0; n < 3; ++n) {
            const QRect place =
                n == 0 ? QRect(QPoint(8, 8), cut.screen) : cut.frames[n].rect.translated(8, 8);
            const QPixmap picture = m_array->picture(n);
            QCOMPARE(m_array->geometry(n), place);
            QCOMPARE(picture.devicePixelRatio(), sharpUsed ? 2.0 : 1.0);
            QCOMPARE(picture.size(), place.size() * (sharpUsed ? 2 : 1));
            QCOMPARE(colourAt(picture, 0, 0), sharpUsed ? kColours[3] : kColours[n]);
        }
        QCOMPARE(m_array->count(), 3);
    }

    // A window moved to a screen of another scale redraws its frames for it and
    // goes on with the frame it shows.
    void framesFollowTheScreen() {
        write("Candle7.gif", gifFile(threeFrames()));
        write("Candle7@2x.gif", gifFile(threeFramesSharp()));
        GifAnimation gif(m_array, m_sink);
        QVERIFY(gif.start("Candle7.gif", "Candle7@2x.gif"));
        gif.tick();
        const auto densities = [&] {
            QList<qreal> out;
            for (int n = 0; n < m_array->count(); ++n)
                out << m_array->picture(n).devicePixelRatio();
            return out;
        };
        QCOMPARE(densities(), (QList<qreal>{1, 1, 1}));
        m_window->move(810, 10);
        QTRY_COMPARE(densities(), (QList<qreal>{2, 2, 2}));
        QCOMPARE(m_array->geometry(1), QRect(18, 28, 2, 3));
        QCOMPARE(gif.frame(), 1);
        QVERIFY(m_array->visible(1) && !m_array->visible(0));
        m_window->move(10, 10);
        QTRY_COMPARE(densities(), (QList<qreal>{1, 1, 1}));
        QCOMPARE(colourAt(m_array->picture(2), 0, 0), kColours[2]);
        QVERIFY(m_messages.isEmpty());
    }

    // Pending events run after each frame: a timer due before the load fires once
    // frame 1 is in, and a window closed by such an event ends the load quietly.
    void eventsRunBetweenFrames() {
        write("Candle7.gif", gifFile(threeFrames()));
        int countAtTick = -1;
        QTimer::singleShot(0, m_array, [&] { countAtTick = m_array->count(); });
        QVERIFY(modAniGif::LoadGifFrames("Candle7.gif", *m_array, m_sink));
        QCOMPARE(countAtTick, 1);

        QPointer<QWidget> window = new QWidget;
        auto *box = new QWidget(window);
        auto *array = new ImageArray(box, 0, 0, 600, 3000);
        GifAnimation gif(array, m_sink);
        QTimer::singleShot(0, window, [&] { delete window.data(); });
        QVERIFY(!gif.start("Candle7.gif"));
        QVERIFY(window.isNull());
        gif.tick();
        QVERIFY(m_messages.isEmpty());
    }
};

// Two screens side by side: the first at 100 %, the second at 200 %, as
// Qt derives a device pixel ratio of 2 from 192 dots per inch.
int main(int argc, char **argv) {
    QTemporaryDir config;
    const QString screens = config.filePath("screens.json");
    QFile f(screens);
    if (!f.open(QIODevice::WriteOnly) || f.write(R"({"screens": [
            {"name": "plain", "x": 0, "y": 0, "width": 800, "height": 600,
             "logicalDpi": 96, "logicalBaseDpi": 96},
            {"name": "scaled", "x": 800, "y": 0, "width": 1600, "height": 1200,
             "logicalDpi": 192, "logicalBaseDpi": 96}]})") < 0)
        return 1;
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    TestMediaGif test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_media_gif.moc"
