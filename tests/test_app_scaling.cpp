// The program on screens scaled to 100, 150 and 200 %: the four animations are
// drawn for the screen they are on, also after their window moves to a screen
// of another scale, and the cursor grows with the scale.
#include "app/corvan1.h"
#include "app/form99.h"
#include "content/datafiles.h"
#include "media/imagearray.h"
#include "media/modanigif.h"

#include "appfixture.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString qs(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QScreen *screenAt(qreal dpr) {
    for (QScreen *s : QGuiApplication::screens())
        if (s->devicePixelRatio() == dpr)
            return s;
    return nullptr;
}

void moveTo(QWidget *window, qreal dpr) {
    QScreen *screen = screenAt(dpr);
    QVERIFY(screen);
    window->move(screen->geometry().topLeft() + QPoint(4, 4));
    QTRY_COMPARE(window->devicePixelRatioF(), dpr);
}

// Counts the aligned 2 x 2 pixel blocks inside `area` (in the widget's logical
// pixels), as the widget is drawn on its screen, and those whose four pixels
// are alike: a picture enlarged from a smaller one is almost all such blocks.
// A block inside a flat area (its four neighbours alike and of its colour,
// as on the black ground the animations stand on) is alike at any density and
// tells nothing, so those are left out; `all` counts them too.
struct Blocks {
    int all = 0, alike = 0;     // every block
    int counted = 0, sharp = 0; // outside flat areas; of them, not alike
};

void countBlocks(QWidget *widget, const QRect &area, Blocks &blocks) {
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = widget->devicePixelRatioF();
    // In device pixels, a pixel in from each edge so no block reaches outside.
    const QRect r(qCeil(area.x() * dpr) + 1, qCeil(area.y() * dpr) + 1,
                  qFloor(area.width() * dpr) - 2, qFloor(area.height() * dpr) - 2);
    const int x0 = (r.left() + 1) & ~1, y0 = (r.top() + 1) & ~1;
    const int columns = (r.right() + 1 - x0) / 2, rows = (r.bottom() + 1 - y0) / 2;
    // The colour of each alike block, or an impossible colour (alpha 0) for others.
    QList<QRgb> grid(qsizetype(columns) * rows, 0);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const int x = x0 + 2 * col, y = y0 + 2 * row;
            const QRgb p = shot.pixel(x, y);
            if (shot.pixel(x + 1, y) == p && shot.pixel(x, y + 1) == p &&
                shot.pixel(x + 1, y + 1) == p)
                grid[row * columns + col] = p;
        }
    const auto at = [&](int col, int row) {
        return col < 0 || row < 0 || col >= columns || row >= rows ? 0 : grid[row * columns + col];
    };
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const QRgb p = at(col, row);
            ++blocks.all;
            blocks.alike += p != 0;
            if (p != 0 && at(col - 1, row) == p && at(col + 1, row) == p && at(col, row - 1) == p &&
                at(col, row + 1) == p)
                continue;
            ++blocks.counted;
            blocks.sharp += p == 0;
        }
}

// The blocks of an animation's area over all its frames, each shown alone.
Blocks animationBlocks(ImageArray *array) {
    Blocks blocks;
    for (int shown = 0; shown < array->count(); ++shown) {
        for (int n = 0; n < array->count(); ++n)
            array->setVisible(n, n == shown);
        countBlocks(array->container(), array->geometry(0), blocks);
    }
    return blocks;
}

// The share of alike blocks outside flat areas.
double alikeShare(const Blocks &b) {
    return b.counted ? 1.0 - double(b.sharp) / b.counted : 1.0;
}

} // namespace

class TestAppScaling : public QObject {
    Q_OBJECT

