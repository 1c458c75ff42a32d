// The title screen, the main window's menus and defaults, and the exit sequence.
#include "app/corvan1.h"
#include "app/form88.h"
#include "app/form99.h"
#include "app/program.h"
#include "media/ctest.h"
#include "media/programcursor.h"
#include "media/titlemusic.h"
#include "platform/cursorfile.h"
#include "platform/messagebox.h"
#include "reading/form5.h"
#include "reading/tile.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeAll()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    flushDeletes();
}
} // namespace

class TestAppFoundation : public QObject {
    Q_OBJECT
    std::function<void()> m_musicOff, m_normalCursor;
private slots:
    void initTestCase()
    {
        // Run in the data folder, as the program does; no message box may block.
        QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR"));
        messagebox::setCapture([](const messagebox::Message &) {});
        m_musicOff = Program::instance().musicOff;
        m_normalCursor = Program::instance().normalCursor;
    }
    void init()
    {
        // The program's own steps, except that ending it is left out.
        Program::instance().endProgram = [] {};
        Program::instance().musicOff = m_musicOff;
        Program::instance().normalCursor = m_normalCursor;
    }
    void cleanup() { closeAll(); }

    void defaultsAfterLoad()
    {
        Form99 *f = Program::instance().showMainWindow();
        for (const char *name : {"Major_Arcane", "Celtic_Cross", "Music_ON", "Crystal_Eternity"})
            QVERIFY2(f->action(name)->isChecked(), name);
        for (const char *name : {"Major_Minor_Arcane", "Star_Spread", "Music_OFF", "Andante"})
            QVERIFY2(!f->action(name)->isChecked(), name);
        QCOMPARE(f->reading.SpreadCode, int16_t(2));
        QCOMPARE(f->spreadOption(), 4);
        QVERIFY(f->reading.Option1 && !f->reading.Option2);
        QCOMPARE(f->reading.CurrentCard, int16_t(0));
        QCOMPARE(f->reading.PositionCard, (std::array<int16_t, 14>{}));
        QVERIFY(f->Command19->isVisible());
        QVERIFY(f->Command20->isHidden());
        for (int n = 1; n <= 13; ++n)
            QVERIFY(f->tiles[n]->isHidden());
    }

    void menuTreeAndCaptions()
    {
        Form99 *f = Program::instance().showMainWindow();
        QStringList tops;
        for (QAction *a : f->menuBar()->actions())
            tops << a->text();
        const QStringList expected = {
            "       File        ",   "      Card Decks       ", "       Cards          ",
            "    Card Spreads    ",  "      Audio Control      ", "      Print Control       ",
            "      Information       ", "      Quit       "};
        QCOMPARE(tops, expected);

        auto captions = [&](const char *menuName) {
            QStringList out;
            for (QAction *a : f->action(menuName)->menu()->actions())
                out << a->text();
            return out;
        };
        QCOMPARE(captions("File"), (QStringList{"Credits", "Cursor", "Exit"}));
        QCOMPARE(captions("Cursor"), (QStringList{"Lace Cursor", "Blue Cursor", "Normal Cursor"}));
        QCOMPARE(captions("Card_Decks"),
                 (QStringList{"22 Card Major Arcane", "78 Card Major / Minor Arcane"}));
        QCOMPARE(captions("Card_Spread"),
                 (QStringList{"Star Spread", "Celtic Cross", "French Cross", "Daily Horoscope",
                              "Weekly Horoscope", "Questions /Answers", "Planetary Spread",
                              "Consequesnces Spread", "3 Card Past, Present, Future",
                              "9 Card Past, Present, Future", "Zodiac Spread"}));
        QCOMPARE(captions("Audio_Control"),
                 (QStringList{"Music Selections", "Music ON", "Music OFF"}));
        QCOMPARE(captions("Music_Selections"),
                 (QStringList{"Andante", "Angelic Embrace", "An Angel's Dream",
                              "Love Theme part ii", "When Angels Cry", "Moon Goddess",
                              "Crystal Eternity", "Solo nel Vento"}));
        QCOMPARE(captions("Print_Control"), QStringList{"Print Reading"});
        QCOMPARE(captions("Information"),
                 (QStringList{"FAQ", "Program History", "Problem Analysis", "Program Contents",
                              "Program Installation", "Program Help Text"}));
        QCOMPARE(captions("InyCards"), (QStringList{"Major Arcane", "Minor Arcane"}));
        QCOMPARE(captions("Min_Arcane"), (QStringList{"Batons", "Cups", "Swords", "Pentacles"}));
        QCOMPARE(captions("Maj_Arcane").size(), 22);
        QVERIFY(f->action("Quit")->menu() == nullptr);
        for (QAction *a : f->findChildren<QAction *>())
            QVERIFY(a->isEnabled() && a->isVisible());
    }

