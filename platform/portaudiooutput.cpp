#include "platform/portaudiooutput.h"

#include "platform/alsaprobe.h"

#include <portaudio.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

// PortAudio's ALSA and JACK probes print their complaints straight to stderr
// when there is no sound device. The program logs nothing but the one line of
// sayNoMusic, so stderr is sent to /dev/null for the length of the calls that
// probe (and says nothing of an assertion, hence the ALSA probe first).
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

  private:
    int m_saved = -1;
};

} // namespace

// Pa_Initialize once per output, Pa_Terminate after the output and the last
// of its streams have gone.
class PortAudioOutput::Library {
  public:
    Library() {
        std::string why;
        bool device = false;
        PaError rc = paNoError;
        {
            QuietStderr quiet;
            device = alsaprobe::hasPlaybackDevice(&why);
            if (device)
                rc = Pa_Initialize();
        }
        m_ok = device && rc == paNoError;
        if (!device)
            sayNoMusic(why);
        else if (rc != paNoError)
            sayNoMusic(std::string("the sound library did not start (") + Pa_GetErrorText(rc) +
                       ")");
    }
    ~Library() {
        if (m_ok)
            Pa_Terminate();
    }
    bool ok() const { return m_ok; }

    // Without music the program still runs; it says why once, on stderr, since
    // nothing else would tell a user who expected to hear it.
    void sayNoMusic(const std::string &why) {
        if (m_said.exchange(true))
            return;
        std::fprintf(stderr, "velwyn: no music: %s\n", why.c_str());
        std::fflush(stderr);
    }

  private:
    bool m_ok = false;
    std::atomic<bool> m_said{false};
};

namespace {

class PortAudioStream : public AudioStream {
  public:
    PortAudioStream(std::shared_ptr<PortAudioOutput::Library> lib, AudioRender render)
        : m_lib(std::move(lib)), m_render(std::move(render)) {}
    ~PortAudioStream() override {
        if (m_stream) {
            stop();
            Pa_CloseStream(m_stream);
        }
    }

    bool open() {
        const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
        if (device == paNoDevice) {
            m_lib->sayNoMusic("the sound library found no output device");
            return false;
        }
        const PaDeviceInfo *info = Pa_GetDeviceInfo(device);
        if (!info || info->maxOutputChannels < 2) {
            m_lib->sayNoMusic("the default sound device has no stereo output");
            return false;
        }
        m_rate = info->defaultSampleRate >= 8000 && info->defaultSampleRate <= 192000
                     ? static_cast<int>(info->defaultSampleRate)
                     : 48000;
        PaStreamParameters params{};
        params.device = device;
        params.channelCount = 2;
        params.sampleFormat = paFloat32;
        // The high latency gives the callback room while the GUI thread is
        // busy loading a window or printing; music needs no low latency. Buffers
        // of a tenth of a second wake the callback and the sound server's
        // client ten times a second instead of about a hundred.
        params.suggestedLatency = std::max(info->defaultHighOutputLatency, 0.4);
        PaError rc = paNoError;
        {
            QuietStderr quiet;
            rc = Pa_OpenStream(&m_stream, nullptr, &params, m_rate, m_rate / 10, paNoFlag,
                               &PortAudioStream::callback, this);
        }
        if (rc != paNoError) {
            m_stream = nullptr;
            m_lib->sayNoMusic("the default sound device refused a stereo stream");
            return false;
        }
        return true;
    }

    bool start() override {
        if (Pa_IsStreamActive(m_stream) == 1)
            return true;
        return Pa_StartStream(m_stream) == paNoError;
    }
    void stop() override {
        // Abort rather than drain: a change of track should not wait for the
        // buffered tail. Both return only after the callback has finished.
        if (Pa_IsStreamStopped(m_stream) == 0)
            Pa_AbortStream(m_stream);
    }
    int sampleRate() const override { return m_rate; }

  private:
    static int callback(const void *, void *output, unsigned long frames,
                        const PaStreamCallbackTimeInfo *, PaStreamCallbackFlags, void *user) {
        auto *self = static_cast<PortAudioStream *>(user);
        self->m_render(static_cast<float *>(output), frames, self->m_rate);
        return paContinue;
    }

    std::shared_ptr<PortAudioOutput::Library> m_lib; // keeps PortAudio up while the stream exists
    AudioRender m_render;
    PaStream *m_stream = nullptr;
    int m_rate = 48000;
};

} // namespace

PortAudioOutput::PortAudioOutput() = default;
PortAudioOutput::~PortAudioOutput() = default;

std::unique_ptr<AudioStream> PortAudioOutput::open(AudioRender render) {
    std::shared_ptr<Library> lib;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_library)
            m_library = std::make_shared<Library>();
        lib = m_library;
    }
    if (!lib->ok())
        return nullptr;
    auto stream = std::make_unique<PortAudioStream>(std::move(lib), std::move(render));
    if (!stream->open())
        return nullptr;
    return stream;
}
