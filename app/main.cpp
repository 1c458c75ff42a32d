#include "app/program.h"
#include "content/datafiles.h"
#include "platform/backgroundaudiooutput.h"
#include "platform/clockrandom.h"
#include "platform/datafolder.h"
#include "platform/lineprinter.h"
#include "platform/openmptmodplug.h"
#include "platform/portaudiooutput.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

struct Options {
    QString dataFolder; // absolute; empty: choose one
    QString deckFolder; // absolute; empty: the built-in cards
    QString installedDataFolder;
};

void setNames() {
    QCoreApplication::setApplicationName("Velwyn");
    QCoreApplication::setApplicationVersion(VELWYN_VERSION);
}

// Reads the command line; --help, --version and mistakes end the program here.
// Runs before any window exists, so these work without a display.
Options parseCommandLine(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    setNames();
    QCommandLineParser parser;
    parser.setApplicationDescription("Corvan Tarot - The Ostrane Arcane - Velwyn Edition.\n"
                                     "Lays out tarot spreads and reads each card.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption data(
        "data", "Read the data files (card pictures, animations, cursors, music) from <folder>.",
        "folder");
    const QCommandLineOption deck(
        "deck",
        "Show your own card pictures from <folder>: files named Card1 .. Card78 in any "
        "picture format (BMP, PNG, JPEG, ...). A card without a picture there keeps "
        "the built-in one.",
        "folder");
    parser.addOption(data);
    parser.addOption(deck);
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "velwyn: unexpected argument %s\n",
                     qPrintable(parser.positionalArguments().first()));
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        std::exit(1);
    }
    Options options;
    // Relative folders are taken from where the program was started.
    if (parser.isSet(data))
        options.dataFolder = QFileInfo(parser.value(data)).absoluteFilePath();
    if (parser.isSet(deck))
        options.deckFolder = QFileInfo(parser.value(deck)).absoluteFilePath();
    options.installedDataFolder =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" VELWYN_DATA_FROM_BIN);
    return options;
}

QStringList dataFileNames() {
    QStringList names;
    for (std::string_view name : datafiles::all)
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    return names;
}

// The program opens its data files by bare name, so it works in the folder
// that holds them: the one given with --data; else the working folder when it
// holds any of them; else the installed data folder beside the executable;
// else the build's data folder.
bool enterDataFolder(const Options &options) {
    QString folder = options.dataFolder;
    if (folder.isEmpty())
        folder = datafolder::choose(
            QDir::currentPath(),
            {options.installedDataFolder, QStringLiteral(VELWYN_BUILD_DATA_DIR)}, dataFileNames());
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "velwyn: cannot open the data folder %s\n",
                     qPrintable(QDir::toNativeSeparators(folder)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    const Options options = parseCommandLine(argc, argv);
    if (!enterDataFolder(options))
        return 1;

    // The windows repaint small areas many times a second (the credits move
    // every 10 ms, the animations step on their own timers). Through X's
    // shared-memory images each such paint must first wait for a round trip
    // to the X server, which costs the program and the server more than
    // sending the few kilobytes over the connection; a user's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    setNames();
    QApplication::setWindowIcon(QIcon(":/decor/icon.png"));

    // What touches the machine: the sound device, the clock and the printer.
    // The output outlives the plug-in, which outlives the program's player.
    // Streams open on a worker thread: probing the sound device and reaching
    // the sound server take longer than showing the title screen.
    PortAudioOutput device;
    BackgroundAudioOutput output(device);
    OpenMptModPlug plugin(output);
    SystemClockRandom random;
    Program program(plugin, random, [] { return std::make_unique<QtLinePrinter>(); });
    QObject::connect(&program, &Program::finished, &app, [] { QCoreApplication::exit(0); });

    if (!options.deckFolder.isEmpty())
        for (const QString &message : program.cardPictures().useDeck(options.deckFolder))
            std::fprintf(stderr, "velwyn: %s\n", qPrintable(message));
    program.showTitleScreen();
    return app.exec();
}
