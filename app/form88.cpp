#include "app/form88.h"

#include "content/uitext.h"
#include "platform/windowkit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

Form88::Form88(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnBottomHint) {
    setObjectName("Form88");
    setWindowTitle(QString::fromUtf8(content::kProductCaption));
    paintBlack(this);
    // Not disabled, though it takes no input: a disabled parent would disable
    // the program's other windows, its children.
    setAccessibleName(QString::fromUtf8(content::kProductCaption));
    // Without a window manager nobody maximises the window: it starts with the
    // screen's geometry, so it covers the screen either way.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void Form88::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized())
            emit minimised();
        // Its maximise button would leave the screen's edges to other programs.
        else if (isVisible() && !isMaximized() && !isFullScreen())
            QTimer::singleShot(0, this, [this] {
                if (isVisible() && !isMinimized())
                    showMaximized();
            });
    }
    // Queued: the activation is still being delivered when this runs.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &Form88::activated);
}
