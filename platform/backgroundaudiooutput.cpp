#include "platform/backgroundaudiooutput.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

// One thread running queued jobs in order.
class BackgroundAudioOutput::Worker {
  public:
    Worker() : m_thread([this] { run(); }) {}
    ~Worker() {
        post({});
        m_thread.join();
    }

    // An empty job ends the thread.
    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_ready.notify_one();
    }

    void postAndWait(std::function<void()> job) {
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        post([&] {
            job();
            done.set_value();
        });
        finished.wait();
    }

  private:
    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            if (!job)
                return;
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_jobs;
    std::thread m_thread; // last: starts once the members above exist
};

namespace {

// What the worker alone touches, kept alive by the jobs that use it.
struct StreamState {
    std::unique_ptr<AudioStream> device;
};

class BackgroundStream : public AudioStream {
  public:
    BackgroundStream(std::shared_ptr<BackgroundAudioOutput::Worker> worker, AudioOutput &output,
                     AudioRender render)
        : m_worker(std::move(worker)), m_state(std::make_shared<StreamState>()) {
        m_worker->post([state = m_state, &output, render = std::move(render), this]() mutable {
            state->device = output.open(std::move(render));
            if (state->device)
                m_rate.store(state->device->sampleRate());
        });
    }
    ~BackgroundStream() override {
        m_worker->postAndWait([state = m_state] { state->device.reset(); });
    }

    bool start() override {
        m_worker->post([state = m_state] {
            if (state->device)
                state->device->start();
        });
        return true;
    }
    void stop() override {
        m_worker->postAndWait([state = m_state] {
            if (state->device)
                state->device->stop();
        });
    }
    // 0 until the device's stream is open.
    int sampleRate() const override { return m_rate.load(); }

  private:
    std::shared_ptr<BackgroundAudioOutput::Worker> m_worker;
    std::shared_ptr<StreamState> m_state;
    std::atomic<int> m_rate{0};
};

} // namespace

BackgroundAudioOutput::BackgroundAudioOutput(AudioOutput &device)
    : m_device(device), m_worker(std::make_shared<Worker>()) {}

BackgroundAudioOutput::~BackgroundAudioOutput() = default;

std::unique_ptr<AudioStream> BackgroundAudioOutput::open(AudioRender render) {
    return std::make_unique<BackgroundStream>(m_worker, m_device, std::move(render));
}
