/*
 * Tests CursorThemes and ProgramCursor against cursor files written into a temporary working
 * directory before each test: two animated themes and one still arrow. Each test gets a fresh
 * ProgramCursor and a CursorThemes built on it from init(), so no test sees cursor state left by
 * another. Each test chooses a theme through CursorThemes, then reads back what ProgramCursor
 * holds (file, step, interval, animation) and what widgets actually show, sampling the cursor
 * pixmap's colour and hot spot. Steps are driven by calling advance() directly, so no test waits
 * on a timer.
 */
#include "cursorfixtures.h"
#include "media/cursorthemes.h"
#include "media/programcursor.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace cursorfixtures;

namespace {

// Each theme's frames have their own colours, so the cursor shown tells which
// file and which frame it came from.
const QList<QColor> LaceColours = {Qt::magenta, Qt::yellow};
// Rates per frame; the data rows below expect rate 3 to give a step of 50 ms and rate 6 one of 100
// ms.
const QList<quint32> LaceRates = {3, 9};
const QList<QColor> BlueColours = {Qt::blue, Qt::cyan, Qt::darkBlue};
// Step order as indices into the frames: four steps over three frames, so frame 1 is shown twice
// per round.
const QList<quint32> BlueSeq = {0, 1, 2, 1};
const QList<quint32> BlueRates = {6, 12, 30, 60};
const QColor NormalColour = Qt::black;
const QPoint NormalHotSpot(2, 3);

QByteArray laceFile() {
    Ani a;
    a.icons = {cur(picture(LaceColours[0]), {4, 4}), cur(picture(LaceColours[1]), {4, 4})};
    a.rates = LaceRates;
    return ani(a);
}

// Frame i gets hot spot (i, 10 + i), so the hot spot as well as the colour tells which frame is
// shown; passing other colours writes a changed file under the same name.
QByteArray blueFile(const QList<QColor> &colours = BlueColours) {
    Ani a;
    for (int i = 0; i < colours.size(); ++i)
        a.icons << cur(picture(colours[i]), {i, 10 + i});
    a.seq = BlueSeq;
    a.rates = BlueRates;
    return ani(a);
}

void writeFile(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The pixel at (8, 8) of the widget's cursor pixmap stands for the colour of the frame shown.
QColor shownColour(const QWidget &w) {
    return w.cursor().pixmap().toImage().pixelColor(8, 8);
}

} // namespace

class TestMediaCursor : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_oldDir;
    std::unique_ptr<ProgramCursor> m_cursor;
    std::unique_ptr<CursorThemes> m_themes;

  private slots:
    // Files are written and found by bare names, so the whole test case runs inside the temporary
    // directory and the old one is restored at the end.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_oldDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    // The themes object goes before the cursor it was built on, the same order init() uses.
    void cleanupTestCase() {
        m_themes.reset();
        m_cursor.reset();
        QDir::setCurrent(m_oldDir);
    }

    // The files are rewritten before every test because several tests remove or overwrite them.
    void init() {
        m_themes.reset();
        m_cursor = std::make_unique<ProgramCursor>();
        m_themes = std::make_unique<CursorThemes>(*m_cursor);
        writeFile("Lace.ani", laceFile());
        writeFile("Blue.ani", blueFile());
        writeFile("NORMAL01.cur", cur(picture(NormalColour), NormalHotSpot));
    }

