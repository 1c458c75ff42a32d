#pragma once
#include <QWidget>

// The title screen.
class Corvan1 : public QWidget {
    Q_OBJECT
public:
    explicit Corvan1(QWidget *parent = nullptr);
    void start();
};
