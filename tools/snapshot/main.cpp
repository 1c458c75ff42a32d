// Renders each window of the program to a PNG file so the screens can be looked
// at without a display. Run it in the data folder; it writes into the folder
// given as its argument (default: snapshots).
//   snapshot --docs FOLDER   only the two pictures of the README and the
//                            metainfo (reading.png, card-window.png), in 256 colours
//   snapshot --document FILE  only the reading document of a Celtic Cross
//                            reading, as a PDF file (its first page is the
//                            README's picture of the document)
//   snapshot --scale F FOLDER  only the title screen and the main window, on a
//                            screen scaled to F (2 for 200 %), with their
//                            animations loaded
#include "app/corvan1.h"
#include "app/form5.h"
#include "app/form99.h"
#include "app/program.h"
#include "content/infowindows.h"
#include "content/spreads.h"
#include "media/imagearray.h"
#include "platform/clockrandom.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "platform/modplug.h"
#include "platform/pdffile.h"
#include "print/readingdocument.h"
#include "print/readingrecord.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {
QString outDir;
bool docs = false;

struct PrintedMessages final : messagebox::Sink {
    void show(QWidget *, const messagebox::Message &m) override {
        std::printf("message: %s\n", qPrintable(m.text));
    }
};

void save(QWidget *w, const QString &name) {
    QCoreApplication::processEvents();
    const QString path = QDir(outDir).filePath(name + ".png");
    QImage picture = w->grab().toImage();
    // The documentation's pictures stay small in the repository.
    if (docs)
        picture = picture.convertToFormat(QImage::Format_Indexed8,
                                          Qt::ThresholdDither | Qt::PreferDither);
    picture.save(path, "PNG", docs ? 0 : -1); // for PNG, quality 0 is the strongest compression
    std::printf("%s\n", qPrintable(path));
}
} // namespace

// Runs events until the array holds the frames of its animation, for at most
// a few seconds.
void waitForFrames(const ImageArray *array) {
    QElapsedTimer clock;
    clock.start();
    while (array->count() < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scale factor is read when the application starts.
    QString scale;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--scale") == 0)
            scale = QString::fromLocal8Bit(argv[i + 1]);
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale.toLocal8Bit());
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    docs = args.removeAll("--docs") > 0;
    QString document;
    if (const qsizetype at = args.indexOf("--document"); at >= 0) {
        document = args.value(at + 1);
        args.remove(at, 2);
        docs = true; // no window pictures
    }
    if (const qsizetype at = args.indexOf("--scale"); at >= 0)
        args.remove(at, 2);
    outDir = args.value(0, "snapshots");
    QDir().mkpath(outDir);

    // Windows only: the music plays nothing, the deal is fixed, printing goes
    // nowhere and messages are printed, not shown.
    SilentModPlug plugin;
    FixedClockRandom random(36000.0f);
    PrintedMessages messages;
    ProgramCursor cursor;
    Program program(
        plugin, random, cursor, [] { return std::unique_ptr<LinePrinter>(); }, messages);

    Corvan1 *title = program.showTitleScreen();
    for (int i = 0; i < 120; ++i) // let the credits rise into view
        title->tmrScroll_Timer();
    if (!scale.isEmpty()) {
        waitForFrames(title->imgGIF1);
        waitForFrames(title->imgGIF2);
    }
    if (!docs)
        save(title, "title-screen");
    title->click();

    Form99 *main = qobject_cast<Form99 *>(program.window("Form99"));
    if (!docs)
        save(main, "main-window");
    if (!scale.isEmpty())
        return 0;

    reading::ReadingSession &session = program.session();
    for (const content::Spread &s : content::spreads()) {
        if (docs)
            break;
        session.chooseSpread(s.code);
        main->Command19_Click();
        save(main, QString("spread-%1").arg(s.code, 2, 10, QChar('0')));
        main->Command20_Click();
    }

    session.chooseSpread(content::kStartSpreadCode);
    if (!document.isEmpty()) {
        main->Text1->setPlainText("What does the coming season ask of me?");
        main->Command19_Click();
        const print::ReadingRecord record = print::readingRecord(session);
        PdfFile pdf(document, localePaper(), record.title);
        const bool written = pdf.write([&](QPdfWriter &writer) {
            return print::paintReadingDocument(
                record,
                [&](int card) {
                    return program.cardPictures().pictureNow(
                        card,
                        QSize(print::kDocumentPictureWidth, 2 * print::kDocumentPictureWidth));
                },
                writer);
        });
        std::printf("%s\n", qPrintable(written ? document : pdf.errorMessage()));
        return written ? 0 : 1;
    }
    main->Command19_Click();
    if (docs) {
        save(main, "reading");
        main->openPosition(1);
        save(main->form5(), "card-window");
        return 0;
    }
    for (int n = 1; n <= 3; ++n) {
        main->openPosition(n);
        save(main->form5(), QString("card-window-position-%1").arg(n));
    }
    session.setDeck(Deck::FullDeck);
    main->Card_Lookup(66); // Queen of Pentacles
    save(main->form5(), "card-window-lookup");

    // The summary of a reading of the whole deck.
    main->Command20_Click();
    main->Command19_Click();
    program.showSummaryWindow();
    if (QWidget *summary = program.window("Summary"))
        save(summary, "reading-summary");

    for (const content::InfoWindowRecord &record : content::infoWindows()) {
        const QString w = QString::fromLatin1(record.name.data(), qsizetype(record.name.size()));
        program.showInfoWindow(w);
        if (QWidget *win = program.window(w); win && record.fixedTexts)
            save(win, w);
    }
    return 0;
}
