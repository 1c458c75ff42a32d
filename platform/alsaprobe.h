#pragma once
// Asks ALSA, without starting any audio library, whether a playback device can
// be reached. PortAudio 19.6 asserts (and so aborts the program) while listing
// ALSA's devices when the configuration defines neither a "default" nor a
// "dmix" PCM, so it is started only after this probe has found one that opens.
// Any thread; opens and closes the device at once.
#include <string>

namespace alsaprobe {

// True when ALSA's configuration defines a "default" or "dmix" PCM and the
// "default" device opens for playback (or is busy with another program). Otherwise false, and `why`
// says in a few words what is missing. ALSA prints nothing meanwhile.
bool hasPlaybackDevice(std::string *why = nullptr);

} // namespace alsaprobe
