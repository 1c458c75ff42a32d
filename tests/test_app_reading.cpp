// The reading table as a user drives it: spreads and decks, the deal, the card
// reading window, turning the picture and the Cards menu.
#include "app/form99.h"
#include "app/program.h"
#include "content/catalogue.h"
#include "content/lifearea.h"
#include "content/menus.h"
#include "content/spreads.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "reading/form5.h"
#include "reading/tablelayout.h"
#include "reading/tile.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

class TestAppReading : public QObject {
    Q_OBJECT
    Form99 *f = nullptr;
    int messages = 0;

    // A reading with known cards, as if dealt.
    void layOut(std::initializer_list<int> cards, std::initializer_list<int> orientations)
    {
        f->Command19_Click();
        int n = 1;
        for (int c : cards)
            f->reading.PositionCard[n++] = static_cast<int16_t>(c);
        n = 1;
        for (int o : orientations)
            f->reading.PositionOrientation[n++] = o;
    }

private slots:
    void initTestCase()
    {
        QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR"));
        messagebox::setCapture([this](const messagebox::Message &) { ++messages; });
        Program::instance().endProgram = [] {};
        Program::instance().setRandom(std::make_unique<FixedClockRandom>(5000.0f));
    }
    void init()
    {
        f = Program::instance().showMainWindow();
        messages = 0;
    }
    void cleanup()
    {
        delete f->form5();
        delete f;
        flushDeletes();
    }

