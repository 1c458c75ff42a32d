#pragma once
// Output to the default sound device through PortAudio, at the device's own
// sample rate. PortAudio is initialised on the first open and once per run;
// its callback thread runs the render function. Streams are opened and closed
// on the GUI thread.
#include "platform/audiooutput.h"

class PortAudioOutput : public AudioOutput {
  public:
    // Null when PortAudio cannot start, there is no output device, or the
    // device refuses a stereo float stream.
    std::unique_ptr<AudioStream> open(AudioRender render) override;
};
