#pragma once
#include <QWidget>

// The black backdrop that fills the screen behind the program's windows and takes
// no input. It stays below every other window; when the window manager activates
// it (a click on it), it hands the activation on to the program's front window,
// bringing that back if it was minimised.
class Form88 : public QWidget {
    Q_OBJECT
  public:
    explicit Form88(QWidget *parent = nullptr);

    // The main window once it is open, else the title screen; null when neither
    // is shown.
    static QWidget *frontWindow();
    // Brings the front window back (normal, raised, active), and above it any
    // other window of the program that is open, such as the card reading window.
    static void bringProgramToFront();

  protected:
    void changeEvent(QEvent *event) override;
};
