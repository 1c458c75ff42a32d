#include "captureaudiooutput.h"
#include "platform/backgroundaudiooutput.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

namespace {

// A device whose open() waits until the test lets it go, and whose streams
// record what was done to them and on which thread.
class GatedOutput : public AudioOutput {
  public:
    struct Log {
        std::atomic<bool> started{false};
        std::atomic<bool> stopped{false};
        std::atomic<bool> destroyed{false};
        std::thread::id openThread;
        std::thread::id destroyThread;
    };

    std::unique_ptr<AudioStream> open(AudioRender) override {
        log.openThread = std::this_thread::get_id();
        // A guard, not a timing: a synchronous open would wait here forever.
        if (gate.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            openTimedOut = true;
        if (!withDevice)
            return nullptr;
        return std::make_unique<Stream>(log);
    }

    class Stream : public AudioStream {
      public:
        explicit Stream(Log &log) : m_log(log) {}
        ~Stream() override {
            m_log.destroyThread = std::this_thread::get_id();
            m_log.destroyed = true;
        }
        bool start() override { return m_log.started = true; }
        void stop() override { m_log.stopped = true; }
        int sampleRate() const override { return 22050; }

      private:
        Log &m_log;
    };

    bool withDevice = true;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> openTimedOut{false};
    Log log;
};

} // namespace

class TestBackgroundAudio : public QObject {
    Q_OBJECT
  private slots:
    // open() returns while the device is still opening; a start asked for
    // meanwhile is carried out once it is open; once it is open, stop and
    // destruction wait for the worker; the device is opened and closed off the
    // caller's thread.
    void opensOnTheWorkerAndKeepsTheOrder() {
        GatedOutput device;
        {
            BackgroundAudioOutput output(device);
            std::unique_ptr<AudioStream> stream = output.open([](float *, std::size_t, int) {});
            QVERIFY(stream);
            QVERIFY(stream->start());
            QVERIFY(!device.log.started);
            QCOMPARE(stream->sampleRate(), 0);
            device.release.set_value();
            QTRY_VERIFY(device.log.started);
            stream->stop();
            QVERIFY(!device.openTimedOut);
            QVERIFY(device.log.stopped);
            QCOMPARE(stream->sampleRate(), 22050);
            stream.reset();
            QVERIFY(device.log.destroyed);
        }
        QVERIFY(device.log.openThread != std::this_thread::get_id());
        QVERIFY(device.log.destroyThread == device.log.openThread);
    }

    // A device whose open does not return (a sound library waiting on a lock
    // that a killed program left behind) holds up neither stop, nor the
    // stream's end, nor for long the output's. When it opens at last, it is
    // closed without ever being started, so nothing renders into a player
    // that is gone.
    void aDeviceThatNeverOpensHoldsNobodyUp() {
        GatedOutput device;
        std::atomic<int> renders{0};
        {
            BackgroundAudioOutput output(device);
            std::unique_ptr<AudioStream> stream =
                output.open([&](float *, std::size_t, int) { ++renders; });
            stream->start();
            stream->stop();
            stream->start();
            stream.reset();
        }
        device.release.set_value();
        QTRY_VERIFY(device.log.destroyed);
        QVERIFY(!device.log.started);
        QCOMPARE(renders.load(), 0);
    }

    // Without a device the stream is silent and every call still returns.
    void noDeviceStaysSilent() {
        GatedOutput device;
        device.withDevice = false;
        device.release.set_value();
        BackgroundAudioOutput output(device);
        std::unique_ptr<AudioStream> stream = output.open([](float *, std::size_t, int) {});
        QVERIFY(stream->start());
        stream->stop();
        QCOMPARE(stream->sampleRate(), 0);
    }

    // Through to a capture sink: a started stream renders; after stop() has
    // returned, and after the stream is gone, nothing renders any more.
    void rendersFromStartToStop() {
        CaptureAudioOutput sink(8000);
        BackgroundAudioOutput output(sink);
        std::atomic<int> renders{0};
        auto stream = output.open([&](float *out, std::size_t frames, int) {
            ++renders;
            std::fill(out, out + 2 * frames, 0.25f);
        });
        stream->start();
        QTRY_COMPARE(sink.runningStreams(), 1);
        QCOMPARE(sink.pull(16).at(0), 0.25f);
        stream->stop();
        QCOMPARE(sink.runningStreams(), 0);
        const int afterStop = renders;
        QCOMPARE(sink.pull(16).at(0), 0.0f);
        stream->start();
        stream.reset();
        QCOMPARE(sink.openStreams(), 0);
        QCOMPARE(sink.pull(16).at(0), 0.0f);
        QCOMPARE(renders.load(), afterStop);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundAudio)
#include "test_platform_backgroundaudio.moc"
