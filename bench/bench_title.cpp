// The title screen's load as the GUI thread lives it: the real program object
// with the real module player and sound output, started inside the event loop.
// Reports when the title screen is first painted, when both title animations
// run (frames loaded, timers started), and how long opening and starting the
// sound stream took and on which thread. Run in the data folder, on a display.
//
// Prints one line of "key=value" pairs (milliseconds from the start).
#include "app/corvan1.h"
#include "app/program.h"
#include "media/gifanimation.h"
#include "platform/audiooutput.h"
#include "platform/backgroundaudiooutput.h"
#include "platform/clockrandom.h"
#include "platform/openmptmodplug.h"
#include "platform/portaudiooutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdio>

namespace {

QElapsedTimer clock0;
double now() {
    return clock0.nsecsElapsed() / 1e6;
}

// Times the output's open and the stream's start, and notes the thread.
struct Timing {
    std::atomic<double> openBegin{-1}, openEnd{-1}, startBegin{-1}, startEnd{-1};
    std::atomic<bool> onGuiThread{false};
};

class TimedStream : public AudioStream {
  public:
    TimedStream(std::unique_ptr<AudioStream> inner, Timing &t)
        : m_inner(std::move(inner)), m_t(t) {}
    bool start() override {
        if (m_t.startBegin < 0)
            m_t.startBegin = now();
        const bool ok = m_inner->start();
        if (m_t.startEnd < 0)
            m_t.startEnd = now();
        return ok;
    }
    void stop() override { m_inner->stop(); }
    int sampleRate() const override { return m_inner->sampleRate(); }

  private:
    std::unique_ptr<AudioStream> m_inner;
    Timing &m_t;
};

class TimedOutput : public AudioOutput {
  public:
    TimedOutput(AudioOutput &inner, Timing &t) : m_inner(inner), m_t(t) {}
    std::unique_ptr<AudioStream> open(AudioRender render) override {
        const bool first = m_t.openBegin < 0;
        if (first) {
            m_t.openBegin = now();
            m_t.onGuiThread = QThread::currentThread() == qApp->thread();
        }
        auto stream = m_inner.open(std::move(render));
        if (first)
            m_t.openEnd = now();
        if (!stream)
            return nullptr;
        return std::make_unique<TimedStream>(std::move(stream), m_t);
    }

  private:
    AudioOutput &m_inner;
    Timing &m_t;
};

bool animationsRun(Corvan1 *title) {
    return title && title->tmrGIF1->timer().isActive() && title->tmrGIF2->timer().isActive();
}

// The first paint of the title screen, and whether its animations were already
// running then (their loads were on the paint's path).
class PaintWatch : public QObject {
  public:
    double firstPaint = -1;
    bool animationsAtPaint = false;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (firstPaint < 0 && e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(o)->window();
            if (window->objectName() == "Corvan1") {
                firstPaint = now();
                animationsAtPaint = animationsRun(qobject_cast<Corvan1 *>(window));
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    PortAudioOutput device;
    Timing timing;
    TimedOutput timed(device, timing);
    BackgroundAudioOutput output(timed); // as main() builds it
    OpenMptModPlug plugin(output);
    SystemClockRandom random;
    messagebox::Boxes boxes; // as main() builds it
    ProgramCursor cursor;
    Program program(plugin, random, cursor, {}, boxes);
    PaintWatch watch;
    app.installEventFilter(&watch);

    double gifsReady = -1;
    Corvan1 *title = nullptr;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (gifsReady < 0 && animationsRun(title))
            gifsReady = now();
        const bool soundDone = timing.startEnd >= 0 || (timing.openEnd >= 0 && now() > 5000);
        // Left as main() leaves at the program's end: quit() would first ask
        // every window to close, which the program takes for the user's
        // leaving and answers with its exit sequence instead.
        if ((watch.firstPaint >= 0 && gifsReady >= 0 && soundDone) || now() > 10000)
            QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, [&] {
        clock0.start();
        poll.start();
        title = program.showTitleScreen();
        if (animationsRun(title))
            gifsReady = now();
    });
    app.exec();

    const double paint = watch.firstPaint;
    // Sound work that ran on the GUI thread and ended before the first paint
    // held the paint back by its whole length.
    double soundOnPath = 0;
    if (timing.onGuiThread && timing.openBegin >= 0 && (paint < 0 || timing.openBegin < paint)) {
        const double end = timing.startEnd >= 0 ? double(timing.startEnd) : double(timing.openEnd);
        soundOnPath = end - timing.openBegin;
    }
    std::printf(
        "first_paint=%.1f gifs_ready=%.1f gifs_before_paint=%d sound_open=%.1f sound_start=%.1f "
        "sound_ready=%.1f sound_gui_thread=%d sound_on_path=%.1f\n",
        paint, gifsReady, int(watch.animationsAtPaint), timing.openEnd - timing.openBegin,
        timing.startEnd >= 0 ? timing.startEnd - timing.startBegin : -1.0, double(timing.startEnd),
        int(timing.onGuiThread.load()), soundOnPath);
    program.music().OFF();
    return 0;
}
