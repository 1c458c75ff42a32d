// What a desktop shows of the program's windows: the backdrop's place and its
// hand-over to the front window, windows coming back from minimised, captions
// that fit their controls, credits that scroll through, the tiles' focus frame,
// the animations' still pictures, and information windows that close on a
// click rather than on a press.
#include "app/corvan1.h"
#include "app/form5.h"
#include "app/form88.h"
#include "app/form99.h"
#include "app/infowindow.h"
#include "app/summarywindow.h"
#include "app/tile.h"
#include "appfixture.h"
#include "content/infowindows.h"
#include "content/lifearea.h"
#include "media/gifanimation.h"
#include "media/imagearray.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowkit.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The columns, relative to the pen's start, that a line of text inks.
std::pair<int, int> inkColumns(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    const int pad = 4 * metrics.height();
    QImage canvas(metrics.horizontalAdvance(text) + 2 * pad, 2 * metrics.height(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(pad, metrics.ascent() + metrics.height() / 2, text);
    painter.end();
    int first = canvas.width(), last = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(row[x]) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    return {first - pad, last - pad};
}

// Controls of window whose text does not fit inside their own geometry in the
// font they are given, as "Name: needs WxH, has WxH".
QStringList clippedCaptions(QWidget *window) {
    QStringList out;
    auto report = [&](QWidget *w, const QString &text, QSize need) {
        if (need.width() > w->width() || need.height() > w->height())
            out << QString("%1/%2 \"%3\": needs %4x%5, has %6x%7")
                       .arg(window->objectName(), w->objectName(), text.left(40))
                       .arg(need.width())
                       .arg(need.height())
                       .arg(w->width())
                       .arg(w->height());
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // a picture
        QSize need = label->sizeHint();
        if (label->wordWrap()) {
            need = QSize(label->width(), label->heightForWidth(label->width()));
        } else if (!label->text().contains('\n')) {
            // One line is whole when all of its ink lies inside the label: a
            // blank at either end has no ink to lose.
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            const int advance = metrics.horizontalAdvance(label->text());
            const Qt::Alignment align =
                QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            const int x = room.left() + (align & Qt::AlignRight     ? room.width() - advance
                                         : align & Qt::AlignHCenter ? (room.width() - advance) / 2
                                                                    : 0);
            const auto [first, last] = inkColumns(label->font(), label->text());
            const int over = std::max(0, -(x + first)) + std::max(0, x + last + 1 - label->width());
            need = QSize(label->width() + over, label->height() - room.height() + metrics.height());
        }
        report(label, label->text(), need);
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = button->rect();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        const QSize text(metrics.horizontalAdvance(button->text()), metrics.height());
        report(button, button->text(),
               button->size() + (text - room.size()).expandedTo(QSize(0, 0)));
    }
    return out;
}

QImage elementPicture(ImageArray *array) {
    return array->picture(0).toImage();
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;
    std::unique_ptr<CursorThemes> m_themes; // for the main windows made here

    // Windows made from the test's program without running their loads.
    Corvan1 *newTitle() {
        return new Corvan1(t->program.music(), *t->program.backdrop(), t->messages);
    }
    Form99 *newMain() {
        Program &p = t->program;
        return new Form99(
            p.session(), p.music(), *m_themes, p.cardPictures(),
            [this] { return std::make_unique<ForwardingPrinter>(t->printer); }, t->messages);
    }

  private slots:
    void initTestCase() { QDir::setCurrent(qEnvironmentVariable("VELWYN_DATA_DIR")); }
    void init() {
        t = std::make_unique<TestProgram>();
        m_themes = std::make_unique<CursorThemes>(t->cursor);
    }
    void cleanup() {
        closeAll();
        m_themes.reset();
        t.reset();
    }

    // Without a window manager nobody maximises the backdrop: it starts with the
    // screen's geometry. It asks to stay below and offers no buttons.
    void backdropCoversTheScreenBelowTheOthers() {
        Form88 back;
        QCOMPARE(back.geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(back.windowFlags() & Qt::WindowStaysOnBottomHint);
        QVERIFY(!(back.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    }

    // A click on the backdrop activates it; it hands the activation to the front
    // window, bringing it and any open card window back from minimised.
    void backdropBringsTheProgramBack_data() {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<bool>("cardWindow");
        QTest::newRow("title screen") << false << false;
        QTest::newRow("main window") << true << false;
        QTest::newRow("main and card window") << true << true;
    }
    void backdropBringsTheProgramBack() {
        QFETCH(bool, mainWindow);
        QFETCH(bool, cardWindow);
        Program &program = t->program;
        Form88 *back = program.backdrop();
        back->show();
        QWidget *front = nullptr;
        if (mainWindow) {
            auto *main = newMain();
            main->showCentred();
            front = main;
        } else {
            front = newTitle();
            front->show();
        }
        program.registerWindow(
            mainWindow ? content::WindowId::MainWindow : content::WindowId::TitleScreen, front);
        QWidget *last = front;
        if (cardWindow) {
            auto *main = static_cast<Form99 *>(front);
            main->Command19_Click();
            main->openPosition(1);
            last = main->form5();
            program.registerWindow(content::WindowId::CardWindow, last);
            last->setWindowState(Qt::WindowMinimized);
        }
        front->setWindowState(Qt::WindowMinimized);
        QCOMPARE(program.frontWindow(), front);

        QApplication::setActiveWindow(back); // what the window manager does on a click
        QTRY_VERIFY(!front->isMinimized());
        QVERIFY(!last->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), last);
    }

    // A tile or a Cards item refills a minimised card window and shows it normal.
    void cardWindowComesBackWhenRefilled_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("tile") << "tile";
        QTest::newRow("Cards item") << "Cards item";
    }
    void cardWindowComesBackWhenRefilled() {
        QFETCH(QString, opener);
        Form99 &main = *newMain();
        main.showCentred();
        main.Command19_Click();
        main.openPosition(1);
        QPointer<Form5> card = main.form5();
        card->setWindowState(Qt::WindowMinimized);
        if (opener == "tile")
            main.tile(2)->open();
        else
            triggerAction(&main, "BKing");
        QCOMPARE(main.form5(), card.data());
        QVERIFY(!card->isMinimized());
        QVERIFY(card->isVisible());
    }

    // Every caption and text of every window fits inside its control in the
    // font the control is given: the title screen, the main window with the
    // question panel and with all 13 tiles, the card reading window with every
    // interpretation it can show, the seven information windows and the reading
    // summary.
    void everyCaptionFits() {
        QStringList clipped;
        std::unique_ptr<Corvan1> title(newTitle());
        clipped << clippedCaptions(title.get());

        Form99 &main = *newMain();
        main.showCentred();
        clipped << clippedCaptions(&main);
        triggerAction(&main, "Zodiac_Spread");
        main.Command19_Click();
        clipped << clippedCaptions(&main);

        for (int n = 1; n <= 13; ++n) {
            main.openPosition(n);
            clipped << clippedCaptions(main.form5());
        }
        for (int card = 1; card <= 78; ++card) {
            main.Card_Lookup(card);
            clipped << clippedCaptions(main.form5());
        }
        // Every life-area text in the interpretation box.
        for (int card = 1; card <= 22; ++card)
            for (int house = 1; house <= 13; ++house)
                for (int orientation = 1; orientation <= 2; ++orientation) {
                    cardBox(main.form5(), "Text5")
                        ->setText(qs(content::lifeAreaText(card, house, orientation)));
                    clipped << clippedCaptions(main.form5());
                }

        for (const content::InfoWindowRecord &record : content::infoWindows()) {
            if (!record.fixedTexts)
                continue;
            InfoWindow window(record);
            clipped << clippedCaptions(&window);
        }

        // The reading summary at its longest, on the Zodiac: even suits with
        // three numbers four times each, and one suit leading with three missing.
        reading::ReadingSession &session = t->program.session();
        SummaryWindow summary(session);
        session.setDeck(Deck::FullDeck);
        const std::array<int, 13> longest[] = {
            {27, 41, 55, 69, 28, 42, 56, 70, 29, 43, 57, 71, 1},
            {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49},
        };
        for (const auto &cards : longest) {
            t->random.replay(dealScript(cards, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                        {1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1}, 78));
            session.deal();
            clipped << clippedCaptions(&summary);
        }
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // The credits box is tall enough for all of its text, and each round of
    // the scroll carries the last line past the top of the viewport.
    void allOfTheCreditsScrollThrough() {
        std::unique_ptr<Corvan1> owner(newTitle());
        Corvan1 &title = *owner;
        const int textHeight = title.lblMsg->heightForWidth(title.lblMsg->width());
        QVERIFY(title.lblMsg->height() >= textHeight);
        const int below = title.lblMsg->y();
        int highest = below;
        int ticks = 0;
        do {
            title.tmrScroll_Timer();
            highest = std::min(highest, title.lblMsg->y());
        } while (title.lblMsg->y() != below && ++ticks < 10000);
        QVERIFY(ticks < 10000);
        QVERIFY2(
            highest <= -textHeight,
            qPrintable(
                QString("top reached %1 px, text is %2 px tall").arg(highest).arg(textHeight)));
    }

    // After a deal with the mouse tile 1 has focus but shows no frame; moving on
    // with Tab shows the frame on tile 2, and Enter opens its position.
    void tileFrameOnlyForKeyboardFocus() {
        Form99 &main = *newMain();
        main.SetStartDefaults();
        main.showCentred();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const QColor frame(0xE0, 0xE0, 0xE0);
        auto corner = [](Tile *t) { return t->grab().toImage().pixelColor(0, 0); };

        QTest::mouseClick(main.Command19, Qt::LeftButton);
        QTRY_VERIFY(main.tile(1)->hasFocus());
        QVERIFY(corner(main.tile(1)) != frame);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(main.tile(2)->hasFocus());
        QCOMPARE(corner(main.tile(2)), frame);
        QVERIFY(corner(main.tile(1)) != frame);

        QTest::keyClick(main.tile(2), Qt::Key_Return);
        QVERIFY(main.form5() && main.form5()->isVisible());
        const ReadingState &reading = t->program.session().state();
        QCOMPARE(reading.CurrentCard, reading.PositionCard[2]);
    }

    // Element 0 of each animation holds its still picture from the start, and
    // keeps it when the file is missing or broken.
    void stillPicturesStandWhenFilesFail_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::newRow("missing") << "missing" << QByteArray();
        QByteArray broken("GIF89a\x10\x00\x10\x00\x00\x00\x00", 13);
        broken +=
            QByteArray("\x00\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C", 10) + QByteArray(40, '\x7F');
        QTest::newRow("broken") << "broken" << broken;
    }
    void stillPicturesStandWhenFilesFail() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(file + ".gif");
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        std::unique_ptr<Corvan1> titleOwner(newTitle());
        std::unique_ptr<Form99> mainOwner(newMain());
        Corvan1 &title = *titleOwner;
        Form99 &main = *mainOwner;
        const struct {
            ImageArray *array;
            GifAnimation *animation;
            const char *still;
        } animations[] = {{title.imgGIF1, title.tmrGIF1, ":/decor/still-title1.png"},
                          {title.imgGIF2, title.tmrGIF2, ":/decor/still-title2.png"},
                          {main.imgGIF1, main.tmrGIF1, ":/decor/still-candle7.png"},
                          {main.imgGIF2, main.tmrGIF2, ":/decor/still-candle8.png"}};
        for (const auto &a : animations) {
            const QImage still(a.still);
            QVERIFY2(!still.isNull(), a.still);
            QCOMPARE(elementPicture(a.array).convertToFormat(QImage::Format_RGB32),
                     still.convertToFormat(QImage::Format_RGB32));
            QVERIFY(!a.animation->start(path));
            QCOMPARE(a.array->count(), 1);
            QVERIFY(a.array->visible(0));
            QCOMPARE(elementPicture(a.array).convertToFormat(QImage::Format_RGB32),
                     still.convertToFormat(QImage::Format_RGB32));
        }
    }

    // A press leaves an information window or the card reading window open;
    // the release inside it closes it, on a text or on the background.
    // Released outside, the click is taken back, as on a button.
    void informationWindowsCloseOnAClick_data() {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"FAQ", "GD4", "Form21", "Form2", "Form19", "RHelp", "GD2", "Form5"})
            QTest::newRow(name) << name;
    }
    void informationWindowsCloseOnAClick() {
        QFETCH(QString, name);
        for (bool onText : {true, false}) {
            QPointer<QWidget> window;
            if (name == "Form5") {
                Form99 *main = t->program.showMainWindow();
                main->Card_Lookup(22);
                window = main->form5();
                // The picture keeps its click: it turns the card over.
                QTest::mouseClick(cardPicture(main->form5()), Qt::LeftButton);
                QVERIFY(window->isVisible());
            } else {
                t->program.showInfoWindow(name);
                window = t->program.window(name);
            }
            QVERIFY(window && window->isVisible());
            QWidget *target =
                onText ? static_cast<QWidget *>(window->findChild<QLabel *>()) : window.data();
            const QPoint inside = onText ? target->rect().center() : QPoint(2, 2);

            QTest::mousePress(target, Qt::LeftButton, {}, inside);
            QVERIFY(window->isVisible());
            const QPoint outside = target->mapFrom(window, QPoint(-20, -20));
            QTest::mouseRelease(target, Qt::LeftButton, {}, outside);
            QVERIFY(window->isVisible());

            QTest::mousePress(target, Qt::LeftButton, {}, inside);
            QTest::mouseRelease(target, Qt::LeftButton, {}, inside);
            QTRY_VERIFY(!window || !window->isVisible());
            closeAll();
        }
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
