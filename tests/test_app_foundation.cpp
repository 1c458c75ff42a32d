// The title screen, the main window's menus and defaults, and the exit sequence.
#include "app/corvan1.h"
#include "app/form5.h"
#include "app/form88.h"
#include "app/form99.h"
#include "app/tile.h"
#include "appfixture.h"
#include "content/infowindows.h"
#include "content/tracks.h"
#include "media/cursorthemes.h"
#include "media/gifanimation.h"
#include "media/musicplayer.h"
#include "media/programcursor.h"
#include "platform/cursorfile.h"
#include "platform/datafolder.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowkit.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Each test gets a fresh TestProgram in init and drops it in cleanup before closeAll runs, so no
// program, player or window setting is shared between tests.
class TestAppFoundation : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // Valid only between init and cleanup, while the fixture exists.
    Program &program() { return t->program; }
    // Hands the main window and an action's object name on to triggerAction.
    static void trigger(Form99 *f, const char *name) { triggerAction(f, name); }

  private slots:
    void initTestCase() {
        // Run in the data folder, as the program does; no message box may block.
        QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR"));
    }
    // A new fixture, with its fake plug-in, scripted deal, cursor and recorded messages, for each
    // test.
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        closeAll();
    }

    // The start as the program runs it, from the data folder the build made:
    // every file is found, so no message box appears.
    void loadingFromTheDataFolderShowsNoMessage() {
        program().showTitleScreen();
        QVERIFY(program().window("Corvan1")->isVisible());
        program().showMainWindow();
        QVERIFY(t->messages.list.isEmpty());
        // Once painted, the title screen starts the first track and its animations.
        QTRY_VERIFY(t->plugin.log.contains("Load 1 Luna1.xm"));
        auto *title = qobject_cast<Corvan1 *>(program().window("Corvan1"));
        // Both animation timers of the title screen must run.
        QTRY_VERIFY(title->tmrGIF1->timer().isActive() && title->tmrGIF2->timer().isActive());
    }

    // Every data file is read from the program's data folder, whatever the
    // working folder holds: here an empty one, and then one with a broken
    // animation of a data file's name, which must not be read.
    void dataFilesComeFromTheDataFolder() {
        const QString data = qEnvironmentVariable("VELWYN_DATA_DIR");
        // Kept so the working folder can be put back at the end.
        const QString startDir = QDir::currentPath();
        QTemporaryDir working;
        QVERIFY(QDir::setCurrent(working.path()));
        // The first pass runs in an empty working folder; the second adds a Candle7.gif holding
        // only a GIF signature, so a read from there would show a broken picture.
        for (bool decoy : {false, true}) {
            if (decoy) {
                QFile broken(working.filePath("Candle7.gif"));
                QVERIFY(broken.open(QIODevice::WriteOnly));
                broken.write("GIF89a");
            }
            FakeModPlug plugin;
            ScriptedRandom random{plainDealScript()};
            RecordedMessages messages;
            ProgramCursor cursor;
            // A Program of its own with its own doubles and an explicit DataFolder, so the folder
            // is given rather than taken from the working folder.
            Program p(plugin, random, cursor, {}, messages, DataFolder(data));
            p.showTitleScreen();
            // The track is loaded by its full path under the data folder, where a run inside the
            // data folder shows the bare name.
            QTRY_VERIFY(plugin.log.contains("Load 1 " + QDir(data).filePath("Luna1.xm")));
            Form99 *f = p.showMainWindow();
            auto *title = qobject_cast<Corvan1 *>(p.window("Corvan1"));
            QTRY_VERIFY(title->tmrGIF1->timer().isActive() && title->tmrGIF2->timer().isActive());
            QVERIFY(f->tmrGIF1->timer().isActive() && f->tmrGIF2->timer().isActive());
            // The bitmap shape shows the program's own cursor is in force.
            QCOMPARE(f->cursor().shape(), Qt::BitmapCursor);
            triggerAction(f, "Fool");
            QVERIFY(f->form5());
            // The card window's picture must differ from an all-black image of the same size and
            // format, so a picture was drawn.
            const QImage shown = cardPicture(f->form5())->surface();
            QImage blank(shown.size(), shown.format());
            blank.fill(Qt::black);
            QVERIFY(shown != blank);
            QVERIFY(messages.list.isEmpty());
        }
        QDir::setCurrent(startDir);
    }

    // The first track starts once, after the first paint, or on the click that
    // leaves a title screen not yet painted.
    void firstTrackStartsOnce() {
        // First with the paint let through, then with a click before any paint has been processed.
        for (bool paintFirst : {true, false}) {
            // A new program for each pass, since the first track starts at most once per program.
            t = std::make_unique<TestProgram>();
            Corvan1 *title = program().showTitleScreen();
            if (paintFirst)
                QTRY_VERIFY(t->plugin.log.contains("Load 1 Luna1.xm"));
            else
                QVERIFY(!t->plugin.log.contains("Load 1 Luna1.xm"));
            title->click();
            // Gives a second start, if one came, time to reach the log.
            QTest::qWait(50);
            QCOMPARE(t->plugin.log.filter("Load ").size(), 1);
            QVERIFY(t->plugin.log.contains("Load 1 Luna1.xm"));
            // Torn down inside the loop, since cleanup runs once per test, not once per pass.
            t.reset();
            closeAll();
        }
    }

    void defaultsAfterLoad() {
        Form99 *f = program().showMainWindow();
        const ReadingState &reading = program().session().state();
        for (const char *name :
             {"Major_Arcane", "Reversed_Cards", "Celtic_Cross", "Music_ON", "Crystal_Eternity"})
            QVERIFY2(f->action(name)->isChecked(), name);
        for (const char *name : {"Major_Minor_Arcane", "Star_Spread", "Music_OFF", "Andante"})
            QVERIFY2(!f->action(name)->isChecked(), name);
        // SpreadCode, deck and card index as they stand before any reading.
        QCOMPARE(reading.SpreadCode, int16_t(2));
        QCOMPARE(reading.deck, Deck::MajorArcana);
        QCOMPARE(reading.CurrentCard, int16_t(0));
        // No card placed yet: all 14 positions are zero.
        QCOMPARE(reading.PositionCard, (std::array<int16_t, 14>{}));
        // Before any reading, only Command19 of the pair is offered and all 13 table tiles are
        // hidden.
        QVERIFY(f->Command19->isVisible());
        QVERIFY(f->Command20->isHidden());
        for (int n = 1; n <= 13; ++n)
            QVERIFY(f->tile(n)->isHidden());
    }

    void menuTreeAndCaptions() {
        Form99 *f = program().showMainWindow();
        // Captions as shown, without the marks of their access keys.
        auto shown = [](const QAction *a) { return QString(a->text()).remove('&'); };
        QStringList tops;
        for (QAction *a : f->menuBar()->actions())
            tops << shown(a);
        const QStringList expected = {"       File        ",       "      Card Decks       ",
                                      "       Cards          ",    "    Card Spreads    ",
                                      "      Audio Control      ", "      Print Control       ",
                                      "      Information       ",  "      Quit       "};
        QCOMPARE(tops, expected);

        // Lists the captions of the submenu that the named action opens.
        auto captions = [&](const char *menuName) {
            QStringList out;
            for (QAction *a : f->action(menuName)->menu()->actions())
                out << shown(a);
            return out;
        };
        QCOMPARE(captions("File"), (QStringList{"Credits", "Cursor", "Exit"}));
        QCOMPARE(captions("Cursor"), (QStringList{"Lace Cursor", "Blue Cursor", "Normal Cursor"}));
        QCOMPARE(captions("Card_Decks"),
                 (QStringList{"22 Card Major Arcane", "78 Card Major / Minor Arcane",
                              "Reversed Cards"}));
        QCOMPARE(captions("Card_Spread"),
                 (QStringList{"Star Spread", "Celtic Cross", "French Cross", "Daily Horoscope",
                              "Weekly Horoscope", "Questions /Answers", "Planetary Spread",
                              "Consequesnces Spread", "3 Card Past, Present, Future",
                              "9 Card Past, Present, Future", "Zodiac Spread"}));
        QCOMPARE(captions("Audio_Control"),
                 (QStringList{"Music Selections", "Music ON", "Music OFF"}));
        QStringList trackCaptions;
        // The Music Selections menu follows content::tracks() entry for entry, in that order.
        for (const content::Track &t : content::tracks())
            trackCaptions << qs(t.caption);
        QCOMPARE(captions("Music_Selections"), trackCaptions);
        QCOMPARE(captions("Print_Control"),
                 (QStringList{"Print Reading", "Save Reading as PDF...", "Copy Reading"}));
        QCOMPARE(captions("Information"),
                 (QStringList{"FAQ", "Program History", "Problem Analysis", "Program Contents",
                              "Program Installation", "Program Help Text"}));
        QCOMPARE(captions("Min_Arcane"), (QStringList{"Batons", "Cups", "Swords", "Pentacles"}));
        // 22 entries, one per card of the 22-card deck.
        QCOMPARE(captions("Maj_Arcane").size(), 22);
        // Quit is a plain action with no submenu.
        QVERIFY(f->action("Quit")->menu() == nullptr);
        QCOMPARE(captions("InyCards"),
                 (QStringList{"Major Arcane", "Minor Arcane", "Reading Summary"}));
        // Every entry is offered, but the summary only while a reading lies on
        // the table.
        for (QAction *a : f->findChildren<QAction *>())
            QVERIFY2(a->isVisible() && a->isEnabled() == (a->objectName() != "Reading_Summary"),
                     qPrintable(a->objectName()));
    }

    void everyTitleControlOpensTheMainWindow_data() {
        // An empty name stands for the title window itself; every other name is a child widget of
        // it.
        QTest::addColumn<QString>("control");
        for (const char *c : {"", "picHolder", "Label1", "Label2", "Picture1", "Picture2",
                              "Picture3", "Credits", "lblMsg"})
            QTest::newRow(*c ? c : "window") << QString(c);
        // What a screen reader offers in place of a click.
        QTest::newRow("press action") << QString("press");
    }
    void everyTitleControlOpensTheMainWindow() {
        QFETCH(QString, control);
        // QPointer turns null once the title is deleted, which the test checks after the click.
        QPointer<Corvan1> title = program().showTitleScreen();
        QVERIFY(program().backdrop()->isVisible());
        if (control == "press") {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(title.data());
            QVERIFY(face && face->actionInterface());
            const QString press = QAccessibleActionInterface::pressAction();
            // press must be the first action offered.
            QCOMPARE(face->actionInterface()->actionNames().value(0), press);
            face->actionInterface()->doAction(press);
        } else {
            QWidget *target =
                control.isEmpty() ? title.data() : title->findChild<QWidget *>(control);
            QVERIFY(target);
            // Clicks just inside the top-left corner of the target.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        }
        // The title must be deleted, not only hidden, by the time flushDeletes returns.
        flushDeletes();
        QVERIFY(title.isNull());
        auto *main = qobject_cast<Form99 *>(program().window("Form99"));
        QVERIFY(main && main->isVisible());
        // The backdrop stays up behind the main window.
        QVERIFY(program().backdrop()->isVisible());
    }

    void creditsRiseAndWrap() {
        Corvan1 &title = *program().showTitleScreen();
        // The label starts just below the credits area, in pixels converted from twips.
        const int below = twips::px(Corvan1::kCreditsHeight);
        QCOMPARE(title.lblMsg->y(), below);
        QVERIFY(title.tmrScroll->isActive());
        QCOMPARE(title.tmrScroll->interval(), 10);
        // One tick moves it up 10 twips.
        title.tmrScroll_Timer();
        QCOMPARE(title.lblMsg->y(), twips::px(Corvan1::kCreditsHeight - 10));
        // Runs up 10 twips a step until its top reaches minus its height (at
        // least the stored height, more when the text needs it), then starts
        // again below with the next step.
        const int height = title.lblMsg->height() * int(twips::kPerPixel);
        QVERIFY(height >= Corvan1::kMsgHeight);
        int ticks = 1;
        int highest = title.lblMsg->y();
        // The bound of 100000 ticks stops the loop should the label never come back below.
        while (title.lblMsg->y() != below && ticks < 100000) {
            title.tmrScroll_Timer();
            highest = std::min(highest, title.lblMsg->y());
            ++ticks;
        }
        // The label travels kCreditsHeight + height twips at 10 per tick, rounded up, plus one
        // tick to wrap; for instance 3000 and 1500 twips give (4500 + 9) / 10 + 1 = 451 ticks.
        QCOMPARE(ticks, (Corvan1::kCreditsHeight + height + 9) / 10 + 1);
        QVERIFY(highest <= -title.lblMsg->height());
        // Stopped so it cannot move the label after the test.
        title.tmrScroll->stop();
    }

    void exitClosesOpenWindowsInOrder() {
        Program &p = program();
        QStringList steps;
        CloseWatch closes([&](const QString &name) {
            // Each close records whether a player still exists, so the expected list shows the
            // music stops before the first window closes.
            steps << (t->plugin.playing() ? "music on" : "music off") + QString(" ") + name;
        });
        connect(&p, &Program::finished, this,
                [&] { steps << "end" << (t->cursor.cursor()->isAnimated() ? "blue" : "normal"); });
        Form99 *f = p.showMainWindow();
        trigger(f, "Fool"); // opens the card window
        QVERIFY(f->form5() && f->form5()->isVisible());
        // Watched only from here, so the windows opened above are not recorded.
        closes.watch(p);
        trigger(f, "Quit");
        QCOMPARE(steps, (QStringList{"music off Form5", "music off Form99", "end", "normal"}));
        QVERIFY(!f->isVisible());

        steps.clear();
        // Exit in the File menu runs the same sequence, ending with the normal cursor.
        trigger(p.showMainWindow(), "Exit");
        QCOMPARE(steps.last(), QString("normal"));
    }

    // With every window open, the exit sequence closes them in its fixed
    // order, the title screen last, and leaves the backdrop.
    void exitClosesEveryWindowInItsOrder() {
        Program &p = program();
        QStringList closed;
        CloseWatch closes([&](const QString &name) { closed << name; });
        p.showTitleScreen();
        Form99 *f = p.showMainWindow();
        // Lays out a reading, as the summary entry is enabled only while one is on the table.
        f->Command19_Click(); // the summary needs a reading on the table
        trigger(f, "Reading_Summary");
        trigger(f, "Fool");
        // Opens every information window listed by content::infoWindows().
        for (const content::InfoWindowRecord &w : content::infoWindows())
            p.showInfoWindow(qs(w.name));
        closes.watch(p);
        trigger(f, "Quit");
        // The fixed exit order, with the title screen last.
        QCOMPARE(closed, (QStringList{"FAQ", "Form19", "Form2", "Form21", "Form5", "Form99", "GD2",
                                      "GD4", "RHelp", "Summary", "Corvan1"}));
        // A window the exit order leaves out would stay open.
        for (const content::InfoWindowRecord &w : content::infoWindows())
            QVERIFY2(!p.window(w.id) || !p.window(w.id)->isVisible(), w.name.data());
        // The backdrop is left open.
        QVERIFY(p.backdrop()->isVisible());
    }

    void musicMenuMovesCheckMarks() {
        Form99 *f = program().showMainWindow();
        MusicPlayer &music = program().music();
        // Choosing a track plays its file and moves the check marks to that track and to Music ON.
        trigger(f, "Moon_Goddess");
        QCOMPARE(QString::fromStdString(music.trackFile()), QString("Night1.xm"));
        QVERIFY(f->action("Moon_Goddess")->isChecked() && f->action("Music_ON")->isChecked());
        QVERIFY(!f->action("Crystal_Eternity")->isChecked());
        trigger(f, "Music_OFF");
        // Music OFF destroys the player, not only stops it.
        QVERIFY(!music.playerExists());
        QVERIFY(f->action("Music_OFF")->isChecked() && !f->action("Music_ON")->isChecked());
        trigger(f, "Music_ON");
        QVERIFY(music.playerExists());
        // Music ON plays the last chosen track again, not the default one.
        QCOMPARE(QString::fromStdString(music.trackFile()), QString("Night1.xm"));
        trigger(f, "Quit"); // the exit sequence stops the music
        QVERIFY(!music.playerExists());
    }

    void cursorThemes() {
        Form99 *f = program().showMainWindow();
        // The Blue theme is the load's last step: an animated cursor in force.
        const ProgramCursor &cursor = t->cursor;
        QVERIFY(cursor.cursor() && cursor.cursor()->isAnimated());
        QCOMPARE(f->cursor().shape(), Qt::BitmapCursor);
        // Kept to tell the cursors apart by identity.
        const auto blue = cursor.cursor();
        trigger(f, "Lace_Cursor");
        const auto lace = cursor.cursor();
        // Lace is another animated cursor, not the blue one.
        QVERIFY(lace && lace != blue && lace->isAnimated());
        trigger(f, "Normal_Cursor");
        // Normal gives a cursor that is not animated, while the window keeps a bitmap shape.
        QVERIFY(cursor.cursor() && !cursor.cursor()->isAnimated());
        QCOMPARE(f->cursor().shape(), Qt::BitmapCursor);
    }

    void windowFlags() {
        Form99 *f = program().showMainWindow();
        const Qt::WindowFlags flags = f->windowFlags();
        // CustomizeWindowHint with none of the button hints leaves no close, minimise or maximise
        // button.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
        // The main window's client area and the title screen's size, in pixels.
        QCOMPARE(f->centralWidget()->size(), QSize(794, 615));
        QCOMPARE(f->windowTitle(), QString("Corvan Tarot - The Ostrane Arcane - Velwyn Edition"));
        Form88 *back = program().backdrop();
        QVERIFY(!(back->windowFlags() & Qt::WindowCloseButtonHint));
        Corvan1 &title = *program().showTitleScreen();
        QVERIFY(!(title.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(title.size(), QSize(794, 635));
        // One family: every other window is a dialog of the backdrop, so that
        // window managers keep it above the backdrop, and it takes input.
        trigger(f, "BKing");
        program().showInfoWindow("FAQ");
        for (const char *name : {"Corvan1", "Form99", "Form5", "FAQ"}) {
            QWidget *w = program().window(name);
            QVERIFY2(w && w->windowType() == Qt::Dialog && w->parentWidget() == back &&
                         w->isEnabled(),
                     name);
        }
    }

    // A close from the window manager (a close box, Alt+F4) on the backdrop,
    // the title screen or the main window runs the exit sequence, as Quit does;
    // on the card window or an information window it closes that window alone.
    void windowManagerCloseEndsTheProgram_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("ends");
        for (const char *w : {"Form88", "Corvan1", "Form99"})
            QTest::newRow(w) << QString(w) << true;
        for (const char *w : {"Form5", "FAQ"})
            QTest::newRow(w) << QString(w) << false;
    }
    void windowManagerCloseEndsTheProgram() {
        QFETCH(QString, window);
        QFETCH(bool, ends);
        // Counts how many times the program reports it has finished.
        QSignalSpy finished(&program(), &Program::finished);
        if (window == "Corvan1") {
            program().showTitleScreen();
        } else {
            Form99 *f = program().showMainWindow();
            trigger(f, "BKing");
            program().showInfoWindow("FAQ");
        }
        QPointer<QWidget> w = program().window(window);
        QVERIFY(w && w->windowHandle());
        // What the platform delivers when the window manager asks to close.
        QCloseEvent request;
        // Sent to the QWindow, the way a platform close arrives, rather than a call to
        // QWidget::close.
        QCoreApplication::sendEvent(w->windowHandle(), &request);
        flushDeletes();
        if (ends) {
            QTRY_COMPARE(finished.count(), 1);
            // Every window in content::kExitOrder is gone or hidden.
            for (const content::WindowId id : content::kExitOrder)
                QVERIFY(!program().window(id) || !program().window(id)->isVisible());
        } else {
            // The closed window is deleted or hidden, and the program runs on.
            QVERIFY(w.isNull() || !w->isVisible());
            QCOMPARE(finished.count(), 0);
            QVERIFY(program().window("Form99")->isVisible());
        }
    }

    void controlsCarryAccessibleNames() {
        Form99 *f = program().showMainWindow();
        Corvan1 &title = *program().showTitleScreen();
        for (QWidget *root : {static_cast<QWidget *>(f), static_cast<QWidget *>(&title)})
            for (QWidget *w : root->findChildren<QWidget *>()) {
                // Windows with no object name and Qt's own qt_ children are skipped.
                if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                    continue;
                // Labels, buttons and menus count as named by their text; Table and Picture6 are
                // let pass by name.
                const bool named = !w->accessibleName().isEmpty() || qobject_cast<QLabel *>(w) ||
                                   qobject_cast<QPushButton *>(w) || qobject_cast<QMenu *>(w) ||
                                   w->objectName() == "Table" || w->objectName() == "Picture6";
                QVERIFY2(named, qPrintable(w->objectName()));
            }
    }
};

// A full QApplication, since the tests open widgets.
QTEST_MAIN(TestAppFoundation)
#include "test_app_foundation.moc"
