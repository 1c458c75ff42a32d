#pragma once
// Output to the default sound device through PortAudio, at the device's own
// sample rate. PortAudio is initialised on the first open, once for the
// output, and only after ALSA has shown a device (see alsaprobe.h); it ends
// when the output and the last of its streams have gone. Its callback thread
// runs the render function. Streams may be opened on any one thread at a time.
#include "platform/audiooutput.h"

#include <memory>
#include <mutex>

class PortAudioOutput : public AudioOutput {
  public:
    PortAudioOutput();
    ~PortAudioOutput() override;

    // Null when there is no device, PortAudio cannot start, or the device
    // refuses a stereo float stream; the first such failure of the run prints
    // one line on stderr that says why there is no music.
    std::unique_ptr<AudioStream> open(AudioRender render) override;

    class Library;

  private:
    std::mutex m_mutex;
    std::shared_ptr<Library> m_library; // made by the first open
};