    void everyTitleControlOpensTheMainWindow_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *c : {"", "picHolder", "Label1", "Label2", "Picture1", "Picture2",
                              "Picture3", "Credits", "lblMsg"})
            QTest::newRow(*c ? c : "window") << QString(c);
    }
    void everyTitleControlOpensTheMainWindow()
    {
        QFETCH(QString, control);
        QPointer<Corvan1> title = new Corvan1;
        Program::instance().registerWindow(title);
        title->Form_Load();
        QVERIFY(Program::instance().backdrop()->isVisible());
        QWidget *target = control.isEmpty() ? title.data() : title->findChild<QWidget *>(control);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        flushDeletes();
        QVERIFY(title.isNull());
        auto *main = qobject_cast<Form99 *>(Program::instance().window("Form99"));
        QVERIFY(main && main->isVisible());
        QVERIFY(Program::instance().backdrop()->isVisible());
    }

    void creditsRiseAndWrap()
    {
        Corvan1 title;
        title.Form_Load();
        QCOMPARE(title.creditsTop(), Corvan1::kCreditsHeight);
        QVERIFY(title.tmrScroll->isActive());
        QCOMPARE(title.tmrScroll->interval(), 10);
        title.tmrScroll_Timer();
        QCOMPARE(title.creditsTop(), Corvan1::kCreditsHeight - 10);
        // Runs up until its top reaches minus its height (at least the stored
        // height, more when the text needs it), then starts again below.
        const int height = title.lblMsg->height() * 15;
        QVERIFY(height >= Corvan1::kMsgHeight);
        int ticks = 1;
        while (title.creditsTop() > -height) {
            title.tmrScroll_Timer();
            ++ticks;
        }
        QCOMPARE(ticks, (Corvan1::kCreditsHeight + height + 9) / 10);
        title.tmrScroll_Timer();
        QCOMPARE(title.creditsTop(), Corvan1::kCreditsHeight);
        title.tmrScroll->stop();
    }

    void exitClosesOpenWindowsInOrder()
    {
        Program &p = Program::instance();
        QStringList steps;
        p.musicOff = [&] { steps << "music off"; };
        p.normalCursor = [&] { steps << "normal cursor"; };
        p.endProgram = [&] { steps << "end"; };
        Form99 *f = p.showMainWindow();
        p.form1();
        f->trigger("Fool"); // opens the card window
        QVERIFY(f->form5() && f->form5()->isVisible());
        f->trigger("Quit");
        QCOMPARE(p.lastExitClosed, (QStringList{"Form1", "Form5", "Form99"}));
        QCOMPARE(steps, (QStringList{"music off", "normal cursor", "end"}));
        QVERIFY(!f->isVisible());

        steps.clear();
        p.showMainWindow()->trigger("Exit");
        QCOMPARE(steps.last(), QString("end"));
        QCOMPARE(Program::exitOrder(),
                 (QStringList{"FAQ", "Form1", "Form19", "Form2", "Form21", "Form5", "Form99", "GD2",
                              "GD4", "RHelp", "Corvan1"}));
    }

    void musicMenuMovesCheckMarks()
    {
        Form99 *f = Program::instance().showMainWindow();
        TitleMusic &music = Corvan1::music();
        f->trigger("Moon_Goddess");
        QCOMPARE(QString::fromStdString(music.trackFile()), QString("Night1.xm"));
        QVERIFY(f->action("Moon_Goddess")->isChecked() && f->action("Music_ON")->isChecked());
        QVERIFY(!f->action("Crystal_Eternity")->isChecked());
        f->trigger("Music_OFF");
        QVERIFY(!music.playerExists());
        QVERIFY(f->action("Music_OFF")->isChecked() && !f->action("Music_ON")->isChecked());
        f->trigger("Music_ON");
        QVERIFY(music.playerExists());
        QCOMPARE(QString::fromStdString(music.trackFile()), QString("Night1.xm"));
        f->trigger("Quit"); // the exit sequence stops the music
        QVERIFY(!music.playerExists());
    }

    void cursorThemes()
    {
        Form99 *f = Program::instance().showMainWindow();
        // The Blue theme is the load's last step: an animated cursor in force.
        QVERIFY(CTest::ThemeCursor && CTest::ThemeCursor->isAnimated());
        QCOMPARE(ProgramCursor::instance()->current().shape(), Qt::BitmapCursor);
        f->trigger("Lace_Cursor");
        const auto lace = CTest::ThemeCursor;
        QVERIFY(lace && lace->isAnimated());
        f->trigger("Normal_Cursor");
        QVERIFY(CTest::ThemeCursor && !CTest::ThemeCursor->isAnimated());
        QVERIFY(ProgramCursor::instance()->cursor() == CTest::ThemeCursor);
    }

    void windowFlags()
    {
        Form99 *f = Program::instance().showMainWindow();
        const Qt::WindowFlags flags = f->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
        QCOMPARE(f->centralWidget()->size(), QSize(794, 615));
        QCOMPARE(f->windowTitle(), QString("Corvan Tarot - The Ostrane Arcane - Velwyn Edition"));
        Form88 *back = Program::instance().backdrop();
        QVERIFY(!back->isEnabled());
        QVERIFY(!(back->windowFlags() & Qt::WindowCloseButtonHint));
        Corvan1 title;
        QVERIFY(!(title.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(title.size(), QSize(794, 635));
    }

    // A close asked for by the window manager (Alt+F4) leaves the main window
    // and the title screen up: only Quit/Exit and the title click move on.
    void windowManagerCannotClose()
    {
        Form99 *f = Program::instance().showMainWindow();
        QPointer<Corvan1> title = new Corvan1;
        title->show();
        for (QWidget *w : {static_cast<QWidget *>(f), static_cast<QWidget *>(title.data())}) {
            QVERIFY(w->windowHandle());
            // What the platform delivers when the window manager asks to close.
            QCloseEvent request;
            QCoreApplication::sendEvent(w->windowHandle(), &request);
            flushDeletes();
            QVERIFY2(!title.isNull() && w->isVisible(), qPrintable(w->objectName()));
        }
        f->trigger("Quit"); // the program's own close still works
        QVERIFY(!f->isVisible());
    }

    void controlsCarryAccessibleNames()
    {
        Form99 *f = Program::instance().showMainWindow();
        Corvan1 title;
        for (QWidget *root : {static_cast<QWidget *>(f), static_cast<QWidget *>(&title)})
            for (QWidget *w : root->findChildren<QWidget *>()) {
                if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                    continue;
                const bool named = !w->accessibleName().isEmpty() ||
                                   qobject_cast<QLabel *>(w) || qobject_cast<QPushButton *>(w) ||
                                   qobject_cast<QMenu *>(w) || w->objectName() == "Table" ||
                                   w->objectName() == "Picture6";
                QVERIFY2(named, qPrintable(w->objectName()));
            }
    }
};

QTEST_MAIN(TestAppFoundation)
#include "test_app_foundation.moc"
