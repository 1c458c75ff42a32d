#pragma once
#include <QWidget>

// The black backdrop that fills the screen behind the program's windows and takes
// no input. It stays below every other window; when the window manager activates
// it (a click on it), it reports that, and the program brings its own windows
// back in front.
class Form88 : public QWidget {
    Q_OBJECT
  public:
    explicit Form88(QWidget *parent = nullptr);

  signals:
    // The window manager activated the backdrop (reported once that is over).
    void activated();

  protected:
    void changeEvent(QEvent *event) override;
};
