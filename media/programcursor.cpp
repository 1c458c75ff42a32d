#include "media/programcursor.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

ProgramCursor::ProgramCursor(QObject *parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ProgramCursor::advance);
    // Windows shown later get the cursor as they appear.
    QCoreApplication::instance()->installEventFilter(this);
}

ProgramCursor::~ProgramCursor() {
    if (QCoreApplication::closingDown())
        return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (m_shown && window->cursor() == *m_shown)
            window->unsetCursor();
    }
}

void ProgramCursor::replaceArrow(std::shared_ptr<const CursorFile> cursor) {
    if (!cursor || cursor->frames.isEmpty() || cursor->steps.isEmpty())
        return;
    m_timer.stop();
    m_cursor = std::move(cursor);
    m_frames.clear();
    for (const CursorFrame &frame : m_cursor->frames)
        m_frames.append(
            QCursor(QPixmap::fromImage(frame.image), frame.hotSpot.x(), frame.hotSpot.y()));
    showStep(0);
}

QCursor ProgramCursor::current() const {
    if (!m_cursor)
        return QCursor(Qt::ArrowCursor);
    return m_frames.value(m_cursor->steps[m_step].frame);
}

void ProgramCursor::advance() {
    if (m_cursor)
        showStep((m_step + 1) % m_cursor->steps.size());
}

void ProgramCursor::showStep(int step) {
    m_step = step;
    const std::optional<QCursor> previous = m_shown;
    m_shown = current();
    for (QWidget *window : QApplication::topLevelWidgets())
        applyTo(window, previous);
    if (m_cursor->isAnimated())
        m_timer.start(m_cursor->steps[step].durationMs());
}

void ProgramCursor::applyTo(QWidget *window, const std::optional<QCursor> &previous) const {
    // A window that chose a cursor of its own keeps it.
    if (window->testAttribute(Qt::WA_SetCursor) && (!previous || window->cursor() != *previous))
        return;
    window->setCursor(*m_shown);
}

bool ProgramCursor::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show && m_cursor && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            applyTo(widget, m_shown);
    }
    return QObject::eventFilter(watched, event);
}
