#pragma once
// The seven information windows (FAQ, GD4, Form21, Form2, Form19, RHelp, GD2):
// fixed texts on black, built from one layout table. A click on the background
// or on any text closes the window, which is then destroyed.
#include <QString>
#include <QWidget>

class InfoWindow : public QWidget {
    Q_OBJECT
  public:
    // name: one of the seven window names; an unknown name gives an empty window.
    explicit InfoWindow(const QString &name, QWidget *parent = nullptr);

    static bool isInfoWindow(const QString &name);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