    void everySpreadLaysOutItsTiles()
    {
        const QRect panel = f->Picture6->geometry();
        const QRect endButton = f->Command20->geometry();
        for (const content::Spread &s : content::spreads()) {
            f->trigger(qs(s.menuName));
            QCOMPARE(int(f->reading.SpreadCode), s.code);
            QCOMPARE(f->spreadOption(), s.option);
            f->Command19_Click();
            for (int n = 1; n <= 13; ++n) {
                Tile *tile = f->tiles[n];
                QCOMPARE(tile->isVisible(), n <= s.positions);
                if (n > s.positions)
                    continue;
                const content::TablePlace &p = s.places[n - 1];
                QCOMPARE(tile->pos(), tablelayout::toPixels(p.x, p.y));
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

    void spreadCannotChangeWhileLaidOut()
    {
        f->Text1->setPlainText("Will it rain?");
        f->Command19_Click();
        QVERIFY(f->Text1->toPlainText().isEmpty());
        f->trigger("Zodiac_Spread");
        QCOMPARE(int(f->reading.SpreadCode), 2);
        QVERIFY(f->action("Celtic_Cross")->isChecked());
        QVERIFY(!f->action("Zodiac_Spread")->isChecked());
        QVERIFY(f->tiles[10]->isVisible() && f->tiles[11]->isHidden());

        f->Text1->setPlainText("typed while laid out");
        f->Command20_Click();
        QVERIFY(f->Text1->toPlainText().isEmpty());
        QCOMPARE(f->Command19->text(), QString("Shuffle Cards"));
        QVERIFY(f->Picture23->isVisible() && f->Label23->isVisible());
        f->trigger("Zodiac_Spread");
        QCOMPARE(int(f->reading.SpreadCode), 6);
        int checked = 0;
        for (const content::Spread &s : content::spreads())
            checked += f->action(qs(s.menuName))->isChecked();
        QCOMPARE(checked, 1);
        f->Command19_Click();
        for (int n = 1; n <= 13; ++n)
            QVERIFY(f->tiles[n]->isVisible());
    }

    void deckChangesAtAnyTimeAndCountsAtTheNextDeal()
    {
        f->Command19_Click();
        const auto dealt = f->reading.PositionCard;
        f->trigger("Major_Minor_Arcane");
        QVERIFY(f->reading.Option2 && !f->reading.Option1);
        QVERIFY(f->action("Major_Minor_Arcane")->isChecked());
        QVERIFY(!f->action("Major_Arcane")->isChecked());
        QCOMPARE(f->reading.PositionCard, dealt);
        f->Command20_Click();
        bool sawMinor = false;
        for (int i = 0; i < 20 && !sawMinor; ++i) {
            f->Command19_Click();
            for (int n = 1; n <= 13; ++n)
                sawMinor |= f->reading.PositionCard[n] > 22;
            f->Command20_Click();
        }
        QVERIFY(sawMinor);
    }

    void openingPositionsFillsTheWindow()
    {
        f->trigger("Zodiac_Spread");
        layOut({1, 2, 40}, {1, 2, 1});
        f->tiles[1]->label()->setFocus();
        QTest::mouseClick(f->tiles[1]->label(), Qt::LeftButton);
        Form5 *w = f->form5();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Text3->text(), QString("1 - The Magician"));
        QCOMPARE(w->Text6->text(), QString("The Magus of Power"));
        QVERIFY(w->Text4->text().startsWith("POSITIVE ATTRIBUTES OF  WILL, MASTERY"));
        QCOMPARE(w->Text2->text(), QString("EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT:"));
        QVERIFY(w->Text5->text().startsWith("YOU MAY BE BLESSED WITH DIVINE KNOWLEDGE."));
        QCOMPARE(f->reading.CurrentHouse, 1);

        // A second tile refills the same window; a Minor card with the 22-card
        // deck leaves the interpretation as it was.
        const QString before = w->Text5->text();
        QTest::keyClick(f->tiles[3], Qt::Key_Return);
        QCOMPARE(f->form5(), w);
        QCOMPARE(w->Text3->text(), QString("40 - Page of Cups"));
        QCOMPARE(w->Text6->text(), QString("The Princess of the Waters"));
        QCOMPARE(w->Text2->text(), QString("BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER:"));
        QCOMPARE(w->Text5->text(), before);
        QVERIFY(w->Picture5->accessibleDescription().contains("40 - Page of Cups"));

        // Position 13 of the Zodiac hands the overview key 13 to the interpretation.
        f->reading.PositionCard[13] = 4;
        f->reading.PositionOrientation[13] = 1;
        f->openPosition(13);
        QCOMPARE(w->Text2->text(), QString("THE COMPREHENSIVE OVERVIEW OF THIS READING:"));
        QCOMPARE(f->reading.CurrentHouse, 13);
        QCOMPARE(w->Text5->text(), qs(content::lifeAreaText(4, 13, 1)));

        QTest::mouseClick(f->tiles[2], Qt::LeftButton);
        QVERIFY(w->Picture5->accessibleDescription().endsWith("reversed"));
        QCOMPARE(w->Text5->text(), qs(content::lifeAreaText(2, 2, 2)));

        // The deck is read when the position is opened, not when it was dealt.
        f->trigger("Major_Minor_Arcane");
        f->openPosition(1);
        QVERIFY(w->Text5->text().startsWith("SKILL AND INITIATIVE"));
    }

    // Screen readers see each tile as a button named by its ordinal and can press it.
    void tilesArePressableButtons()
    {
        layOut({4}, {1});
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f->tiles[1]);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QString("1st"));
        QAccessibleActionInterface *action = iface->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(f->form5() && f->form5()->isVisible());
        QCOMPARE(f->form5()->Text3->text(), QString("4 - The Emperor"));
    }

    void pictureTurnsOverOnClick()
    {
        layOut({7, 7}, {1, 2});
        f->openPosition(1);
        Form5 *w = f->form5();
        const QImage upright = w->Picture5->surface();
        QVERIFY(!upright.isNull());
        f->openPosition(2); // same card, reversed: turned exactly once
        QCOMPARE(w->Picture5->surface(), upright.mirrored(false, true));
        QTest::mouseClick(w->Picture5, Qt::LeftButton);
        QCOMPARE(w->Picture5->surface(), upright);
        QCOMPARE(f->reading.CurrentOrientation, 2);
        QVERIFY(w->isVisible());
        f->Rotate();
        f->Rotate();
        QCOMPARE(w->Picture5->surface(), upright);
    }

