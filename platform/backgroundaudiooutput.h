#pragma once
// Opens, starts, stops and closes the streams of another output on one worker
// thread of its own, so the GUI thread never waits for a device probe or a
// sound server while a window is on its way to the screen. open() returns at
// once; the stream's start() is carried out as soon as the real stream is
// open. stop() and destruction wait for the worker, so once they return no
// render is running and none will start. When the wrapped output has no
// device, the stream stays silent. The wrapped output must outlive this one,
// and this one every stream it opened.
#include "platform/audiooutput.h"

#include <memory>

class BackgroundAudioOutput : public AudioOutput {
  public:
    explicit BackgroundAudioOutput(AudioOutput &device);
    // Finishes the work already handed to the worker, then ends its thread.
    ~BackgroundAudioOutput() override;

    std::unique_ptr<AudioStream> open(AudioRender render) override;

    class Worker;

  private:
    AudioOutput &m_device;
    std::shared_ptr<Worker> m_worker;
};
