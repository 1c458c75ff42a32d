// The information windows: opening, bringing to the front, closing by a
// click, the exit sequence, their layout and their fixed texts.
#include "app/form88.h"
#include "app/form99.h"
#include "app/infowindow.h"
#include "appfixture.h"
#include "content/identity.h"
#include "content/infowindows.h"
#include "content/installpaths.h"
#include "content/tracks.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/windowkit.h"
#include "print/readingrecord.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

namespace {
// Every window of fixed texts in the table, so that one added there is
// checked like the others.
QStringList fixedWindows() {
    // The list keeps the order of content::infoWindows(), so the data rows built from it come out
    // in table order, and records without fixedTexts are left out.
    QStringList names;
    for (const content::InfoWindowRecord &w : content::infoWindows())
        if (w.fixedTexts)
            names << qs(w.name);
    return names;
}
// These are the only two text colours a fixed window's label may carry: opensWithHeading expects
// the orange one only for the FAQ heading, and labelsPlacedColouredAndFitting accepts either.
const QColor kRedExpected(255, 0, 0);
const QColor kOrangeExpected(255, 192, 128);

// The program of the running test.
std::unique_ptr<TestProgram> current;
// This dereferences the fixture made in init, so it may only be called inside a test function,
// between init and cleanup.
Program &prog() {
    return current->program;
}

// Only visible widgets count, so a closed window still waiting for deletion is skipped; tests use
// the count to prove that just one window of a name is showing.
QList<QWidget *> openWindowsNamed(const QString &name) {
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << w;
    return found;
}

// Returns null when the window is not open or has no label of that object name; callers that chain
// ->text() rely on both existing.
QLabel *label(const QString &window, const char *name) {
    QWidget *w = prog().window(window);
    return w ? w->findChild<QLabel *>(name) : nullptr;
}

// The palette's WindowText role is the role QLabel paints its text with, so this is the colour the
// colour checks compare.
QColor textColour(const QLabel *l) {
    return l->palette().color(QPalette::WindowText);
}
} // namespace

