#pragma once
#include <QWidget>

// The black backdrop that fills the screen behind the program's windows and takes
// no input.
class Form88 : public QWidget {
    Q_OBJECT
public:
    explicit Form88(QWidget *parent = nullptr);
};
