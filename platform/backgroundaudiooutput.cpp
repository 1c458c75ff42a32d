#include "platform/backgroundaudiooutput.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace {

// How long the end of the output waits for a device call still running on the
// worker. A sound library can wait forever inside its start (libjack on a
// lock left behind in /dev/shm by a killed program); the program must still
// end then.
constexpr std::chrono::seconds kShutdownWait{3};

// The jobs and what the thread needs of them, shared with the thread so that
// a thread left behind still has them.
struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::condition_variable ended;
    std::deque<std::function<void()>> jobs;
    bool finished = false;
};

void run(Queue &q) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(q.mutex);
            q.ready.wait(lock, [&q] { return !q.jobs.empty(); });
            job = std::move(q.jobs.front());
            q.jobs.pop_front();
        }
        if (!job)
            break;
        job();
    }
    std::lock_guard lock(q.mutex);
    q.finished = true;
    q.ended.notify_all();
}

} // namespace

// One thread running queued jobs in order.
class BackgroundAudioOutput::Worker {
  public:
    Worker() : m_queue(std::make_shared<Queue>()), m_thread([q = m_queue] { run(*q); }) {}
    // Ends the thread after the jobs already queued. A thread still inside a
    // device call after kShutdownWait is left to finish on its own.
    ~Worker() {
        post({});
        std::unique_lock lock(m_queue->mutex);
        const bool ended =
            m_queue->ended.wait_for(lock, kShutdownWait, [this] { return m_queue->finished; });
        lock.unlock();
        if (ended)
            m_thread.join();
        else
            m_thread.detach();
    }

    // An empty job ends the thread.
    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m_queue->mutex);
            m_queue->jobs.push_back(std::move(job));
        }
        m_queue->ready.notify_one();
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
    std::shared_ptr<Queue> m_queue;
    std::thread m_thread; // last: starts once the queue exists
};

namespace {

// What the worker touches, kept alive by the jobs that use it, also after the
// stream that queued them is gone.
struct StreamState {
    std::unique_ptr<AudioStream> device;
    std::atomic<bool> opened{false}; // the device's open() has returned
    std::atomic<bool> wanted{false}; // the stream's owner wants it running
    std::atomic<int> rate{0};
};

class BackgroundStream : public AudioStream {
  public:
    BackgroundStream(std::shared_ptr<BackgroundAudioOutput::Worker> worker, AudioOutput &output,
                     AudioRender render)
        : m_worker(std::move(worker)), m_state(std::make_shared<StreamState>()) {
        m_worker->post([state = m_state, &output, render = std::move(render)]() mutable {
            state->device = output.open(std::move(render));
            if (state->device)
                state->rate.store(state->device->sampleRate());
            state->opened = true;
        });
    }
    // Until the device has opened nothing can render, so neither this nor
    // stop() waits for a device that is still opening: a start queued behind
    // the open sees that the stream is no longer wanted and is skipped.
    ~BackgroundStream() override {
        m_state->wanted = false;
        auto close = [state = m_state] { state->device.reset(); };
        if (m_state->opened)
            m_worker->postAndWait(close);
        else
            m_worker->post(close);
    }

    bool start() override {
        m_state->wanted = true;
        m_worker->post([state = m_state] {
            if (state->device && state->wanted)
                state->device->start();
        });
        return true;
    }
    void stop() override {
        m_state->wanted = false;
        auto halt = [state = m_state] {
            if (state->device)
                state->device->stop();
        };
        if (m_state->opened)
            m_worker->postAndWait(halt);
        else
            m_worker->post(halt);
    }
    // 0 until the device's stream is open.
    int sampleRate() const override { return m_state->rate.load(); }

  private:
    std::shared_ptr<BackgroundAudioOutput::Worker> m_worker;
    std::shared_ptr<StreamState> m_state;
};

} // namespace

BackgroundAudioOutput::BackgroundAudioOutput(AudioOutput &device)
    : m_device(device), m_worker(std::make_shared<Worker>()) {}

BackgroundAudioOutput::~BackgroundAudioOutput() = default;

std::unique_ptr<AudioStream> BackgroundAudioOutput::open(AudioRender render) {
    return std::make_unique<BackgroundStream>(m_worker, m_device, std::move(render));
}
