#pragma once
// Opens, starts, stops and closes the streams of another output on one worker
// thread of its own, so the GUI thread never waits for a device probe or a
// sound server while a window is on its way to the screen. open() returns at
// once; the stream's start() is carried out as soon as the real stream is
// open. Once stop() or destruction returns no render is running and none will
// start: for an open device they wait for the worker; while the device is still
// opening they cancel the start instead, so that a device whose open never
// returns holds up neither them nor, for more than a few seconds, the end of
// this output. When the wrapped output has no device, the stream stays silent.
// The wrapped output must outlive this one, and this one every stream it
// opened.
#include "platform/audiooutput.h"

#include <memory>

class BackgroundAudioOutput : public AudioOutput {
  public:
    explicit BackgroundAudioOutput(AudioOutput &device);
    // Finishes the work already handed to the worker, then ends its thread;
    // a thread stuck in a device call is left behind after a few seconds.
    ~BackgroundAudioOutput() override;

    std::unique_ptr<AudioStream> open(AudioRender render) override;

    class Worker;

  private:
    AudioOutput &m_device;
    std::shared_ptr<Worker> m_worker;
};
