#pragma once
// One animation of a window: its image array, the frame counter (GifFrame) and
// the timer (tmrGIF1/tmrGIF2) that shows one element at a time for the delay in
// its tag (milliseconds). GUI thread only; the array belongs to the window.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class ImageArray;
namespace messagebox {
class Sink;
}

class GifAnimation : public QObject {
    Q_OBJECT
  public:
    // messages: where the load's messages go.
    GifAnimation(ImageArray *array, messagebox::Sink &messages, QObject *parent = nullptr);

    // The start steps: enable the timer, load fileName into the array, and on
    // success set the frame counter to 0 and the interval to element 0's delay.
    // Returns what the load returned. sharpFileName is the animation at twice the
    // pixel density, shown instead on screens scaled above 100 %; after a
    // successful load the frames follow the window to a screen of another scale.
    bool start(const QString &fileName, const QString &sharpFileName = QString());

    // The timer's handler: shows the next element, or element 0 after the
    // animation's own last one. A failing step is skipped.
    void tick();

    int frame() const { return m_frame; }

    // The timer ticks only while enabled with an interval above 0.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; }
    bool setInterval(int milliseconds); // refuses a negative interval
    const QTimer &timer() const { return m_timer; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool setIntervalFromTag(int index);
    // Redraws the frames when the window's pixel density no longer matches them.
    void followDensity();
    void apply();

    QPointer<ImageArray> m_array;
    messagebox::Sink &m_messages;
    QTimer m_timer;
    int m_frame = 0;
    int m_interval = 0;
    bool m_enabled = false;
    QString m_fileName, m_sharpFileName;
    bool m_loaded = false;
    bool m_sharp = false; // frames drawn for a density above 1
};
