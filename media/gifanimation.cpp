#include "media/gifanimation.h"

#include "media/imagearray.h"
#include "media/modanigif.h"

#include <QEvent>
#include <QWidget>

GifAnimation::GifAnimation(ImageArray *array, messagebox::Sink &messages, QObject *parent)
    : QObject(parent), m_array(array), m_messages(messages) {
    connect(&m_timer, &QTimer::timeout, this, &GifAnimation::tick);
}

bool GifAnimation::start(const QString &fileName, const QString &sharpFileName) {
    setEnabled(true);
    if (!m_array)
        return false;
    m_sharp = modAniGif::wantsSharpFrames(*m_array);
    m_loaded = modAniGif::LoadGifFrames(fileName, *m_array, m_messages, sharpFileName);
    if (!m_loaded || !m_array)
        return false;
    m_fileName = fileName;
    m_sharpFileName = sharpFileName;
    // A window moved to another screen has its children told of it; one moved
    // while the frames were loading is caught up at once.
    if (QWidget *container = m_array->container())
        container->installEventFilter(this);
    followDensity();
    m_frame = 0;
    setIntervalFromTag(0);
    setEnabled(true);
    return true;
}

bool GifAnimation::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ScreenChangeInternal && m_array && watched == m_array->container())
        followDensity();
    return QObject::eventFilter(watched, event);
}

void GifAnimation::followDensity() {
    if (!m_loaded || !m_array || modAniGif::wantsSharpFrames(*m_array) == m_sharp)
        return;
    m_sharp = !m_sharp;
    modAniGif::RedrawGifFrames(m_fileName, *m_array, m_sharpFileName);
}

void GifAnimation::tick() {
    if (!m_array)
        return;
    // Each animation wraps after its own last element, whatever order the loads
    // of the windows ran in.
    const int last = m_array->count() - 1;
    if (m_frame < last) {
        m_array->setVisible(m_frame, false);
        ++m_frame;
        m_array->setVisible(m_frame, true);
        setIntervalFromTag(m_frame);
    } else {
        m_frame = 0;
        for (int i = 1; i <= last; ++i)
            m_array->setVisible(i, false);
        m_array->setVisible(0, true);
        setIntervalFromTag(0);
    }
}

void GifAnimation::setEnabled(bool enabled) {
    m_enabled = enabled;
    apply();
}

bool GifAnimation::setInterval(int milliseconds) {
    if (milliseconds < 0)
        return false;
    m_interval = milliseconds;
    apply();
    return true;
}

bool GifAnimation::setIntervalFromTag(int index) {
    if (!m_array || !m_array->exists(index))
        return false;
    bool ok = false;
    const int ms = m_array->tag(index).trimmed().toInt(&ok);
    return ok && setInterval(ms);
}

// A QTimer with interval 0 would fire on every pass of the event loop; here it
// stops instead. Setting the interval restarts the countdown.
void GifAnimation::apply() {
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