class TestAppInfo : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {}
    // Each test function builds a new TestProgram into the shared pointer that prog() reads, so
    // windows opened by one test never carry over into the next.
    void init() { current = std::make_unique<TestProgram>(); }
    // The program is reset first and flushDeletes runs after it, so whatever the teardown left for
    // deferred deletion is gone before the next init.
    void cleanup() {
        current.reset();
        flushDeletes();
    }

    // Each row gives the heading label, the start of its text, the window size and the heading
    // rectangle in twips, and the heading's point size; the test converts twips to pixels with the
    // twips helpers, so rows stay in twips.
    void opensWithHeading_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("twipsSize");
        QTest::addColumn<QRect>("headingTwips");
        QTest::addColumn<double>("points");
        // FAQ has no heading: its single label starts with the first question.
        QTest::newRow("FAQ") << "FAQ"
                             << "Label1"
                             << "1. Is or will the program be available in another language?"
                             << QSize(5970, 7560) << QRect(120, 120, 5655, 7335) << 8.25;
        QTest::newRow("GD4") << "GD4"
                             << "Label3"
                             << "History of Corvan Tarot - The Ostrane Arcane" << QSize(6405, 6120)
                             << QRect(240, 360, 5895, 375) << 9.75;
        QTest::newRow("Form21") << "Form21"
                                << "Label1"
                                << "Problem Analysis" << QSize(6150, 6045)
                                << QRect(240, 1320, 5775, 375) << 13.5;
        QTest::newRow("Form2") << "Form2"
                               << "Label2"
                               << "This program uses the following files: " << QSize(6030, 6105)
                               << QRect(120, 720, 5655, 255) << 9.75;
        QTest::newRow("Form19") << "Form19"
                                << "Label1"
                                << "Installation Instructions" << QSize(6045, 6075)
                                << QRect(480, 1800, 5055, 495) << 13.5;
        // RHelp's heading starts with two spaces, and because the test uses startsWith, those
        // leading blanks must match too.
        QTest::newRow("RHelp") << "RHelp"
                               << "Label1"
                               << "  Use the following steps to read your cards:"
                               << QSize(6045, 7560) << QRect(120, 120, 5535, 375) << 9.75;
        QTest::newRow("GD2") << "GD2"
                             << "Label1"
                             << "Credits" << QSize(5760, 6060) << QRect(480, 240, 4935, 495)
                             << 13.5;
    }
    void opensWithHeading() {
        QFETCH(QString, window);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        QFETCH(QSize, twipsSize);
        QFETCH(QRect, headingTwips);
        QFETCH(double, points);

        // The window must not exist before the first choice, so every check below sees a window
        // made by this call rather than one left over.
        QVERIFY(!prog().window(window));
        prog().showInfoWindow(window);
        QWidget *w = prog().window(window);
        QVERIFY(qobject_cast<InfoWindow *>(w));
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Corvan Tarot - Velwyn Edition"));
        // An exact size from the twips row, together with equal minimum and maximum sizes, means
        // the user cannot resize the window.
        QCOMPARE(w->size(), QSize(twips::px(twipsSize.width()), twips::px(twipsSize.height())));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));

        // Only the close box may appear in the title bar; the minimise and maximise hints must be
        // cleared.
        const Qt::WindowFlags flags = w->windowFlags();
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), false);
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), false);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // One of the program's windows, above the backdrop and out of the task bar.
        QCOMPARE(w->windowType(), Qt::Dialog);
        QCOMPARE(w->parentWidget(), prog().backdrop());

        // The available geometry excludes panels, so the window is centred on the free desktop
        // area, within a Manhattan distance of 10 px.
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Centred on the screen, give or take the platform's window frame.
        QVERIFY((w->geometry().center() - screenCentre).manhattanLength() <= 10);

        QLabel *l = w->findChild<QLabel *>(heading);
        QVERIFY(l);
        // startsWith is used because the FAQ label continues past its first question; on failure
        // the actual text is printed.
        QVERIFY2(l->text().startsWith(text), qPrintable(l->text()));
        QCOMPARE(textColour(l), window == "FAQ" ? kOrangeExpected : kRedExpected);
        // The rectangle is rebuilt through twips::rect from the row's twips, so x, y, width and
        // height must all equal the converted values.
        QCOMPARE(l->geometry(), twips::rect(headingTwips.x(), headingTwips.y(),
                                            headingTwips.width(), headingTwips.height()));
        QCOMPARE(l->font().pointSizeF(), points);
        // The FAQ and RHelp headings must not be horizontally centred; every other heading must
        // be.
        QCOMPARE(l->alignment().testFlag(Qt::AlignHCenter), window != "FAQ" && window != "RHelp");
    }

    // Choosing a window that is already open must bring that same window to the front, not make a
    // second one.
    void secondChoiceLeavesOneWindowInFront() {
        prog().showInfoWindow("FAQ");
        // A QPointer becomes null if the FAQ window is destroyed, so the checks after the flush
        // can tell a raised window from a recreated one.
        QPointer<QWidget> faq = prog().window("FAQ");
        prog().showInfoWindow("GD4");
        // QTRY_COMPARE polls, because activation arrives through window-system events rather than
        // at once.
        QTRY_COMPARE(QApplication::activeWindow(), prog().window("GD4"));

        prog().showInfoWindow("FAQ");
        // Flushing before the checks lets any deletion that the second choice scheduled take
        // place, so a replaced window would show up as a null pointer.
        flushDeletes();
        QVERIFY(faq);
        QCOMPARE(prog().window("FAQ"), faq.data());
        QCOMPARE(openWindowsNamed("FAQ").size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), faq.data());
        // Several information windows may be open at once.
        QVERIFY(prog().window("GD4")->isVisible());
    }

    // Each fixed window gets two rows, a click on its heading and a click on bare background, plus
    // two rows for body labels; "at" is in the clicked widget's own coordinates.
    void clickCloses_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("target"); // a label, or empty for the background
        QTest::addColumn<QPoint>("at");
        for (const QString &name : fixedWindows()) {
            // The first label of a record is the window's heading.
            const QString heading = qs(content::infoWindow(name.toStdString())->labels[0].name);
            QTest::newRow(qPrintable(name + " heading")) << name << heading << QPoint(3, 3);
            // The test checks that (2, 2) holds no child label, so this row really hits the window
            // itself.
            QTest::newRow(qPrintable(name + " background")) << name << QString() << QPoint(2, 2);
        }
        QTest::newRow("RHelp body") << "RHelp"
                                    << "Label7" << QPoint(20, 20);
        QTest::newRow("GD2 music line") << "GD2"
                                        << "Label13" << QPoint(10, 5);
    }
    void clickCloses() {
        QFETCH(QString, window);
        QFETCH(QString, target);
        QFETCH(QPoint, at);

        prog().showInfoWindow(window);
        QPointer<QWidget> w = prog().window(window);
        QVERIFY(w);
        // With an empty target the click goes to the window at "at"; otherwise it goes to the
        // named label.
        QWidget *clicked = target.isEmpty() ? w.data() : w->findChild<QLabel *>(target);
        QVERIFY(clicked);
        if (target.isEmpty())
            QVERIFY(!w->childAt(at)); // the point is background, not a label
        // QTest delivers a real press and release, so the widget's own mouse handling decides
        // whether the window closes.
        QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
        flushDeletes();
        // Both the guarded pointer and the program's lookup must be empty: the window must be
        // destroyed, not just hidden.
        QVERIFY(!w);
        QVERIFY(!prog().window(window));

        // The next choice makes it anew, with the same texts.
        prog().showInfoWindow(window);
        // The reopened window must hold exactly one label for each entry in its record's label
        // list.
        QWidget *again = prog().window(window);
        QVERIFY(again && again->isVisible());
        QCOMPARE(again->findChildren<QLabel *>().size(),
                 qsizetype(content::infoWindow(window.toStdString())->labels.size()));
    }

    // The close box is reached through close() and Escape through a key click; each path must end
    // in deletion once deletions are flushed.
    void closeBoxAndEscapeClose() {
        prog().showInfoWindow("Form19");
        QPointer<QWidget> w = prog().window("Form19");
        w->close();
        flushDeletes();
        QVERIFY(!w);

        prog().showInfoWindow("RHelp");
        w = prog().window("RHelp");
        QTest::keyClick(w.data(), Qt::Key_Escape);
        flushDeletes();
        QVERIFY(!w);
    }

    void choiceRightAfterCloseMakesNewWindow() {
        // Closed but not yet deleted: choosing it again must not revive the old one.
        prog().showInfoWindow("GD2");
        // close() without a flush leaves the old widget alive but closed, and the next choice must
        // not hand it back.
        QPointer<QWidget> old = prog().window("GD2");
        old->close();
        prog().showInfoWindow("GD2");
        QWidget *fresh = prog().window("GD2");
        QVERIFY(fresh != old.data());
        QVERIFY(fresh->isVisible());
        // After the flush the old widget is gone, the lookup still returns the new window, and
        // only one visible GD2 remains.
        flushDeletes();
        QVERIFY(!old);
        QCOMPARE(prog().window("GD2"), fresh);
        QCOMPARE(openWindowsNamed("GD2").size(), 1);
    }

    // Neither name may add a top-level widget; "faq" differs from the table's "FAQ" only in case,
    // so the name match must be exact.
    void unknownNameOpensNothing() {
        const int before = QApplication::topLevelWidgets().size();
        prog().showInfoWindow("Form5");
        prog().showInfoWindow("faq");
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(!prog().window("faq"));
    }

    // Every record with a menu name must have a main-window action of that name, and triggering it
    // must show that record's window.
    void menuItemsOpenTheirWindows() {
        Form99 *main = prog().showMainWindow();
        int items = 0;
        for (const content::InfoWindowRecord &record : content::infoWindows()) {
            if (record.menuName.empty())
                continue;
            QAction *item = main->action(qs(record.menuName));
            QVERIFY2(item, record.menuName.data());
            item->trigger();
            QWidget *w = prog().window(qs(record.name));
            QVERIFY2(w && w->isVisible(), record.menuName.data());
            ++items;
        }
        // Only counts are compared, not which records match, so a record gaining a menu name
        // without fixed texts, or the reverse, shows up as a count difference.
        QCOMPARE(items, fixedWindows().size());
    }

    // The windows open in the order RHelp, FAQ, GD2, Form21, but the closes are expected in sorted
    // name order, so the exit sequence must not follow opening order.
    void exitSequenceClosesOpenOnes() {
        for (const char *name : {"RHelp", "FAQ", "GD2", "Form21"})
            prog().showInfoWindow(name);
        // Guarded pointers are taken after all four are open, so each one can be checked for
        // deletion after the exit.
        QList<QPointer<QWidget>> open;
        for (const char *name : {"RHelp", "FAQ", "GD2", "Form21"})
            open << prog().window(name);
        QStringList closed;
        // The watcher records each closing window's name and must be watching before ExitProgram
        // runs.
        CloseWatch closes([&](const QString &n) { closed << n; });
        closes.watch(prog());
        prog().ExitProgram();
        QCOMPARE(closed, (QStringList{"FAQ", "Form21", "GD2", "RHelp"}));
        flushDeletes();
        for (const QPointer<QWidget> &w : open)
            QVERIFY(!w);
    }

    // "Reading Summary" opens while a reading lies on the table, shows what
    // the session counts, is written anew at a deal and closes with the
    // reading, on a click, and in the exit sequence.
    void readingSummaryFollowsTheTable() {
        Form99 *main = prog().showMainWindow();
        reading::ReadingSession &session = prog().session();
        QAction *item = main->action("Reading_Summary");
        // Before any deal the menu item is disabled, and asking for the summary directly must open
        // nothing.
        QVERIFY(item && !item->isEnabled());
        prog().showSummaryWindow();
        QVERIFY(!prog().window("Summary"));

        // The question typed here must come back in the summary's first paragraph.
        main->Text1->setPlainText("Will it rain?");
        main->Command19_Click(); // cards 1..13 of the 22-card deck, even positions reversed
        QVERIFY(item->isEnabled());
        item->trigger();
        QPointer<QWidget> w = prog().window("Summary");
        QVERIFY(w && w->isVisible());
        QCOMPARE(::label("Summary", "Label1")->text(), QString("Reading Summary"));
        // The reading it sums up heads the body: its question and moment.
        const QString text = ::label("Summary", "Label2")->text();
        // The body is split at blank lines; its first paragraph joins the question with the deal
        // time, formatted by print::dealtAtText from the session's dealt reading.
        QCOMPARE(text.section("\n\n", 0, 0),
                 "Question: Will it rain?\nDealt on " +
                     print::dealtAtText(session.dealtReading().dealtAt));
        // body() takes everything after the first blank line; with ten cards laid and even
        // positions reversed, positions 2, 4, 6, 8 and 10 give the 5 of 10 below.
        auto body = [] { return ::label("Summary", "Label2")->text().section("\n\n", 1); };
        QCOMPARE(body(), QString("Major Arcana: 10 of 10. The 22 card deck holds only the Major "
                                 "Arcana, so each card speaks of a larger theme in your life.\n\n"
                                 "Reversed: 5 of 10. Where a card lies reversed, look for delay, "
                                 "a block, or a lesson to work out within."));
        // The accessible name is the whole text with line breaks and runs of spaces folded into
        // single spaces.
        QCOMPARE(::label("Summary", "Label2")->accessibleName(), text.simplified());

        // A new deal writes the open window anew.
        current->random.replay(plainDealScript(78));
        // The scripted random values are queued before the deck change and the deal, so the
        // 78-card deal below draws from them.
        session.setDeck(Deck::FullDeck);
        session.deal();
        // The same window object stays open across the deal; only its text is written anew.
        QCOMPARE(prog().window("Summary"), w.data());
        // Ten Majors of the 78 cards: no suit, court or number line speaks of
        // the Minor cards that are not there.
        QCOMPARE(body(), QString("Major Arcana: 10 of 10, every card. The reading speaks of deep "
                                 "change and lasting lessons rather than passing events.\n\n"
                                 "Reversed: 5 of 10. Where a card lies reversed, look for delay, "
                                 "a block, or a lesson to work out within."));

        // Ending the reading must close the summary and disable its menu item again.
        main->Command20_Click();
        flushDeletes();
        QVERIFY(!w);
        QVERIFY(!item->isEnabled());

        // A new deal enables the item again, and then a click on the body label closes the summary
        // just as it closes the fixed windows.
        main->Command19_Click();
        item->trigger();
        w = prog().window("Summary");
        QTest::mouseClick(::label("Summary", "Label2"), Qt::LeftButton, {}, QPoint(5, 5));
        flushDeletes();
        QVERIFY(!w);

        item->trigger();
        w = prog().window("Summary");
        QStringList closed;
        CloseWatch closes([&](const QString &n) { closed << n; });
        closes.watch(prog());
        prog().ExitProgram();
        // Only membership is checked, so other closes that the exit sequence reports do not affect
        // this test.
        QVERIFY(closed.contains("Summary"));
        flushDeletes();
        QVERIFY(!w);
    }

    // Rows are named "window label", and each text is compared whole, so double spaces, line
    // breaks and trailing blanks are part of the expected value.
    void quotedTextsExact_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        auto row = [](const char *w, const char *l, const QString &t) {
            QTest::newRow(qPrintable(QString("%1 %2").arg(w, l))) << w << l << t;
        };
        row("GD4", "Label3", "History of Corvan Tarot - The Ostrane Arcane");
        row("GD4", "Label2",
            "Corvan Tarot may be played with either the 22 Major Arcane deck or the full 78 card "
            "deck including the Minor Arcane.  There are eleven popular spreads to use for reading "
            "the cards.  These spreads include the Star Spread, Celtic Cross, French Cross, Daily "
            "and Weekly Horoscopes, Question / Answer, Planetary Spread, Consequences Spread, "
            "three and nine card card Past, Present Future Spreads, and the famous Zodiac Spread."
            "  It is also possible to choose any single card from the Cards menu and read it on "
            "its own.");
        row("Form21", "Label1", "Problem Analysis");
        row("Form21", "Label2",
            "1. Pictures ugly - Set the display scaling to 100%, 150% or 200%.\n"
            "2. Screen is too big or too small - Adjust display settings.\n"
            "Open the desktop's Settings, Displays. Choose a resolution of\n"
            "800 x 600 or more and a scale at which the window fits.  Apply.\n"
            "3. Can not hear music - Check volume, cables, power to speakers.\n"
            "In the desktop's sound settings, check the volume and the output device.\n"
            "Be sure all program elements listed under Program Contents are\n"
            "in /usr/share/games/velwyn, or in share/velwyn below the folder of an installation "
            "of your own.");
        row("Form2", "Label2", "This program uses the following files: ");
        row("Form2", "Label3",
            "velwyn\nBlue.ani, Lace.ani, NORMAL01.cur\nTitle1.gif  -  Title2.gif\n"
            "Candle7.gif - Candle8.gif\nTitle1@2x.gif  -  Title2@2x.gif\n"
            "Candle7@2x.gif - Candle8@2x.gif\nCard1.BMP  -  Card78.BMP\n"
            "2.mod, Alonesh.it, Luna1.xm, Night1.xm, night3.xm, night9.xm, night19.xm, "
            "Whenange.xm");
        row("Form2", "Label6", "If any files are missing, please contact the author:");
        row("Form2", "Label5", "The bug tracker of your distribution");
        row("Form19", "Label1", "Installation Instructions");
        row("Form19", "Label2",
            "1.  Install the two Debian packages velwyn and velwyn-data with your package "
            "manager; make package builds both from the source.\n"
            "2.  Open Corvan Tarot from the Games section of your desktop's menu, or type velwyn "
            "in a terminal.\n"
            "Optional:  You may add Corvan Tarot to your desktop's favorites if you desire. ");
        row("RHelp", "Label1", "  Use the following steps to read your cards:");
        row("RHelp", "Label2",
            "1. Select the card deck you want to use.  The card deck can be changed at any time; "
            "the change counts from the next deal.\n"
            "2. Select the card spread you want to use. The card spread can be changed only when "
            "the cards are not layed out for reading.\n"
            "3.Think about the problem, question or situation you want to know about.  You may "
            "write your question in the provided dialog box.\n"
            "4. Press the \"Shuffle and Lay Cards\" command button.\n"
            "5. The cards are layed out in the spread pattern.  Each card is numbered to tell you "
            "the sequence that the cards should be read.  To read a card, press the card command "
            "button.  These buttons are labelled 1st, 2nd, 3rd etc.\n"
            "6. After you read the card, click its text to return to the card spread.\n"
            "7.  If you want to print the reading, save it as a PDF document or copy it, you can "
            "do so until the next deal, also after you press the \"End Reading\" command "
            "button.\n"
            "8. The reading is cleared from the table when the \"End Reading\" command button "
            "is pushed, and destroyed at the next deal.  The reading can not be recovered then.");
        row("RHelp", "Label6",
            "Reading Technique: -   As you read the cards, think about the card's name, number "
            "and attributes shown.  The given sample reading is only a guide.  You must apply the "
            "meaning of the card to your situation or question.     ");
        row("RHelp", "Label7",
            "Note: The program keeps no reading. This is for a reason - The reading is really only "
            "effective for the moment.  The impact of the reading and your interpretation is "
            "relevant to time and space.  The same question, same spread and same cards next "
            "week will not have the same meaning to you. Therefore, if you want a copy, print or "
            "save the reading before the next deal.");
        row("GD2", "Label1", "Credits");
        row("GD2", "Label5", "Music Selections:");
        row("GD2", "Label4", "Andante");
        row("GD2", "Label7", "When Angels Cry");
        row("GD2", "Label9", "Solo nel Vento");
        row("GD2", "Label11", "An Angel's Dream, Angelic Embrace");
        row("GD2", "Label12", "Crystal Eternity, Moon Goddess, Love Theme pt. ii");
    }
    void quotedTextsExact() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, text);
        prog().showInfoWindow(window);
        // The QString column is turned into a char pointer for findChild through qPrintable, which
        // lives only for this statement.
        QLabel *l = ::label(window, qPrintable(label));
        QVERIFY(l);
        QCOMPARE(l->text(), text);
    }

    void quotedPartsOfWrittenTexts() {
        prog().showInfoWindow("FAQ");
        // The FAQ is one label, so its lines are compared one by one after splitting at line
        // breaks.
        const QStringList faq = ::label("FAQ", "Label1")->text().split('\n');
        const QStringList questions = {
            "1. Is or will the program be available in another language?",
            "2.  Why did you include music in a Tarot Program?",
            "3.  Does the program really work?", "4.  Which card deck and spread is best?",
            "5.  Is Tarot occult?"};
        // Each question on its own line, in order, followed by a line of answer.
        qsizetype at = -1;
        // indexOf returns -1 for a missing question, and since "at" starts at -1, the check i > at
        // fails both for a missing question and for one out of order.
        for (const QString &q : questions) {
            const qsizetype i = faq.indexOf(q);
            QVERIFY2(i > at, qPrintable(q));
            QVERIFY(i + 1 < faq.size() && !faq[i + 1].isEmpty());
            at = i;
        }
        // The final line must be the answer to the fifth question, which is the line right after
        // the last question found.
        QCOMPARE(faq.last(),
                 QString("By itself, tarot may be alot of things but it is not occult."));
        QCOMPARE(faq[at + 1], faq.last());

        prog().showInfoWindow("GD2");
        // Each of these labels is the performer line under a track title, and all must open with
        // the same phrase.
        for (const char *name : {"Label6", "Label8", "Label10", "Label13"})
            QVERIFY2(::label("GD2", name)->text().startsWith("Written and Performed by "), name);
    }

    // The credits name every track of the table once, and only those: a
    // track added to the table joins them.
    void creditsNameEveryTrack() {
        // Credited titles come from centred labels other than the heading, the "Music Selections:"
        // line and the performer lines; a label naming several titles separates them with ", ".
        prog().showInfoWindow("GD2");
        QStringList credited;
        for (const QLabel *l : prog().window("GD2")->findChildren<QLabel *>())
            if (l->alignment().testFlag(Qt::AlignHCenter) && l->objectName() != "Label1" &&
                l->objectName() != "Label5" && !l->text().startsWith("Written and Performed by "))
                credited << l->text().split(", ");
        QStringList tracks;
        // When a track has a creditsName, the credits must show it; otherwise they must show its
        // caption.
        for (const content::Track &t : content::tracks())
            tracks << qs(t.creditsName.empty() ? t.caption : t.creditsName);
        // Sorting both lists makes order irrelevant but keeps duplicates, so a title credited
        // twice, or left out, fails the comparison.
        credited.sort();
        tracks.sort();
        QCOMPARE(credited, tracks);
    }

    // The version is the program's own wherever a window states it.
    void versionFromIdentity() {
        // The expected text is built from identity::version, so the check keeps working when the
        // version changes.
        const QString version = "Version " + qs(identity::version);
        prog().showInfoWindow("GD2");
        // Two spaces separate the title from "Version", and a line break must follow the version.
        QVERIFY(::label("GD2", "Label2")
                    ->text()
                    .startsWith("Corvan Tarot - The Ostrane Arcane  " + version + "\n"));
        prog().showInfoWindow("GD4");
        QVERIFY(::label("GD4", "Label1")->text().contains(version + " is the Velwyn Edition"));
    }

    void labelsPlacedColouredAndFitting() {
        // Every label of every window: inside the client area, in one of the two
        // colours, bold, with an accessible name, and its wrapped text within its box.
        for (const QString &name : fixedWindows()) {
            prog().showInfoWindow(name);
            QWidget *w = prog().window(name);
            // A window without labels would pass the loop below, so the list must not be empty.
            const QList<QLabel *> labels = w->findChildren<QLabel *>();
            QVERIFY(!labels.isEmpty());
            for (const QLabel *l : labels) {
                const QString where = name + " " + l->objectName();
                // Label geometry is relative to the window, so it must lie wholly inside the
                // window's own rect.
                QVERIFY2(w->rect().contains(l->geometry()), qPrintable(where));
                QVERIFY2(!l->text().trimmed().isEmpty(), qPrintable(where));
                const QColor c = textColour(l);
                QVERIFY2(c == kRedExpected || c == kOrangeExpected, qPrintable(where));
                QVERIFY2(l->font().bold(), qPrintable(where));
                // The accessible name must equal the text with its whitespace folded, the same
                // rule the summary label follows.
                QCOMPARE(l->accessibleName(), l->text().simplified());
                // The text is measured at the label's width with a height of 100000 px, so
                // wrapping alone decides the height; the label's own alignment flags are passed so
                // the measurement wraps as the label does.
                const QFontMetrics fm(l->font());
                const QRect need =
                    fm.boundingRect(QRect(0, 0, l->width(), 100000),
                                    Qt::TextWordWrap | int(l->alignment()), l->text());
                QVERIFY2(need.width() <= l->width(), qPrintable(where + " is too wide"));
                QVERIFY2(need.height() <= l->height(), qPrintable(QString("%1 needs %2 px, has %3")
                                                                      .arg(where)
                                                                      .arg(need.height())
                                                                      .arg(l->height())));
            }
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot, with init before and
// cleanup after each test function.
QTEST_MAIN(TestAppInfo)
#include "test_app_info.moc"
