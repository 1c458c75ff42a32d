#include "app/program.h"
#include "platform/clockrandom.h"
#include "platform/lineprinter.h"
#include "platform/openmptmodplug.h"
#include "platform/portaudiooutput.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velwyn");
    QApplication::setWindowIcon(QIcon(":/decor/icon.png"));

    // What touches the machine: the sound device, the clock and the printer.
    // The output outlives the plug-in, which outlives the program's player.
    PortAudioOutput output;
    OpenMptModPlug plugin(output);
    SystemClockRandom random;
    Program program(plugin, random, [] { return std::make_unique<QtLinePrinter>(); });
    QObject::connect(&program, &Program::finished, &app, [] { QCoreApplication::exit(0); });

    program.showTitleScreen();
    return app.exec();
}
