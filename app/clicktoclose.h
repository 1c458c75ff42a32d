#pragma once
// The one close rule of the card reading window and the information windows:
// a click on the window or on one of its texts closes it, as a click on a
// button would: the press alone does nothing, and the click counts only when
// the button is released inside the window. Escape closes it for keyboard
// users. GUI thread only; owned by the window.
#include <QList>
#include <QObject>

class QWidget;

class ClickToClose : public QObject {
    Q_OBJECT
  public:
    // Watches window and the given parts of it; other controls keep their clicks.
    ClickToClose(QWidget *window, const QList<QWidget *> &parts);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget *m_window;
    bool m_pressed = false; // a press on the window or a part began a click
};
