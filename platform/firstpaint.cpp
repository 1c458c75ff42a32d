/*
 * Queues a step once a window gets its first Paint event: a filter object owned by the window
 * watches for it, removes itself, posts the step with the window as context and deletes itself
 * later.
 */
#include "platform/firstpaint.h"

#include <QEvent>
#include <QTimer>

namespace {

class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget *window, std::function<void()> step)
        : QObject(window), m_window(window), m_step(std::move(step)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // Queued: the paint ends and reaches the screen first.
            QTimer::singleShot(0, m_window, std::move(m_step));
            deleteLater();
        }
        // False lets the paint go on to the window.
        return false;
    }

  private:
    QWidget *m_window;
    std::function<void()> m_step;
};

} // namespace

void runAfterFirstPaint(QWidget *window, std::function<void()> step) {
    new FirstPaint(window, std::move(step));
}
