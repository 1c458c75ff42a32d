/*
 * Streams add themselves to the owner's list when built and remove themselves when destroyed, and
 * they flip a running flag in start() and stop(). Every one of these steps takes the owner's
 * mutex. pull() picks the last running stream in that list and calls its render function while
 * holding the same mutex. So a stream can't be stopped or destroyed in the middle of a render, and
 * the counting methods see a consistent list.
 */
#include "captureaudiooutput.h"

#include <algorithm>

class CaptureAudioOutput::Stream : public AudioStream {
  public:
    Stream(CaptureAudioOutput &owner, AudioRender render)
        : m_owner(owner), m_render(std::move(render)) {
        std::lock_guard lock(m_owner.m_mutex);
        m_owner.m_streams.push_back(this);
    }
    // Removing the pointer under the lock means pull() can never pick a stream that is being
    // destroyed.
    ~Stream() override {
        std::lock_guard lock(m_owner.m_mutex);
        std::erase(m_owner.m_streams, this);
    }
    bool start() override {
        std::lock_guard lock(m_owner.m_mutex);
        m_running = true;
        return true;
    }
    void stop() override {
        std::lock_guard lock(m_owner.m_mutex);
        m_running = false;
    }
    int sampleRate() const override { return m_owner.m_sampleRate; }

    CaptureAudioOutput &m_owner;
    AudioRender m_render;
    bool m_running = false;
};

std::unique_ptr<AudioStream> CaptureAudioOutput::open(AudioRender render) {
    return std::make_unique<Stream>(*this, std::move(render));
}

std::vector<float> CaptureAudioOutput::pull(std::size_t frames) {
    // Two floats per frame, zeroed first, so with no running stream pull(800) returns 1600 zeros
    // of silence.
    std::vector<float> out(2 * frames, 0.0f);
    std::lock_guard lock(m_mutex);
    // Like a sound card, the sink plays one stream: the last one started.
    auto running = std::find_if(m_streams.rbegin(), m_streams.rend(),
                                [](const Stream *s) { return s->m_running; });
    if (running != m_streams.rend())
        (*running)->m_render(out.data(), frames, m_sampleRate);
    return out;
}

int CaptureAudioOutput::openStreams() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_streams.size());
}

int CaptureAudioOutput::runningStreams() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count_if(m_streams.begin(), m_streams.end(),
                                          [](const Stream *s) { return s->m_running; }));
}
