// Test-only program: plays a module through the program's own plug-in on the
// default sound device for a moment and ends with status 0. test_platform_modplug
// runs it under a sound set-up of its own (an ALSA configuration file) to see
// that a missing device gives silence and one line on stderr, never an abort.
#include "platform/backgroundaudiooutput.h"
#include "platform/openmptmodplug.h"
#include "platform/portaudiooutput.h"

#include <QCoreApplication>
#include <QThread>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The program's own sound path, as main() builds it.
    PortAudioOutput device;
    BackgroundAudioOutput output(device);
    OpenMptModPlug plug(output);
    const std::int32_t player = plug.ModPlug_CreateEx("loop|True");
    plug.ModPlug_Load(player, argc > 1 ? argv[1] : "");
    plug.ModPlug_Play(player);
    QThread::msleep(200);
    plug.ModPlug_Stop(player);
    plug.ModPlug_Destroy(player);
    return 0;
}
