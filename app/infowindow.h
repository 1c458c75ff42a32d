#pragma once
// The information windows: fixed texts on black, each built from its record
// in content/infowindows.h. The reading summary (Summary) shares their look;
// its owner writes its body. A click on the background
// or on any text closes the window, which is then destroyed; as with a button,
// the click is complete when the mouse button is released inside the window.
#include "content/infowindows.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class InfoWindow : public QWidget {
    Q_OBJECT
  public:
    // plan: the window's record, which outlives the window.
    explicit InfoWindow(const content::InfoWindowRecord &plan, QWidget *parent = nullptr);

    // Writes a label's text: each item starts a new line.
    void setItems(const QString &label, const QStringList &items);
};