    void themeActions_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("interval");
        // action indexes the actions array in themeActions: 0 Lace, 1 Blue, 2 Normal. Blue has
        // four steps but three frames, hence 3; interval -1 marks a still cursor.
        QTest::newRow("Lace") << 0 << LaceColours[0] << QPoint(4, 4) << 2 << 50;
        QTest::newRow("Blue") << 1 << BlueColours[0] << QPoint(0, 10) << 3 << 100;
        QTest::newRow("Normal") << 2 << NormalColour << NormalHotSpot << 1 << -1;
    }
    void themeActions() {
        QFETCH(int, action);
        QFETCH(QColor, colour);
        QFETCH(QPoint, hotSpot);
        QFETCH(int, frames);
        QFETCH(int, interval);
        QWidget window;
        window.show();
        CursorThemes &t = *m_themes;
        const std::function<void()> actions[] = {
            [&] { t.SetLaceCursor(); }, [&] { t.SetBlueCursor(); }, [&] { t.SetNormalCursor(); }};
        actions[action]();
        QVERIFY(m_cursor->cursor());
        QCOMPARE(m_cursor->cursor()->frames.size(), frames);
        QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(shownColour(window), colour);
        QCOMPARE(window.cursor().hotSpot(), hotSpot);
        // interval > 0 doubles as the expectation that the cursor animates.
        QCOMPARE(m_cursor.get()->isAnimating(), interval > 0);
        if (interval > 0)
            QCOMPARE(m_cursor.get()->stepInterval(), interval);
    }

    // Widgets shown before and after the theme is chosen, and a message box, all take frame 0;
    // widgets with a cursor of their own, set by the test or by the line edit itself as its
    // I-beam, keep it.
    void blueReachesEveryWindowButNotOwnCursors() {
        QWidget before;
        auto *edit = new QLineEdit(&before);
        QWidget pointing;
        pointing.setCursor(Qt::PointingHandCursor);
        before.show();
        pointing.show();
        m_themes->SetBlueCursor();

        QWidget after;
        after.show();
        QMessageBox box(QMessageBox::Information, "t", "x");
        box.show();
        // The cast gives the initializer list one element type.
        for (const QWidget *w : {&before, &after, static_cast<QWidget *>(&box)}) {
            QCOMPARE(shownColour(*w), BlueColours[0]);
            QCOMPARE(w->cursor().hotSpot(), QPoint(0, 10));
        }
        QCOMPARE(edit->cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(pointing.cursor().shape(), Qt::PointingHandCursor);
        // A window that picks its own cursor later keeps it through the animation.
        after.setCursor(Qt::WaitCursor);
        m_cursor.get()->advance();
        QCOMPARE(after.cursor().shape(), Qt::WaitCursor);
        // One advance moves to step 1, which shows frame BlueSeq[1], cyan.
        QCOMPARE(shownColour(before), BlueColours[BlueSeq[1]]);
        box.close();
    }

    void animationFollowsSequenceAndRates() {
        QWidget window;
        window.show();
        m_themes->SetBlueCursor();
        ProgramCursor *pc = m_cursor.get();
        // Two rounds, so the wrap back to the first step is covered.
        for (int i = 0; i < 2 * BlueSeq.size(); ++i) {
            // For example i = 7 gives step 3 and frame BlueSeq[3] = 1: cyan with hot spot (1, 11)
            // and an interval from rate 60.
            const int step = i % BlueSeq.size();
            QCOMPARE(pc->step(), step);
            QCOMPARE(shownColour(window), BlueColours[BlueSeq[step]]);
            QCOMPARE(window.cursor().hotSpot(), QPoint(BlueSeq[step], 10 + BlueSeq[step]));
            // The extra parentheses keep the brace's comma out of the macro arguments.
            QCOMPARE(pc->stepInterval(), (CursorStep{0, BlueRates[step]}.durationMs()));
            QVERIFY(pc->isAnimating());
            pc->advance();
        }
    }

    // A window hidden while the cursor steps, or while another cursor is put
    // in force, shows the step in force when it comes back.
    void hiddenWindowTakesTheStepInForce() {
        QWidget shown, hidden;
        shown.show();
        hidden.show();
        m_themes->SetBlueCursor();
        hidden.hide();
        ProgramCursor *pc = m_cursor.get();
        // Two advances reach step 2, frame 2 (dark blue), while the widget is hidden.
        pc->advance();
        pc->advance();
        hidden.show();
        QCOMPARE(shownColour(hidden), BlueColours[BlueSeq[2]]);
        hidden.hide();
        // Lace replaces Blue while the widget is hidden; the widget shown throughout is the
        // reference for what should be in force.
        m_themes->SetLaceCursor();
        pc->advance();
        hidden.show();
        QCOMPARE(hidden.cursor().hotSpot(), shown.cursor().hotSpot());
        QCOMPARE(shownColour(hidden), shownColour(shown));
    }

    void laceThenNormalLeavesNormalArrow() {
        QWidget window;
        window.show();
        m_themes->SetLaceCursor();
        m_cursor.get()->advance();
        // One advance on Lace shows its second frame.
        QCOMPARE(shownColour(window), LaceColours[1]);
        m_themes->SetNormalCursor();
        QCOMPARE(shownColour(window), NormalColour);
        QCOMPARE(window.cursor().hotSpot(), NormalHotSpot);
        QVERIFY(!m_cursor.get()->isAnimating());
        QWidget later;
        later.show();
        QCOMPARE(shownColour(later), NormalColour);
    }

    void choosingThemeAgainReloadsItsFile() {
        QWidget window;
        window.show();
        m_themes->SetBlueCursor();
        m_cursor.get()->advance();
        const std::shared_ptr<const CursorFile> first = m_cursor->cursor();
        writeFile("Blue.ani", blueFile({Qt::green, Qt::red, Qt::gray}));
        m_themes->SetBlueCursor();
        // A new file object replaces the one loaded first, with the step back at 0 and frame 0 now
        // green.
        QVERIFY(m_cursor->cursor() != first);
        QCOMPARE(m_cursor.get()->step(), 0);
        QCOMPARE(shownColour(window), QColor(Qt::green));
    }

    void failedLoadKeepsCursorInForce_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // null: file removed
        QTest::addColumn<int>("action");
        QTest::newRow("Lace missing") << "Lace.ani" << QByteArray() << 0;
        QTest::newRow("Lace truncated") << "Lace.ani" << laceFile().left(300) << 0;
        QTest::newRow("Lace not a cursor") << "Lace.ani" << QByteArray("hello") << 0;
        QTest::newRow("NORMAL01 missing at exit") << "NORMAL01.cur" << QByteArray() << 2;
        // An empty but non-null array writes a zero-length file rather than removing it.
        QTest::newRow("Blue empty, chosen again") << "Blue.ani" << QByteArray("") << 1;
    }
    void failedLoadKeepsCursorInForce() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, action);
        QWidget window;
        window.show();
        // Blue is put in force first; every row then makes a load fail, and the checks below
        // expect Blue, at frame 0 and still animating, to remain.
        m_themes->SetBlueCursor();
        const std::shared_ptr<const CursorFile> blue = m_cursor->cursor();
        QVERIFY(blue);
        if (content.isNull())
            QVERIFY(QFile::remove(file));
        else
            writeFile(file, content);
        CursorThemes &t = *m_themes;
        const std::function<void()> actions[] = {
            [&] { t.SetLaceCursor(); }, [&] { t.SetBlueCursor(); }, [&] { t.SetNormalCursor(); }};
        actions[action]();
        // The same shared pointer is still held, so nothing was replaced.
        QCOMPARE(m_cursor.get()->cursor(), blue);
        QCOMPARE(shownColour(window), BlueColours[0]);
        QVERIFY(m_cursor.get()->isAnimating());
    }

    void missingBlueLeavesDefaultArrow() {
        QVERIFY(QFile::remove("Blue.ani"));
        QWidget window;
        window.show();
        m_themes->SetBlueCursor();
        QVERIFY(!m_cursor->cursor());
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        // No cursor was set on the widget at all, so it keeps Qt's default arrow.
        QVERIFY(!window.testAttribute(Qt::WA_SetCursor));
        QVERIFY(!m_cursor.get()->isAnimating());
    }
};

QTEST_MAIN(TestMediaCursor)
#include "test_media_cursor.moc"
