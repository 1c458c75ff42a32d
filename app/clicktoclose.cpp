/*
 * Filters the events of the window and of each listed part through one object. A press or
 * double-click only sets m_pressed and is swallowed. The release that follows closes the window
 * only for the left button landing inside it, and Escape closes it at once.
 */
#include "app/clicktoclose.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

ClickToClose::ClickToClose(QWidget *window, const QList<QWidget *> &parts)
    : QObject(window), m_window(window) {
    window->installEventFilter(this);
    for (QWidget *part : parts)
        part->installEventFilter(this);
}

bool ClickToClose::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressed = true;
        return true;
    case QEvent::MouseButtonRelease: {
        // A release that another control's press led to (the card picture's)
        // reaches the window too; it is no click on the window.
        if (!std::exchange(m_pressed, false))
            return false;
        const auto *release = static_cast<QMouseEvent *>(event);
        // The release position is relative to the watched part, so it is mapped into window
        // coordinates before the inside test.
        const QPoint at =
            static_cast<QWidget *>(watched)->mapTo(m_window, release->position().toPoint());
        if (release->button() == Qt::LeftButton && m_window->rect().contains(at))
            m_window->close();
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_window->close();
            return true;
        }
        return false;
    default:
        return false;
    }
}
