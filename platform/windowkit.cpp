/*
 * Sets a widget's filled background and text colours through its palette, and moves a top-level
 * window to the centre of its screen's available area.
 */
#include "platform/windowkit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void paint(QWidget *w, QColor background, QColor text) {
    // Without auto-fill the palette's Window colour is never painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

void centreOnScreen(QWidget *window) {
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}
