#include "platform/modplug.h"

#include "platform/openmptmodplug.h"
#include "platform/portaudiooutput.h"

ModPlug &defaultModPlug() {
    // Both are built on first use and torn down after anything built later,
    // such as the player state that holds a reference to the plug-in.
    static PortAudioOutput output;
    static OpenMptModPlug plugin(output);
    return plugin;
}