    // Each animation's share of alike blocks at every scale, checked at 2x:
    // drawn for the density, and (to show what the check catches) the frames
    // of the stated file enlarged.
    void checkAnimations(QWidget *window, const QList<ImageArray *> &arrays,
                         const QStringList &files, const char *what) {
        for (qreal dpr : {2.0, 1.5, 1.0}) {
            moveTo(window, dpr);
            for (int i = 0; i < arrays.size(); ++i) {
                const Blocks b = animationBlocks(arrays[i]);
                qInfo("%s, animation %d at %g x: %.0f %% of 2x2 blocks alike outside flat "
                      "areas (%.0f %% of all)",
                      what, i + 1, dpr, 100 * alikeShare(b), 100.0 * b.alike / b.all);
                if (dpr == 2.0)
                    QVERIFY2(alikeShare(b) <= 0.60, qPrintable(QString("%1, animation %2: %3 %")
                                                                   .arg(what)
                                                                   .arg(i + 1)
                                                                   .arg(100 * alikeShare(b))));
            }
        }
        moveTo(window, 2.0);
        for (int i = 0; i < arrays.size(); ++i) {
            QVERIFY(modAniGif::RedrawGifFrames(files[i], *arrays[i]));
            const Blocks b = animationBlocks(arrays[i]);
            qInfo("%s, animation %d enlarged from 1x at 2 x: %.0f %% (%.0f %% of all)", what, i + 1,
                  100 * alikeShare(b), 100.0 * b.alike / b.all);
            QVERIFY(alikeShare(b) > 0.9);
        }
    }

  private slots:
    void initTestCase() { QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR")); }
    void cleanup() { closeAll(); }

    void titleAnimationsAreSharp() {
        TestProgram t;
        Corvan1 *title = t.program.showTitleScreen();
        QTRY_VERIFY(title->imgGIF1->count() > 1 && title->imgGIF2->count() > 1);
        // Wherever the window manager put it, on the 200 % screen it shows 2x frames.
        moveTo(title, 2.0);
        QCOMPARE(title->imgGIF1->picture(0).devicePixelRatio(), 2.0);
        QCOMPARE(title->imgGIF1->picture(1).devicePixelRatio(), 2.0);
        checkAnimations(title, {title->imgGIF1, title->imgGIF2},
                        {qs(datafiles::title1), qs(datafiles::title2)}, "title screen");
    }

    void candlesAndCursorAreSharp() {
        TestProgram t;
        t.program.showTitleScreen();
        Form99 *main = t.program.showMainWindow();
        QVERIFY(main);
        QTRY_VERIFY(main->imgGIF1->count() > 1 && main->imgGIF2->count() > 1);
        checkAnimations(main, {main->imgGIF1, main->imgGIF2},
                        {qs(datafiles::candle7), qs(datafiles::candle8)}, "main window");

        // The Blue cursor, 32 px on the plain screen and larger on scaled ones.
        for (qreal dpr : {1.0, 1.5, 2.0}) {
            moveTo(main, dpr);
            QTRY_VERIFY(!main->cursor().pixmap().isNull());
            const int width = main->cursor().pixmap().width();
            qInfo("cursor at %g x: %d px", dpr, width);
            QCOMPARE(width >= 48, dpr >= 1.5);
            QVERIFY(width >= 32);
        }
    }
};

// Three screens side by side, scaled to 200, 150 and 100 % (Qt derives the
// device pixel ratio from the dots per inch); the first, where windows open,
// is the 200 % one.
int main(int argc, char **argv) {
    QTemporaryDir config;
    const QString screens = config.filePath("screens.json");
    QFile f(screens);
    if (!f.open(QIODevice::WriteOnly) || f.write(R"({"screens": [
            {"name": "200", "x": 0, "y": 0, "width": 2560, "height": 1600,
             "logicalDpi": 192, "logicalBaseDpi": 96},
            {"name": "150", "x": 2560, "y": 0, "width": 1920, "height": 1200,
             "logicalDpi": 144, "logicalBaseDpi": 96},
            {"name": "100", "x": 4480, "y": 0, "width": 1280, "height": 800,
             "logicalDpi": 96, "logicalBaseDpi": 96}]})") < 0)
        return 1;
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    TestAppScaling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_scaling.moc"
