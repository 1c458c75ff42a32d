// The module player layer: the input is "Luna1.xm" in the working folder,
// loaded, played and rendered for a moment into a capture output (never a
// sound device), then stopped and destroyed as a change of track would.
#include "captureaudiooutput.h"
#include "fuzzfile.h"
#include "platform/openmptmodplug.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzfile::application<QCoreApplication>();
    fuzzfile::enterTempDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzfile::write("Luna1.xm", data, size);
    CaptureAudioOutput sink(8000);
    OpenMptModPlug plug(sink);
    const std::int32_t player = plug.ModPlug_CreateEx("loop|True");
    plug.ModPlug_Load(player, "Luna1.xm");
    plug.ModPlug_Play(player);
    // A fifth of a second, in two pulls, as the audio callback would take it.
    for (int i = 0; i < 2; ++i) {
        const std::vector<float> samples = sink.pull(800);
        for (float s : samples) {
            if (!std::isfinite(s))
                std::abort();
        }
    }
    plug.ModPlug_Stop(player);
    plug.ModPlug_Destroy(player);
    return 0;
}
