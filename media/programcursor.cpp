#include "media/programcursor.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <utility>

ProgramCursor::ProgramCursor(QObject *parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ProgramCursor::advance);
    // Windows shown later get the cursor as they appear.
    QCoreApplication::instance()->installEventFilter(this);
}

namespace {

// The width of cursor a window asks for: the standard size on its screen.
int wantedWidth(const QWidget *window) {
    return qRound(CursorFile::StandardSize * window->devicePixelRatioF());
}

// A stored image larger than the standard size is given its device pixel
// ratio, so it shows at the standard size in the window's own pixels.
QCursor makeCursor(const CursorImage &c) {
    QPixmap pixmap = QPixmap::fromImage(c.image);
    const qreal ratio = std::max(1.0, qreal(c.image.width()) / CursorFile::StandardSize);
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, qFloor(c.hotSpot.x() / ratio), qFloor(c.hotSpot.y() / ratio));
}

} // namespace

ProgramCursor::~ProgramCursor() {
    if (QCoreApplication::closingDown())
        return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->testAttribute(Qt::WA_SetCursor) && showsProgramCursor(window, m_frames))
            window->unsetCursor();
    }
}

void ProgramCursor::replaceArrow(std::shared_ptr<const CursorFile> cursor) {
    if (!cursor || cursor->frames.isEmpty() || cursor->steps.isEmpty())
        return;
    m_timer.stop();
    m_cursor = std::move(cursor);
    const QHash<int, QList<QCursor>> replaced = std::exchange(m_frames, {});
    // Every window that shows the cursor replaced, hidden ones too.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (showsProgramCursor(window, replaced))
            window->setCursor(framesAt(wantedWidth(window)).value(m_cursor->steps[0].frame));
    showStep(0);
}

const QList<QCursor> &ProgramCursor::framesAt(int pixels) {
    auto it = m_frames.find(pixels);
    if (it == m_frames.end()) {
        QList<QCursor> frames;
        for (const CursorFrame &frame : m_cursor->frames)
            frames.append(makeCursor(frame.nearest(pixels)));
        it = m_frames.insert(pixels, frames);
    }
    return *it;
}

QCursor ProgramCursor::current(const QWidget *window) {
    if (!m_cursor)
        return QCursor(Qt::ArrowCursor);
    return framesAt(wantedWidth(window)).value(m_cursor->steps[m_step].frame);
}

void ProgramCursor::advance() {
    if (m_cursor)
        showStep((m_step + 1) % m_cursor->steps.size());
}

void ProgramCursor::showStep(int step) {
    m_step = step;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && showsProgramCursor(window, m_frames))
            window->setCursor(current(window));
    if (m_cursor->isAnimated())
        m_timer.start(m_cursor->steps[step].durationMs());
}

bool ProgramCursor::showsProgramCursor(const QWidget *window,
                                       const QHash<int, QList<QCursor>> &frames) {
    if (!window->testAttribute(Qt::WA_SetCursor))
        return true;
    const QCursor shown = window->cursor();
    for (const QList<QCursor> &size : frames)
        if (size.contains(shown))
            return true;
    return false;
}

bool ProgramCursor::eventFilter(QObject *watched, QEvent *event) {
    // A window shown, or moved to a screen of another scale, takes the cursor
    // at the size for its screen.
    if ((event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) &&
        m_cursor && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && showsProgramCursor(widget, m_frames))
            widget->setCursor(current(widget));
    }
    return QObject::eventFilter(watched, event);
}
