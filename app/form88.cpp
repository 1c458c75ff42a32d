#include "app/form88.h"

#include "content/uitext.h"
#include "platform/windowkit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

Form88::Form88(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnBottomHint) {
    setObjectName("Form88");
    setWindowTitle(QString::fromUtf8(content::kProductCaption));
    paintBlack(this);
    setEnabled(false);
    setAccessibleName(QString::fromUtf8(content::kProductCaption));
    // Without a window manager nobody maximises the window: it starts with the
    // screen's geometry, so it covers the screen either way.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

QWidget *Form88::frontWindow() {
    QWidget *title = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isHidden())
            continue;
        if (w->objectName() == QLatin1String("Form99"))
            return w;
        if (w->objectName() == QLatin1String("Corvan1"))
            title = w;
    }
    return title;
}

void Form88::bringProgramToFront() {
    QWidget *front = frontWindow();
    if (!front)
        return;
    QWidgetList order{front};
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != front && !w->isHidden() && w->isEnabled() &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Tool))
            order << w;
    for (QWidget *w : order) {
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
    }
    order.last()->activateWindow();
}

void Form88::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // Queued: the activation is still being delivered when this runs.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &Form88::bringProgramToFront);
}
