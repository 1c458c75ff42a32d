#include "app/commandline.h"
#include "app/program.h"
#include "content/commandline.h"
#include "content/datafiles.h"
#include "content/identity.h"
#include "platform/backgroundaudiooutput.h"
#include "platform/clockrandom.h"
#include "platform/commandlinefolder.h"
#include "platform/datafolder.h"
#include "platform/displaycheck.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "platform/openmptmodplug.h"
#include "platform/portaudiooutput.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

// A package names no folder of the machine it was built on.
#ifndef VELWYN_BUILD_DATA_DIR
#define VELWYN_BUILD_DATA_DIR ""
#endif

namespace {

struct Options {
    QString dataFolder; // absolute; empty: choose one
    QString deckFolder; // absolute; empty: the built-in cards
    QString installedDataFolder;
};

void complain(const QString &message) {
    std::fprintf(stderr, "velwyn: %s\n", qPrintable(message));
}

// The installed data folder, found from the executable's own folder, so that a
// moved installation still finds it. Read before any application object exists.
QString installedDataFolder() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(program).absolutePath() + "/" VELWYN_DATA_FROM_BIN);
}

QStringList dataFileNames() {
    QStringList names;
    for (std::string_view name : datafiles::all)
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    return names;
}

// The folder the data files are read from; a --data folder that is not
// there ends the program.
std::optional<DataFolder> dataFolder(const Options &options) {
    if (!options.dataFolder.isEmpty() && !QFileInfo(options.dataFolder).isDir()) {
        complain(QStringLiteral("cannot open the data folder %1").arg(options.dataFolder));
        return std::nullopt;
    }
    return DataFolder::choose(options.dataFolder, options.installedDataFolder,
                              QStringLiteral(VELWYN_BUILD_DATA_DIR), dataFileNames());
}

} // namespace

int main(int argc, char **argv) {
    // The command line is read before any window exists, so --help, --version
    // and mistakes need no display.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const CommandLine line = CommandLine::parse(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(content::kHelp.data(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(content::versionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Error:
        complain(line.error);
        return 1;
    case CommandLine::Action::Run:
        break;
    }
    const CommandLineFolder dataArgument(line.dataFolder);
    const CommandLineFolder deckArgument(line.deckFolder);
    const Options options{dataArgument.path(), deckArgument.path(), installedDataFolder()};
    const std::optional<DataFolder> data = dataFolder(options);
    if (!data)
        return 1;

    // On a Wayland desktop the windows go through its X server (XWayland)
    // when there is one: a Wayland client cannot place its windows, so there
    // the title screen and the main window would not open centred over the
    // backdrop, and each compositor would put them somewhere else. Without an
    // X server the program runs on Wayland; a platform the user chose wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    // Qt aborts when no display can be opened; one line and status 1 instead.
    if (const QString why =
            displaycheck::problem(line.platform, line.display, line.platformPluginPath);
        !why.isEmpty()) {
        complain(QStringLiteral("cannot open a display: %1").arg(why));
        return 1;
    }

    // The windows repaint small areas many times a second (the credits move
    // every 10 ms, the animations step on their own timers). Through X's
    // shared-memory images each such paint must first wait for a round trip
    // to the X server, which costs the program and the server more than
    // sending the few kilobytes over the connection; a user's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity::version));
    QApplication::setWindowIcon(QIcon(":/decor/icon.png"));

    // What touches the machine: the sound device, the clock, the printer and
    // the screen's message boxes.
    // The output outlives the plug-in, which outlives the program's player.
    // Streams open on a worker thread: probing the sound device and reaching
    // the sound server take longer than showing the title screen.
    PortAudioOutput device;
    BackgroundAudioOutput output(device);
    OpenMptModPlug plugin(output);
    SystemClockRandom random;
    messagebox::Boxes boxes;
    ProgramCursor cursor;
    Program program(
        plugin, random, cursor,
        []() -> std::unique_ptr<LinePrinter> { return QtLinePrinter::systemDefault(); }, boxes,
        *data);
    QObject::connect(&program, &Program::finished, &app, [] { QCoreApplication::exit(0); });

    // Every problem with the user's deck goes to standard error as it is found
    // (the main window shows the first one as well), naming the folder as given.
    QObject::connect(&program.cardPictures(), &CardPictures::problemFound, &complain);
    if (!options.deckFolder.isEmpty())
        program.cardPictures().useDeck(options.deckFolder, deckArgument.shownName());
    program.showTitleScreen();
    const int status = app.exec();
    // The exit after Quit is bounded: Qt waits up to 5 s for a clipboard
    // manager to take over a copied reading, and one that never answers would
    // hold Quit that long. After 1.5 s the process ends with its status; a
    // reading copied last is then lost to other programs, as without a manager.
    std::thread([status] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        std::_Exit(status);
    }).detach();
    return status;
}
