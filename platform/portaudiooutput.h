#pragma once
// Output to the default sound device through PortAudio, at the device's own
// sample rate. PortAudio is initialised on the first open and once per run,
// and only after ALSA has shown a device (see alsaprobe.h); its callback thread
// runs the render function. Streams are opened and closed on the GUI thread.
#include "platform/audiooutput.h"

class PortAudioOutput : public AudioOutput {
  public:
    // Null when there is no device, PortAudio cannot start, or the device
    // refuses a stereo float stream; the first such failure of the run prints
    // one line on stderr that says why there is no music.
    std::unique_ptr<AudioStream> open(AudioRender render) override;
};
