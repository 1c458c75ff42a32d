// The main window from the keyboard: every menu entry through its access
// keys, the shortcuts, Enter on the focused button, and the arrow keys between
// the tiles of the table.
#include "app/accesskeys.h"
#include "app/corvan1.h"
#include "app/form99.h"
#include "app/mainmenu.h"
#include "app/tile.h"
#include "appfixture.h"
#include "content/cursorthemes.h"
#include "content/infowindows.h"
#include "content/menus.h"
#include "content/spreads.h"
#include "content/tracks.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {
// The access key of a caption ('&' and the letter after it), as typed.
char accessKey(const QString &caption) {
    const qsizetype at = caption.indexOf('&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower().toLatin1() : 0;
}
} // namespace

class TestAppKeyboard : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;
    Form99 *f = nullptr;

    // Keeps the entries from running their commands (a test presses Quit and
    // the PDF entry too); what they would run is the menus' own business.
    void quietActions() {
        auto *menu = f->findChild<MainMenu *>();
        QVERIFY(menu);
        for (QAction *a : f->menuBar()->findChildren<QAction *>())
            disconnect(a, nullptr, menu, nullptr);
    }

  private slots:
    // Access keys as a function of a menu's captions: a word's first letter
    // first, then any free letter, then a shared first letter; marks kept.
    void accessKeysFromCaptions_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("word starts") << QStringList{"Music ON", "Music OFF", "Open"}
                                     << QStringList{"&Music ON", "Music &OFF", "O&pen"};
        QTest::newRow("kept mark, separator")
            << QStringList{"E&xit", "", "Xylo"} << QStringList{"E&xit", "", "X&ylo"};
        QTest::newRow("all taken: shared")
            << QStringList{"Ab", "Ba", "Ab"} << QStringList{"&Ab", "&Ba", "&Ab"};
        QTest::newRow("shared first letter") << QStringList{"A", "A"} << QStringList{"&A", "&A"};
        QTest::newRow("digits count")
            << QStringList{"22 Card", "78 Card"} << QStringList{"&22 Card", "&78 Card"};
    }
    void accessKeysFromCaptions() {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, expected);
        QCOMPARE(withAccessKeys(captions), expected);
    }

    void initTestCase() { QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR")); }
    void init() {
        t = std::make_unique<TestProgram>();
        f = t->program.showMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    void cleanup() {
        t.reset();
        closeAll();
    }

    // What a keyboard and screen-reader user meets around a reading: each tile
    // describes its position's meaning; after "End Reading" the focus waits in
    // the question box; the title screen says how to go on.
    void aReadingByKeyboard() {
        f->Command19_Click();
        const content::Spread &spread = t->program.session().dealtSpread();
        for (int n = 1; n <= spread.positions(); ++n)
            QCOMPARE(f->tile(n)->accessibleDescription(),
                     QString::fromUtf8(spread.heading(n)->text.data()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tile(1)));
        QTest::keyClick(f->Command20, Qt::Key_Space);
        QVERIFY(f->Command19->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Text1));
        QVERIFY(!t->program.showTitleScreen()->accessibleDescription().isEmpty());
    }

    // Alt and a top-level entry's key opens it (or runs it), and in an open
    // menu the key of an entry runs it or opens its submenu; where entries of
    // one menu share a key (the 22 cards of the Major Arcana), pressing it
    // steps through them and Enter runs the one reached. Every command of the
    // menu bar is reached this way.
    void everyEntryByItsAccessKeys() {
        f->Command19_Click(); // a reading on the table: every entry is enabled
        quietActions();
        int reached = 0;
        for (QAction *top : f->menuBar()->actions()) {
            const char topKey = accessKey(top->text());
            QVERIFY2(topKey, qPrintable(top->text()));
            // The entries under a menu, each with the keys that lead to it
            // ('\r' for Enter after a shared key).
            std::vector<std::pair<QAction *, QByteArray>> leaves;
            std::function<void(QAction *, QByteArray)> collect = [&](QAction *a, QByteArray keys) {
                if (!a->menu()) {
                    leaves.emplace_back(a, keys);
                    return;
                }
                const QList<QAction *> children = a->menu()->actions();
                for (qsizetype i = 0; i < children.size(); ++i) {
                    const char key = accessKey(children[i]->text());
                    QVERIFY2(key, qPrintable(children[i]->text()));
                    const auto sharing =
                        std::count_if(children.begin(), children.end(),
                                      [&](QAction *c) { return accessKey(c->text()) == key; });
                    const auto before =
                        std::count_if(children.begin(), children.begin() + i,
                                      [&](QAction *c) { return accessKey(c->text()) == key; });
                    QVERIFY2(sharing == 1 || !children[i]->menu(), qPrintable(children[i]->text()));
                    collect(children[i],
                            keys + QByteArray(before + 1, key) + (sharing > 1 ? "\r" : ""));
                }
            };
            collect(top, {});
            for (const auto &[leaf, keys] : leaves) {
                QSignalSpy triggered(leaf, &QAction::triggered);
                QTest::keyClick(f, topKey, Qt::AltModifier);
                QMenu *open = top->menu();
                for (char key : keys) {
                    QVERIFY2(open && open->isVisible(), qPrintable(leaf->objectName()));
                    if (key == '\r') {
                        QTest::keyClick(open, Qt::Key_Return);
                        continue;
                    }
                    QTest::keyClick(open, key);
                    if (QAction *active = open->activeAction(); active && active->menu())
                        open = active->menu();
                }
                QVERIFY2(triggered.size() == 1, qPrintable(leaf->objectName()));
                for (QMenu *m : f->menuBar()->findChildren<QMenu *>())
                    QVERIFY2(!m->isVisible(), qPrintable(m->objectName()));
                ++reached;
            }
        }
        // Every row of the menu table that is an entry, and every entry that
        // a row stands for.
        int entries = int(content::spreads().size() + content::tracks().size() +
                          content::cursorThemes().size());
        for (const content::InfoWindowRecord &w : content::infoWindows())
            entries += w.menu.empty() ? 0 : 1;
        for (const content::MenuRow &r : content::mainMenu()) {
            using enum content::MenuCommand;
            const auto c = r.command;
            entries +=
                c == Submenu || c == Spreads || c == Tracks || c == CursorThemes || c == InfoWindows
                    ? 0
                    : 1;
        }
        QCOMPARE(reached, entries);
    }

    // Captions read by a screen reader keep their words: the access key's mark
    // is not read.
    void accessibleNamesKeepTheCaptions() {
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(f->menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->childCount(), f->menuBar()->actions().size());
        for (int i = 0; i < bar->childCount(); ++i)
            QCOMPARE(bar->child(i)->text(QAccessible::Name),
                     QString(f->menuBar()->actions()[i]->text()).remove('&'));
    }

    void shortcuts_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Ctrl+P") << QKeySequence("Ctrl+P") << "Print_Reading";
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "Save_Reading_as_PDF";
        QTest::newRow("Ctrl+Q") << QKeySequence("Ctrl+Q") << "Quit";
        QTest::newRow("F1") << QKeySequence("F1") << "Program_Help_Text";
    }
    void shortcuts() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, entry);
        quietActions();
        QSignalSpy triggered(f->action(entry), &QAction::triggered);
        QTest::keySequence(f, keys);
        QCOMPARE(triggered.size(), 1);
    }

    // F1 opens the reading instructions for real, also from the card window.
    void f1OpensTheReadingInstructions() {
        f->Card_Lookup(1);
        QVERIFY(QTest::qWaitForWindowActive(f->form5()));
        QTest::keyClick(f->form5(), Qt::Key_F1);
        QWidget *help = t->program.window("RHelp");
        QVERIFY(help && help->isVisible());
    }

    // Enter and Return press the button that has the focus.
    void enterPressesTheFocusedButton() {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            f->Command19->setFocus();
            QTest::keyClick(f->Command19, key);
            QVERIFY(f->tile(1)->isVisible());
            QVERIFY(f->Command20->isVisible());
            f->Command20->setFocus();
            QTest::keyClick(f->Command20, key);
            QVERIFY(f->tile(1)->isHidden());
            QVERIFY(f->Command19->isVisible());
        }
    }

    // The arrow keys move the focus to the nearest tile that way on the table,
    // and nowhere when no tile lies that way.
    void arrowsMoveBetweenTiles_data() {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Celtic Cross: 3, 1, 2, 4 stand in a column, 6 left and 5 right of the
        // cross, 10, 9, 8, 7 in a column on the right.
        QTest::newRow("cross down") << "Celtic_Cross" << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("cross up") << "Celtic_Cross" << 1 << int(Qt::Key_Up) << 3;
        QTest::newRow("cross top") << "Celtic_Cross" << 3 << int(Qt::Key_Up) << 3;
        QTest::newRow("cross left") << "Celtic_Cross" << 1 << int(Qt::Key_Left) << 6;
        QTest::newRow("cross right") << "Celtic_Cross" << 1 << int(Qt::Key_Right) << 5;
        QTest::newRow("to the column") << "Celtic_Cross" << 5 << int(Qt::Key_Right) << 8;
        QTest::newRow("column up") << "Celtic_Cross" << 7 << int(Qt::Key_Up) << 8;
        QTest::newRow("column bottom") << "Celtic_Cross" << 7 << int(Qt::Key_Down) << 7;
        // Zodiac: a ring of twelve around 13 in the middle.
        QTest::newRow("ring down") << "Zodiac_Spread" << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("ring right") << "Zodiac_Spread" << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("into the middle") << "Zodiac_Spread" << 1 << int(Qt::Key_Right) << 13;
        QTest::newRow("out of the middle") << "Zodiac_Spread" << 13 << int(Qt::Key_Up) << 10;
        QTest::newRow("ring corner") << "Zodiac_Spread" << 6 << int(Qt::Key_Right) << 6;
        // Daily Horoscope: one tile, nowhere to go.
        QTest::newRow("alone") << "Daily_Horoscope" << 1 << int(Qt::Key_Left) << 1;
    }
    void arrowsMoveBetweenTiles() {
        QFETCH(QString, spread);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        triggerAction(f, spread.toUtf8().constData());
        f->Command19_Click();
        f->tile(from)->setFocus();
        QVERIFY(f->tile(from)->hasFocus());
        QTest::keyClick(f->tile(from), Qt::Key(key));
        QVERIFY2(f->tile(to)->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
        // Enter opens the tile the focus came to.
        QTest::keyClick(f->tile(to), Qt::Key_Return);
        QVERIFY(f->form5() && f->form5()->isVisible());
    }
};

QTEST_MAIN(TestAppKeyboard)
#include "test_app_keyboard.moc"
