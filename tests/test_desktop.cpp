// What a desktop shows of the program's windows: the backdrop's place and its
// hand-over to the front window, windows coming back from minimised, captions
// that fit their controls, credits that scroll through, the tiles' focus frame,
// the animations' still pictures, and information windows that close on a
// click rather than on a press.
#include "app/corvan1.h"
#include "app/form88.h"
#include "app/form99.h"
#include "app/infowindow.h"
#include "app/program.h"
#include "media/gifanimation.h"
#include "media/imagearray.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "reading/form5.h"
#include "reading/tile.h"

#include <QLabel>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void closeAll()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR"));
        messagebox::setCapture([](const messagebox::Message &) {});
        Program::instance().endProgram = [] {};
    }
    void cleanup() { closeAll(); }

    // Without a window manager nobody maximises the backdrop: it starts with the
    // screen's geometry. It asks to stay below and offers no buttons.
    void backdropCoversTheScreenBelowTheOthers()
    {
        Form88 back;
        QCOMPARE(back.geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(back.windowFlags() & Qt::WindowStaysOnBottomHint);
        QVERIFY(!(back.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
        QVERIFY(!back.isEnabled());
    }

    // A click on the backdrop activates it; it hands the activation to the front
    // window, bringing it and any open card window back from minimised.
    void backdropBringsTheProgramBack_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<bool>("cardWindow");
        QTest::newRow("title screen") << false << false;
        QTest::newRow("main window") << true << false;
        QTest::newRow("main and card window") << true << true;
    }
    void backdropBringsTheProgramBack()
    {
        QFETCH(bool, mainWindow);
        QFETCH(bool, cardWindow);
        auto *back = new Form88;
        back->show();
        QWidget *front = nullptr;
        if (mainWindow) {
            auto *main = new Form99;
            main->showCentred();
            front = main;
        } else {
            front = new Corvan1;
            front->show();
        }
        QWidget *last = front;
        if (cardWindow) {
            auto *main = static_cast<Form99 *>(front);
            main->Command19_Click();
            main->openPosition(1);
            last = main->form5();
            last->setWindowState(Qt::WindowMinimized);
        }
        front->setWindowState(Qt::WindowMinimized);
        QCOMPARE(Form88::frontWindow(), front);

        QApplication::setActiveWindow(back); // what the window manager does on a click
        QTRY_VERIFY(!front->isMinimized());
        QVERIFY(!last->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), last);
    }

    // A tile or a Cards item refills a minimised card window and shows it normal.
    void cardWindowComesBackWhenRefilled_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("tile") << "tile";
        QTest::newRow("Cards item") << "Cards item";
    }
    void cardWindowComesBackWhenRefilled()
    {
        QFETCH(QString, opener);
        Form99 main;
        main.showCentred();
        main.Command19_Click();
        main.openPosition(1);
        QPointer<Form5> card = main.form5();
        card->setWindowState(Qt::WindowMinimized);
        if (opener == "tile")
            main.tiles[2]->open();
        else
            main.trigger("BKing");
        QCOMPARE(main.form5(), card.data());
        QVERIFY(!card->isMinimized());
        QVERIFY(card->isVisible());
    }

};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
