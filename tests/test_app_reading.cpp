// The reading table as a user drives it: spreads and decks, the deal, the card
// reading window, turning the picture, the Cards menu and printing.
#include "app/form5.h"
#include "app/form99.h"
#include "app/tile.h"
#include "appfixture.h"
#include "content/catalogue.h"
#include "content/general.h"
#include "content/lifearea.h"
#include "content/menus.h"
#include "content/spreads.h"
#include "media/cursorthemes.h"
#include "media/musicplayer.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/windowkit.h"
#include "print/readingrecord.h"
#include "reading/tablelayout.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// The scripted draws that lay out these cards first (the rest of the 13 from
// the lowest unused numbers), keys 1..12, and these orientations first (the
// rest upright).
std::vector<float> script(std::vector<int> cards, std::vector<int> orientations, Deck deck) {
    std::array<int, 13> c{}, o{};
    for (int n = 0, next = 1; n < 13; ++n) {
        if (n < int(cards.size())) {
            c[n] = cards[n];
            continue;
        }
        while (std::find(cards.begin(), cards.end(), next) != cards.end())
            ++next;
        c[n] = next++;
    }
    for (int n = 0; n < 13; ++n)
        o[n] = n < int(orientations.size()) ? orientations[n] : 1;
    return dealScript(c, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, o, deckSize(deck));
}
} // namespace

