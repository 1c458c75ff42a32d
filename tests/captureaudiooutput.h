#pragma once
// An output with no sound card behind it: whoever holds it pulls the frames
// that the running stream renders: the tests' sound sink in place of a device.
// Any thread may pull; a stopped or destroyed stream is never rendered again.
#include "platform/audiooutput.h"

#include <mutex>
#include <vector>

class CaptureAudioOutput : public AudioOutput {
  public:
    explicit CaptureAudioOutput(int sampleRate = 48000) : m_sampleRate(sampleRate) {}
    std::unique_ptr<AudioStream> open(AudioRender render) override;

    // Renders `frames` frames from the running stream, or silence when none runs.
    std::vector<float> pull(std::size_t frames);
    int openStreams() const;
    int runningStreams() const;

  private:
    class Stream;
    friend class Stream;

    mutable std::mutex m_mutex; // held while rendering, so stop() waits for a render in flight
    int m_sampleRate;
    std::vector<Stream *> m_streams;
};
