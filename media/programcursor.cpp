#include "media/programcursor.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

#include <utility>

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
        if (window->testAttribute(Qt::WA_SetCursor) && m_frames.contains(window->cursor()))
            window->unsetCursor();
    }
}

void ProgramCursor::replaceArrow(std::shared_ptr<const CursorFile> cursor) {
    if (!cursor || cursor->frames.isEmpty() || cursor->steps.isEmpty())
        return;
    m_timer.stop();
    m_cursor = std::move(cursor);
    const QList<QCursor> replaced = std::exchange(m_frames, {});
    for (const CursorFrame &frame : m_cursor->frames)
        m_frames.append(
            QCursor(QPixmap::fromImage(frame.image), frame.hotSpot.x(), frame.hotSpot.y()));
    // Every window that shows the cursor replaced, hidden ones too.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (showsProgramCursor(window, replaced))
            window->setCursor(m_frames.value(m_cursor->steps[0].frame));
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
    const QCursor shown = current();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && showsProgramCursor(window, m_frames))
            window->setCursor(shown);
    if (m_cursor->isAnimated())
        m_timer.start(m_cursor->steps[step].durationMs());
}

bool ProgramCursor::showsProgramCursor(const QWidget *window, const QList<QCursor> &frames) {
    return !window->testAttribute(Qt::WA_SetCursor) || frames.contains(window->cursor());
}

bool ProgramCursor::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show && m_cursor && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && showsProgramCursor(widget, m_frames))
            widget->setCursor(current());
    }
    return QObject::eventFilter(watched, event);
}