    void clickOnTextClosesTheWindow()
    {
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

    void missingOrOutOfRangeCardsChangeNothing()
    {
        QTemporaryDir dir;
        const QString data = QDir::currentPath();
        QFile::copy(data + "/Card7.BMP", dir.filePath("Card7.BMP"));
        QDir::setCurrent(dir.path());
        layOut({7, 5, 0}, {1, 2, 1});
        f->openPosition(1);
        Form5 *w = f->form5();
        const QImage seven = w->Picture5->surface();
        f->openPosition(2); // Card5.BMP missing: texts written, picture kept but turned
        QCOMPARE(w->Text3->text(), QString("5 - The Hierophant"));
        QCOMPARE(w->Picture5->surface(), seven.mirrored(false, true));
        f->openPosition(3); // index 0: none of the five controls change
        QCOMPARE(w->Text3->text(), QString("5 - The Hierophant"));
        QCOMPARE(w->Picture5->surface(), seven.mirrored(false, true));
        f->reading.CurrentCard = 79;
        f->Image1();
        f->Rhead1();
        QCOMPARE(w->Text3->text(), QString("5 - The Hierophant"));
        QCOMPARE(messages, 0);
        QDir::setCurrent(data);
    }

    void closedWindowIsNotReused()
    {
        layOut({1, 2}, {1, 2});
        f->openPosition(1);
        QPointer<Form5> first = f->form5();
        first->close(); // deletion still pending when the next tile is opened
        f->openPosition(2);
        QVERIFY(f->form5() != first.data() && f->form5()->isVisible());
        QCOMPARE(f->form5()->Text3->text(), QString("2 - The High Priestess"));
        // The picture turns from the keyboard as well.
        const QImage before = f->form5()->Picture5->surface();
        QTest::keyClick(f->form5()->Picture5, Qt::Key_Space);
        QCOMPARE(f->form5()->Picture5->surface(), before.mirrored(false, true));
    }

    void printingWithoutPrinterShowsNothing()
    {
        f->Command19_Click();
        const int windows = QApplication::topLevelWidgets().size();
        f->trigger("Print_Reading");
        QCOMPARE(messages, 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(f->tiles[1]->isVisible());
    }

    void cardsMenuOpensEveryCardUpright()
    {
        layOut({9, 10}, {2, 2});
        const auto dealt = f->reading.PositionCard;
        QSet<int> seen;
        QString suit; // the suit submenu an item lies in
        for (const content::MenuRow &row : content::mainMenu()) {
            if (row.level == 2 && !row.card)
                suit = qs(row.caption);
            if (!row.card)
                continue;
            f->trigger(qs(row.name));
            Form5 *w = f->form5();
            QCOMPARE(int(f->reading.CurrentCard), row.card);
            QCOMPARE(f->reading.CurrentOrientation, 1);
            QCOMPARE(w->Text2->text(), QString("GENERAL INTERPRETATION:"));
            // The item names its card (the suit comes from its submenu).
            const QString caption = qs(row.caption).remove("The ");
            QVERIFY2(w->Text3->text().contains(caption), qPrintable(w->Text3->text()));
            if (row.level == 3)
                QVERIFY2(w->Text3->text().endsWith(suit), qPrintable(w->Text3->text()));
            seen.insert(row.card);
        }
        QCOMPARE(seen.size(), 78);
        QCOMPARE(f->reading.PositionCard, dealt);

        f->trigger("Magician");
        QVERIFY(f->form5()->Text5->text().startsWith("SKILL AND INITIATIVE"));
        f->openPosition(1); // a position shows its own card again
        QCOMPARE(f->form5()->Text3->text(), QString("9 - The Hermit"));
        QCOMPARE(f->reading.CurrentOrientation, 2);
    }
};

QTEST_MAIN(TestAppReading)
#include "test_app_reading.moc"
