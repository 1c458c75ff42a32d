#include "platform/alsaprobe.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdarg>

namespace alsaprobe {

namespace {

void silent(const char *, int, const char *, int, const char *, ...) {}

// ALSA's own complaints ("Unknown PCM default") go nowhere while the probe runs.
class SilentAlsa {
  public:
    SilentAlsa() { snd_lib_error_set_handler(&silent); }
    ~SilentAlsa() { snd_lib_error_set_handler(nullptr); }
    SilentAlsa(const SilentAlsa &) = delete;
    SilentAlsa &operator=(const SilentAlsa &) = delete;
};

// What PortAudio 19.6 needs in order to list the devices without asserting.
bool definesDefaultOrDmix() {
    if (snd_config_update() < 0 || !snd_config)
        return false;
    snd_config_t *node = nullptr;
    return snd_config_search(snd_config, "pcm.default", &node) >= 0 ||
           snd_config_search(snd_config, "pcm.dmix", &node) >= 0;
}

} // namespace

bool hasPlaybackDevice(std::string *why) {
    SilentAlsa quiet;
    if (!definesDefaultOrDmix()) {
        if (why)
            *why = "ALSA's configuration defines no sound device";
        return false;
    }
    snd_pcm_t *pcm = nullptr;
    const int rc = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (rc == 0) {
        snd_pcm_close(pcm);
        return true;
    }
    // Busy is a device that exists: PortAudio may still share it or say why not.
    if (rc == -EBUSY || rc == -EAGAIN)
        return true;
    if (why)
        *why = std::string("ALSA cannot open its default sound device (") + snd_strerror(rc) + ")";
    return false;
}

} // namespace alsaprobe