class TestAppReading : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;
    Form99 *f = nullptr;
    QList<messagebox::Message> &boxes() { return t->messages.list; }

    const ReadingState &reading() const { return t->program.session().state(); }

    // A reading with known cards, dealt through the window.
    void layOut(std::vector<int> cards, std::vector<int> orientations) {
        t->random.replay(script(cards, orientations, t->program.session().deck()));
        f->Command19_Click();
    }
    void trigger(const char *name) { triggerAction(f, name); }

  private slots:
    void initTestCase() { QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR")); }
    void init() {
        t = std::make_unique<TestProgram>();
        f = t->program.showMainWindow();
    }
    void cleanup() {
        t.reset();
        flushDeletes();
    }

    void everySpreadLaysOutItsTiles() {
        const QRect panel = f->Picture6->geometry();
        const QRect endButton = f->Command20->geometry();
        // Each tile's place in pixels of the table, position by position.
        const QHash<QString, QList<QPoint>> kPlaces = {
            {"Star_Spread", {{317, 346}, {373, 82}, {437, 346}, {221, 210}, {517, 210}}},
            {"Celtic_Cross",
             {{317, 224},
              {317, 288},
              {317, 160},
              {317, 352},
              {397, 256},
              {229, 256},
              {477, 352},
              {477, 288},
              {477, 224},
              {477, 160}}},
            {"Question_Answers",
             {{373, 152}, {293, 256}, {453, 256}, {245, 360}, {333, 360}, {413, 360}, {493, 360}}},
            {"Daily_Horoscope", {{373, 264}}},
            {"ThreePPF", {{277, 256}, {373, 256}, {469, 256}}},
            {"Zodiac_Spread",
             {{229, 256},
              {229, 368},
              {301, 368},
              {373, 368},
              {445, 368},
              {517, 368},
              {517, 256},
              {517, 144},
              {445, 144},
              {373, 144},
              {301, 144},
              {229, 144},
              {373, 256}}},
            {"Planetary_Spread",
             {{229, 256},
              {229, 368},
              {373, 368},
              {509, 368},
              {509, 256},
              {509, 144},
              {373, 144},
              {229, 144}}},
            {"French_Cross", {{373, 256}, {373, 160}, {373, 352}, {453, 256}, {293, 256}}},
            {"Consequences_Spread",
             {{373, 256}, {373, 144}, {277, 144}, {469, 144}, {277, 360}, {373, 360}, {469, 360}}},
            {"Weekly_Horoscope",
             {{277, 144}, {373, 144}, {469, 144}, {373, 256}, {277, 360}, {373, 360}, {469, 360}}},
            {"NinePPF",
             {{277, 144},
              {373, 144},
              {469, 144},
              {277, 256},
              {373, 256},
              {469, 256},
              {277, 360},
              {373, 360},
              {469, 360}}},
        };
        QCOMPARE(kPlaces.size(), qsizetype(content::spreads().size()));
        for (const content::Spread &s : content::spreads()) {
            trigger(s.menuName.data());
            const QList<QPoint> places = kPlaces.value(QString::fromUtf8(s.menuName));
            QCOMPARE(places.size(), s.positions());
            QCOMPARE(int(reading().SpreadCode), s.code);
            f->Command19_Click();
            for (int n = 1; n <= 13; ++n) {
                Tile *tile = f->tile(n);
                QCOMPARE(tile->isVisible(), n <= s.positions());
                if (n > s.positions())
                    continue;
                QCOMPARE(tile->pos(), places[n - 1]);
                QCOMPARE(tile->size(), QSize(41, 57));
                QVERIFY2(panel.contains(tile->geometry()), qPrintable(tile->objectName()));
                QVERIFY(!endButton.intersects(tile->geometry()));
            }
            QVERIFY(f->Command19->isHidden() && f->Command20->isVisible());
            QVERIFY(f->Label23->isHidden() && f->Label24->isHidden() && f->Text1->isHidden());
            f->Command20_Click();
        }
        // Exact conversion of the table units: (4792, 3891) lies at 317.5, 224.0 pixels.
        QCOMPARE(tablelayout::toPixels(4792, 3891), QPoint(317, 224));
    }

    // The menu offers the spreads of the table in their menu order, one
    // checked, and check marks follow the session alone.
    // "Shuffle and Lay Cards" and "End Reading" take each other's place under
    // the pointer. The second press of a double-click does not reach the
    // button that has just appeared, either way round; the keyboard and
    // assistive tools are not held back, and once the double-click time has
    // passed a press counts again.
    void swappedButtonsWaitOutADoubleClick() {
        QStyleHints *hints = QGuiApplication::styleHints();
        const auto restore = qScopeGuard([hints, saved = hints->mouseDoubleClickInterval()] {
            hints->setMouseDoubleClickInterval(saved);
        });
        const auto laidOut = [this] { return f->Command20->isVisible(); };
        hints->setMouseDoubleClickInterval(0);
        QTest::mouseClick(f->Command19, Qt::LeftButton);
        QVERIFY(laidOut());
        hints->setMouseDoubleClickInterval(60000); // every later press falls inside it
        QTest::mouseDClick(f->Command20, Qt::LeftButton);
        QVERIFY2(laidOut(), "End Reading took the second press of a double-click");
        f->Command20->click();
        QVERIFY(!laidOut());
        QTest::mouseClick(f->Command19, Qt::LeftButton);
        QVERIFY2(!laidOut(), "Shuffle and Lay Cards took a press right after End Reading");
        QTest::keyClick(f->Command19, Qt::Key_Space);
        QVERIFY(laidOut());
        hints->setMouseDoubleClickInterval(0);
        QTest::mouseClick(f->Command20, Qt::LeftButton);
        QVERIFY(!laidOut());
    }

    void menusFollowTheSession() {
        const QList<QAction *> items = f->action("Card_Spread")->menu()->actions();
        QCOMPARE(items.size(), int(content::spreads().size()));
        const QStringList order = {"Star_Spread",      "Celtic_Cross",        "French_Cross",
                                   "Daily_Horoscope",  "Weekly_Horoscope",    "Question_Answers",
                                   "Planetary_Spread", "Consequences_Spread", "ThreePPF",
                                   "NinePPF",          "Zodiac_Spread"};
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->objectName(), order[i]);
        QVERIFY(f->action("Celtic_Cross")->isChecked());
        QVERIFY(f->action("Major_Arcane")->isChecked());
        QVERIFY(f->action("Music_ON")->isChecked() && !f->action("Music_OFF")->isChecked());
        QVERIFY(f->action("Crystal_Eternity")->isChecked());

        // Changes made on the session show in the menus.
        t->program.session().setDeck(Deck::FullDeck);
        QVERIFY(f->action("Major_Minor_Arcane")->isChecked());
        QVERIFY(!f->action("Major_Arcane")->isChecked());
        t->program.session().chooseSpread(6);
        QVERIFY(f->action("Zodiac_Spread")->isChecked() && !f->action("Celtic_Cross")->isChecked());

        // A click on the checked deck or track keeps its mark.
        trigger("Major_Minor_Arcane");
        QVERIFY(f->action("Major_Minor_Arcane")->isChecked());
        trigger("Andante");
        trigger("Andante");
        QVERIFY(f->action("Andante")->isChecked() && !f->action("Crystal_Eternity")->isChecked());
        trigger("Music_OFF");
        QVERIFY(f->action("Music_OFF")->isChecked() && !f->action("Music_ON")->isChecked());
        QVERIFY(!t->plugin.playing());
        trigger("Music_ON");
        QVERIFY(t->plugin.playing());
    }

    void spreadCannotChangeWhileLaidOut() {
        f->Text1->setPlainText("Will it rain?");
        f->Command19_Click();
        QVERIFY(f->Text1->toPlainText().isEmpty());
        trigger("Zodiac_Spread");
        QCOMPARE(int(reading().SpreadCode), 2);
        QVERIFY(f->action("Celtic_Cross")->isChecked());
        QVERIFY(!f->action("Zodiac_Spread")->isChecked());
        QVERIFY(f->tile(10)->isVisible() && f->tile(11)->isHidden());

        f->Text1->setPlainText("typed while laid out");
        f->Command20_Click();
        QVERIFY(f->Text1->toPlainText().isEmpty());
        QCOMPARE(f->Command19->text(), QString("Shuffle Cards"));
        QVERIFY(f->Picture23->isVisible() && f->Label23->isVisible());
        trigger("Zodiac_Spread");
        QCOMPARE(int(reading().SpreadCode), 6);
        int checked = 0;
        for (const content::Spread &s : content::spreads())
            checked += f->action(qs(s.menuName))->isChecked();
        QCOMPARE(checked, 1);
        f->Command19_Click();
        for (int n = 1; n <= 13; ++n)
            QVERIFY(f->tile(n)->isVisible());
    }

    void deckChangesAtAnyTimeAndCountsAtTheNextDeal() {
        f->Command19_Click();
        const auto dealt = reading().PositionCard;
        trigger("Major_Minor_Arcane");
        QCOMPARE(t->program.session().deck(), Deck::FullDeck);
        QVERIFY(f->action("Major_Minor_Arcane")->isChecked());
        QVERIFY(!f->action("Major_Arcane")->isChecked());
        // The reading on the table stays laid out, tiles and all.
        QCOMPARE(reading().PositionCard, dealt);
        QVERIFY(t->program.session().isLaidOut());
        QVERIFY(f->tile(1)->isVisible() && f->tile(10)->isVisible());
        QVERIFY(f->Command20->isVisible() && f->Command19->isHidden());
        f->openPosition(3);
        QCOMPARE(reading().CurrentCard, dealt[3]);
        f->Command20_Click();
        layOut({60}, {1});
        QCOMPARE(reading().PositionCard[1], 60);
    }

    // "Reversed Cards", checked at start, decides whether the next deal turns
    // cards; the card window shows the dealt orientation.
    void reversedCardsItemCountsAtTheNextDeal() {
        QAction *item = f->action("Reversed_Cards");
        QVERIFY(item->isCheckable() && item->isChecked());
        layOut({7, 5}, {2, 2});
        trigger("Reversed_Cards");
        QVERIFY(!item->isChecked() && !t->program.session().reversals());
        f->openPosition(1); // dealt before the change: still reversed
        QCOMPARE(reading().CurrentOrientation, 2);
        f->Command20_Click();
        layOut({7, 5}, {2, 2});
        for (int n = 1; n <= 13; ++n)
            QCOMPARE(reading().PositionOrientation[n], 1);
        f->openPosition(2);
        QVERIFY(cardPicture(f->form5())->accessibleDescription().endsWith("upright"));
        f->Command20_Click();
        trigger("Reversed_Cards");
        layOut({7, 5}, {2, 2});
        QCOMPARE(reading().PositionOrientation[1], 2);
    }

    // Every tile opens the card the session dealt to its position.
    void dealtTilesShowTheSessionsCards() {
        trigger("Zodiac_Spread");
        layOut({13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {});
        for (int n = 1; n <= 13; ++n) {
            QTest::mouseClick(f->tile(n), Qt::LeftButton);
            const content::CardEntry *card = content::cardEntry(reading().PositionCard[n]);
            QCOMPARE(cardBox(f->form5(), "Text3")->text(), qs(card->numberName));
            QCOMPARE(reading().PositionCard[n], 14 - n);
        }
    }

    void openingPositionsFillsTheWindow() {
        trigger("Zodiac_Spread");
        layOut({1, 2, 40, 5}, {1, 2, 1, 1});
        f->tile(1)->label()->setFocus();
        QTest::mouseClick(f->tile(1)->label(), Qt::LeftButton);
        Form5 *w = f->form5();
        QVERIFY(w && w->isVisible());
        QCOMPARE(cardBox(w, "Text3")->text(), QString("1 - The Magician"));
        QCOMPARE(cardBox(w, "Text6")->text(), QString("The Magus of Power"));
        QVERIFY(cardBox(w, "Text4")->text().startsWith("POSITIVE ATTRIBUTES OF  WILL, MASTERY"));
        QCOMPARE(cardBox(w, "Text2")->text(),
                 QString("EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT:"));
        QVERIFY(
            cardBox(w, "Text5")->text().startsWith("YOU MAY BE BLESSED WITH DIVINE KNOWLEDGE."));
        QCOMPARE(reading().CurrentHouse, 1);

        // A second tile refills the same window. A Minor card read with the
        // 22-card deck has no text: the box is emptied rather than left with
        // the previous card's interpretation under the new card's name.
        QTest::keyClick(f->tile(3), Qt::Key_Return);
        QCOMPARE(f->form5(), w);
        QCOMPARE(cardBox(w, "Text3")->text(), QString("40 - Page of Cups"));
        QCOMPARE(cardBox(w, "Text6")->text(), QString("The Princess of the Waters"));
        QCOMPARE(cardBox(w, "Text2")->text(),
                 QString("BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER:"));
        QCOMPARE(cardBox(w, "Text5")->text(), QString());
        QVERIFY(cardPicture(w)->accessibleDescription().contains("40 - Page of Cups"));

        // Position 13 of the Zodiac hands the overview key 13 to the interpretation.
        f->openPosition(13);
        const int last = reading().PositionCard[13];
        QCOMPARE(cardBox(w, "Text2")->text(),
                 QString("THE COMPREHENSIVE OVERVIEW OF THIS READING:"));
        QCOMPARE(reading().CurrentHouse, 13);
        QCOMPARE(cardBox(w, "Text5")->text(), qs(content::lifeAreaText(last, 13, 1)));

        QTest::mouseClick(f->tile(2), Qt::LeftButton);
        QVERIFY(cardPicture(w)->accessibleDescription().endsWith("reversed"));
        QCOMPARE(cardBox(w, "Text5")->text(), qs(content::lifeAreaText(2, 2, 2)));

        // The deck chosen after the deal counts for the next deal only.
        f->openPosition(1);
        const QString first = cardBox(w, "Text5")->text();
        trigger("Major_Minor_Arcane");
        f->openPosition(1);
        QCOMPARE(cardBox(w, "Text5")->text(), first);
    }

    // Screen readers see each tile as a button named by its ordinal and can press it.
    void tilesArePressableButtons() {
        layOut({4}, {1});
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f->tile(1));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QString("1st"));
        QAccessibleActionInterface *action = iface->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(f->form5() && f->form5()->isVisible());
        QCOMPARE(cardBox(f->form5(), "Text3")->text(), QString("4 - The Emperor"));
    }

    void pictureTurnsOverOnClick() {
        layOut({7}, {2});
        f->Card_Lookup(7); // upright
        Form5 *w = f->form5();
        const QImage upright = cardPicture(w)->surface();
        QVERIFY(!upright.isNull());
        QCOMPARE(cardPicture(w)->accessibleDescription(), QString("7 - The Chariot, upright"));
        f->openPosition(1); // the same card reversed: turned exactly once
        QCOMPARE(cardPicture(w)->surface(), upright.mirrored(false, true));
        QCOMPARE(cardPicture(w)->accessibleDescription(), QString("7 - The Chariot, reversed"));
        // Screen readers hear which way up the picture stands after each turn.
        QTest::mouseClick(cardPicture(w), Qt::LeftButton);
        QCOMPARE(cardPicture(w)->surface(), upright);
        QCOMPARE(cardPicture(w)->accessibleDescription(), QString("7 - The Chariot, upright"));
        QTest::keyClick(cardPicture(w), Qt::Key_Space);
        QCOMPARE(cardPicture(w)->accessibleDescription(), QString("7 - The Chariot, reversed"));
        QTest::keyClick(cardPicture(w), Qt::Key_Space);
        QCOMPARE(reading().CurrentOrientation, 2);
        QVERIFY(w->isVisible());
        f->Rotate();
        f->Rotate();
        QCOMPARE(cardPicture(w)->surface(), upright);
    }

    void clickOnTextClosesTheWindow() {
        layOut({3}, {1});
        for (const char *box : {"Text3", "Text6", "Text4", "Text7", "Text2", "Text5", ""}) {
            f->openPosition(1);
            QPointer<Form5> w = f->form5();
            QWidget *target = *box ? w->findChild<QWidget *>(box) : w.data();
            QVERIFY(target);
            if (auto *label = qobject_cast<QLabel *>(target)) // the text cannot be selected
                QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(1, 1));
            flushDeletes();
            QVERIFY2(w.isNull(), box);
        }
    }

    void missingPictureKeepsTheBox() {
        QTemporaryDir dir;
        const QString data = QDir::currentPath();
        QFile::copy(data + "/Card7.BMP", dir.filePath("Card7.BMP"));
        QDir::setCurrent(dir.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(data); }); // also when a check fails
        layOut({7, 5}, {1, 2});
        f->openPosition(1);
        Form5 *w = f->form5();
        const QImage seven = cardPicture(w)->surface();
        f->openPosition(2); // Card5.BMP missing: texts written, picture kept but turned
        QCOMPARE(cardBox(w, "Text3")->text(), QString("5 - The Hierophant"));
        QCOMPARE(cardPicture(w)->surface(), seven.mirrored(false, true));
        f->openPosition(14); // no such position: nothing changes
        QCOMPARE(cardBox(w, "Text3")->text(), QString("5 - The Hierophant"));
        QVERIFY(boxes().isEmpty());
    }

    // The card reading window opens centred until the user moves it; from then
    // on it opens where the user left it, for a tile and a Cards item alike.
    void cardWindowKeepsTheUsersPlace() {
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        const auto reopen = [this](const char *how) {
            if (f->form5())
                f->form5()->close();
            flushDeletes();
            if (QByteArray(how) == "tile")
                f->openPosition(2);
            else
                trigger("Fool");
            return f->form5();
        };
        layOut({1, 2}, {1, 1});
        f->openPosition(1);
        QVERIFY((f->form5()->geometry().center() - centre).manhattanLength() <= 10);
        QVERIFY((reopen("tile")->geometry().center() - centre).manhattanLength() <= 10);

        const QPoint dragged = f->form5()->pos() - QPoint(150, 90);
        f->form5()->move(dragged); // what a drag by the title bar does
        QCOMPARE(reopen("tile")->pos(), dragged);
        QCOMPARE(reopen("Cards item")->pos(), dragged);
        f->form5()->move(dragged + QPoint(40, 0));
        QCOMPARE(reopen("tile")->pos(), dragged + QPoint(40, 0));
    }

    // The user's own pictures are read in the background and drawn when they
    // come, turned for a reversed card. One that cannot be read gives way to
    // the built-in picture, never to the card shown before it; the first
    // problem shows once, in a box that leaves the window usable.
    void ownPicturesAndTheirProblems() {
        QTemporaryDir deck;
        QImage red(20, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(deck.filePath("Card1.png")));
        QVERIFY(red.save(deck.filePath("Card2.png")));
        QFile cut(deck.filePath("Card2.png"));
        QVERIFY(cut.resize(cut.size() / 2));
        QFile text(deck.filePath("Card3.png"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("x") == 1);
        text.close();

        layOut({1, 2, 3}, {1, 2, 1});
        QList<QImage> builtIn = {{}};
        for (int n = 1; n <= 3; ++n) {
            f->openPosition(n);
            builtIn << cardPicture(f->form5())->surface();
        }
        CardPictures &pictures = t->program.cardPictures();
        pictures.useDeck(deck.path());
        QSignalSpy read(&pictures, &CardPictures::pictureRead);
        PictureBox *box = cardPicture(f->form5());
        const auto middle = [box] { return box->surface().pixel(box->surface().rect().center()); };

        f->openPosition(1);
        QVERIFY(middle() != qRgb(255, 0, 0));
        QVERIFY(read.wait(10000));
        QCOMPARE(middle(), qRgb(255, 0, 0));
        // Fitted in its own proportions, 1 : 3, not stretched to the box's.
        QRect drawn;
        const QImage shown = box->surface();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == qRgb(255, 0, 0))
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(drawn.height() >= shown.height() - 2 &&
                     std::abs(drawn.width() * 3 - drawn.height()) <= 6,
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(shown.width())
                                .arg(shown.height())));
        for (int n : {2, 3}) {
            f->openPosition(n);
            QVERIFY2(middle() != qRgb(255, 0, 0), "the previous card's picture is shown");
            QVERIFY(read.wait(10000));
            QCOMPARE(box->surface(), builtIn[n]);
        }
        QCOMPARE(pictures.problems().size(), 2);
        QCOMPARE(boxes().size(), 1);
        QVERIFY(!boxes()[0].modal);
        QVERIFY2(boxes()[0].text.contains("Card2.png"), qPrintable(boxes()[0].text));
        // Read once: shown again at once.
        f->openPosition(1);
        QCOMPARE(middle(), qRgb(255, 0, 0));
    }

    void closedWindowIsNotReused() {
        layOut({1, 2}, {1, 2});
        f->openPosition(1);
        QPointer<Form5> first = f->form5();
        first->close(); // deletion still pending when the next tile is opened
        f->openPosition(2);
        QVERIFY(f->form5() != first.data() && f->form5()->isVisible());
        QCOMPARE(cardBox(f->form5(), "Text3")->text(), QString("2 - The High Priestess"));
        // The picture turns from the keyboard as well.
        const QImage before = cardPicture(f->form5())->surface();
        QTest::keyClick(cardPicture(f->form5()), Qt::Key_Space);
        QCOMPARE(cardPicture(f->form5())->surface(), before.mirrored(false, true));
    }

    // "Print Reading" prints the reading on the table through the printer the
    // program was given, position by position as the tiles open.
    void printReadingSendsTheReading() {
        trigger("Daily_Horoscope");
        layOut({1}, {1});
        trigger("Print_Reading");
        QVERIFY(boxes().isEmpty());
        const auto pages = t->printer.pages();
        QCOMPARE(pages.size(), size_t(1));
        const std::vector<std::string> &page = pages[0];
        const std::vector<std::string> expectedStart = {"",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "Your Daily Horoscope",
                                                        "",
                                                        "",
                                                        "",
                                                        "1  The Magician",
                                                        "The Magus of Power"};
        QVERIFY(std::equal(expectedStart.begin(), expectedStart.end(), page.begin()));
        QVERIFY(std::find(page.begin(), page.end(), "YOUR HOROSCOPE FOR THE DAY:") != page.end());
        QCOMPARE(page.back(), std::string("EASIER."));
        QCOMPARE(t->printer.calls.back(), std::string("end"));
        QVERIFY(f->tile(1)->isVisible());
    }

    // "Copy Reading" and Ctrl+C put the reading on the clipboard as text, with
    // the question asked at the deal; in the question box Ctrl+C copies the
    // box's own selection.
    void copyReadingPutsTheReadingOnTheClipboard() {
        trigger("Zodiac_Spread");
        f->Text1->setPlainText("Will it rain?");
        layOut({5, 1, 22}, {2});
        QVERIFY(f->Text1->toPlainText().isEmpty()); // the box is ready for the next one
        const QString expected = print::copyText(print::readingRecord(t->program.session()));
        QVERIFY2(expected.startsWith("Zodiac Spread\nQuestion: Will it rain?\nDealt on "),
                 qPrintable(expected));
        QVERIFY2(expected.contains("\n\n1. ") &&
                     expected.contains(": 5 - The Hierophant (reversed)\n"),
                 qPrintable(expected));
        QClipboard *clipboard = QGuiApplication::clipboard();

        clipboard->clear();
        trigger("Copy_Reading");
        QCOMPARE(clipboard->text(), expected);

        clipboard->clear();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->tile(1), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), expected);

        f->Command20_Click();
        f->Text1->setPlainText("Will it rain?");
        f->Text1->selectAll();
        f->Text1->setFocus();
        QTest::keyClick(f->Text1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString("Will it rain?"));
    }

    // Choosing the other deck while a reading lies on the table counts for the
    // next deal: the card windows, the copied text and what the document is
    // made from stay those of the deck the reading was dealt from.
    void deckChosenAfterTheDealKeepsTheReading_data() {
        QTest::addColumn<QString>("dealtWith");
        QTest::addColumn<QString>("chosenAfter");
        QTest::newRow("78, then 22") << "Major_Minor_Arcane"
                                     << "Major_Arcane";
        QTest::newRow("22, then 78") << "Major_Arcane"
                                     << "Major_Minor_Arcane";
    }
    void deckChosenAfterTheDealKeepsTheReading() {
        QFETCH(QString, dealtWith);
        QFETCH(QString, chosenAfter);
        trigger(dealtWith.toUtf8().constData());
        const bool full = dealtWith == "Major_Minor_Arcane";
        layOut(full ? std::vector<int>{40, 60, 7} : std::vector<int>{7, 9, 3}, {2, 1, 2});
        auto shown = [&] {
            QStringList out;
            for (int n = 1; n <= t->program.session().dealtSpread().positions(); ++n) {
                f->openPosition(n);
                out << cardBox(f->form5(), "Text3")->text() + '|' +
                           cardBox(f->form5(), "Text2")->text() + '|' +
                           cardBox(f->form5(), "Text5")->text();
            }
            return out;
        };
        const QStringList windows = shown();
        QVERIFY(!windows.join('\n').contains("||") && !windows.last().endsWith('|'));
        trigger("Copy_Reading");
        const QString copied = QGuiApplication::clipboard()->text();
        const print::ReadingRecord record = print::readingRecord(t->program.session());

        trigger(chosenAfter.toUtf8().constData());
        QVERIFY(f->action(chosenAfter)->isChecked());
        QCOMPARE(shown(), windows);
        trigger("Copy_Reading");
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        const print::ReadingRecord after = print::readingRecord(t->program.session());
        QCOMPARE(after.deck, record.deck);
        QCOMPARE(print::copyText(after), print::copyText(record));
        for (size_t i = 0; i < record.positions.size(); ++i)
            QCOMPARE(after.positions[i].interpretation, record.positions[i].interpretation);
    }

    void cardsMenuOpensEveryCardUpright() {
        layOut({9, 10}, {2, 2});
        const auto dealt = reading().PositionCard;
        QSet<int> seen;
        QString suit; // the suit submenu an item lies in
        for (const content::MenuRow &row : content::mainMenu()) {
            if (row.level == 2 && row.command == content::MenuCommand::Submenu)
                suit = qs(row.caption);
            if (row.command != content::MenuCommand::LookUpCard)
                continue;
            trigger(row.name.data());
            Form5 *w = f->form5();
            QCOMPARE(int(reading().CurrentCard), row.arg);
            QCOMPARE(reading().CurrentOrientation, 1);
            QCOMPARE(cardBox(w, "Text2")->text(), QString("GENERAL INTERPRETATION:"));
            QCOMPARE(cardBox(w, "Text5")->text(), qs(content::generalText(row.arg)));
            // The item names its card (the suit comes from its submenu).
            const QString caption = qs(row.caption).remove("The ");
            QVERIFY2(cardBox(w, "Text3")->text().contains(caption),
                     qPrintable(cardBox(w, "Text3")->text()));
            if (row.level == 3)
                QVERIFY2(cardBox(w, "Text3")->text().endsWith(suit),
                         qPrintable(cardBox(w, "Text3")->text()));
            seen.insert(row.arg);
        }
        QCOMPARE(seen.size(), 78);
        QCOMPARE(reading().PositionCard, dealt);

        f->openPosition(1); // a position shows its own card again
        QCOMPARE(cardBox(f->form5(), "Text3")->text(), QString("9 - The Hermit"));
        QCOMPARE(reading().CurrentOrientation, 2);
    }

    // A spread added to the table is offered, dealt, laid out and printed with
    // no other change: the menus, tiles and print job all follow the record.
    void aTwelfthSpreadNeedsOnlyItsRecord() {
        static constexpr content::Heading kHeadings[] = {
            {"THE FIRST OF TWO:", 0, 3},
            {"THE SECOND OF TWO:", 9, 0},
        };
        std::vector<content::Spread> table(content::spreads().begin(), content::spreads().end());
        content::Spread twelfth{12,
                                "Two_Card_Spread",
                                "Two Cards",
                                12,
                                kHeadings,
                                "Two Cards for a Quick Answer",
                                {{{4000, 4000}, {7000, 4000}}}};
        table.push_back(twelfth);

        ScriptedRandom random(script({21, 22}, {2, 1}, Deck::MajorArcana));
        reading::ReadingSession session(random, table, content::kStartSpreadCode);
        FakeModPlug plugin;
        MusicPlayer music(plugin);
        ProgramCursor cursor;
        CursorThemes cursors(cursor);
        RecordingPrinter printer;
        CardPictures pictures;
        RecordedMessages messages;
        Form99 window(
            session, music, cursors, pictures,
            [&printer] { return std::make_unique<ForwardingPrinter>(printer); }, messages);
        window.showCentred();

        QAction *item = window.action("Two_Card_Spread");
        QVERIFY(item);
        QCOMPARE(QString(item->text()).remove('&'), QString("Two Cards"));
        QCOMPARE(window.action("Card_Spread")->menu()->actions().size(), 12);
        item->trigger();
        QVERIFY(item->isChecked());

        window.Command19_Click();
        QVERIFY(window.tile(1)->isVisible() && window.tile(2)->isVisible());
        QVERIFY(window.tile(3)->isHidden());
        QCOMPARE(window.tile(2)->pos(), tablelayout::toPixels(7000, 4000));
        window.openPosition(2);
        QCOMPARE(cardBox(window.form5(), "Text3")->text(), QString("22 - The Fool"));
        QCOMPARE(cardBox(window.form5(), "Text2")->text(), QString("THE SECOND OF TWO:"));
        QCOMPARE(cardBox(window.form5(), "Text5")->text(), qs(content::lifeAreaText(22, 9, 1)));

        window.action("Print_Reading")->trigger();
        const auto pages = printer.pages();
        QCOMPARE(pages.size(), size_t(1));
        const auto &page = pages[0];
        QCOMPARE(page[5], std::string("Two Cards for a Quick Answer"));
        for (const char *line :
             {"21  The World", "THE FIRST OF TWO:", "22  The Fool", "THE SECOND OF TWO:"})
            QVERIFY2(std::find(page.begin(), page.end(), line) != page.end(), line);
        delete window.form5();
    }
};

QTEST_MAIN(TestAppReading)
#include "test_app_reading.moc"
