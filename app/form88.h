#pragma once
#include <QWidget>

// The black backdrop that fills the screen behind the program's windows. It is
// the parent of every other window of the program: window managers and
// compositors keep a window's children above it, list only it in a task bar,
// and minimise and restore the children with it. It holds no controls, so it
// takes no input of its own; when the window manager activates it (a click on
// it, its task-bar entry), it reports that, and the program brings its own
// windows back in front.
class Form88 : public QWidget {
    Q_OBJECT
  public:
    explicit Form88(QWidget *parent = nullptr);

    // The window flags of the program's other windows: dialogs, because on X
    // only a dialog's transient parent reaches the window manager.
    static constexpr Qt::WindowFlags kChildFlags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The same with a close box, for the windows the user closes: the card
    // reading window and the information windows.
    static constexpr Qt::WindowFlags kClosableChildFlags = kChildFlags | Qt::WindowCloseButtonHint;

  signals:
    // The window manager activated the backdrop (reported once that is over).
    void activated();
    // The backdrop was minimised: the program goes with it.
    void minimised();

  protected:
    void changeEvent(QEvent *event) override;
};
