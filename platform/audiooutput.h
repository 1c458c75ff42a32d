#pragma once
// Where a player's samples go: an output opens streams that pull interleaved
// stereo float frames from a render function. Streams are opened, started,
// stopped and destroyed on the GUI thread; the render function runs on the
// output's own thread (the audio callback), never on the GUI thread.
#include <cstddef>
#include <functional>
#include <memory>

// Fills `frames` stereo frames (2 * frames floats) at `sampleRate` frames per second.
using AudioRender = std::function<void(float *interleaved, std::size_t frames, int sampleRate)>;

class AudioStream {
  public:
    // Stops the stream first, so the render function is not running once it returns.
    virtual ~AudioStream() = default;
    virtual bool start() = 0;
    // Returns once no render is running and none will start.
    virtual void stop() = 0;
    virtual int sampleRate() const = 0;
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Null when there is no device to play on: the caller then stays silent.
    // The render function must outlive the stream.
    virtual std::unique_ptr<AudioStream> open(AudioRender render) = 0;
};
