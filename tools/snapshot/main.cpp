// Renders each window of the program to a PNG file so the screens can be looked
// at without a display. Run it in the data folder; it writes into the folder
// given as its argument (default: snapshots).
#include "app/corvan1.h"
#include "app/form99.h"
#include "app/program.h"
#include "content/spreads.h"
#include "platform/clockrandom.h"
#include "platform/lineprinter.h"
#include "platform/modplug.h"
#include "platform/messagebox.h"
#include "reading/form5.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {
QString outDir;

void save(QWidget *w, const QString &name)
{
    QCoreApplication::processEvents();
    const QString path = QDir(outDir).filePath(name + ".png");
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("snapshots");
    QDir().mkpath(outDir);

    messagebox::setCapture([](const messagebox::Message &m) {
        std::printf("message: %s\n", qPrintable(m.text));
    });
    // Windows only: the music plays nothing, the deal is fixed and printing
    // goes nowhere.
    SilentModPlug plugin;
    FixedClockRandom random(36000.0f);
    Program program(plugin, random, [] { return std::unique_ptr<LinePrinter>(); });

    Corvan1 *title = program.showTitleScreen();
    for (int i = 0; i < 120; ++i) // let the credits rise into view
        title->tmrScroll_Timer();
    save(title, "title-screen");
    title->click();

    Form99 *main = qobject_cast<Form99 *>(program.window("Form99"));
    save(main, "main-window");

    reading::ReadingSession &session = program.session();
    for (const content::Spread &s : content::spreads()) {
        session.chooseSpread(s.code);
        main->Command19_Click();
        save(main, QString("spread-%1").arg(s.code, 2, 10, QChar('0')));
        main->Command20_Click();
    }

    session.chooseSpread(content::kStartSpreadCode);
    main->Command19_Click();
    for (int n = 1; n <= 3; ++n) {
        main->openPosition(n);
        save(main->form5(), QString("card-window-position-%1").arg(n));
    }
    session.setDeck(Deck::FullDeck);
    main->Card_Lookup(66); // Queen of Pentacles
    save(main->form5(), "card-window-lookup");

    for (const QString &w : {"FAQ", "GD4", "Form21", "Form2", "Form19", "RHelp", "GD2"}) {
        program.showInfoWindow(w);
        if (QWidget *win = program.window(w))
            save(win, w);
    }
    return 0;
}
