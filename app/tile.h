#pragma once
// A position tile of the table: a dark red box holding its ordinal label. A click
// on the tile or its label opens its position; keyboard users reach it with Tab
// and open it with Enter or Space; screen readers see a button they can press.
#include <QWidget>

class QLabel;

class Tile : public QWidget {
    Q_OBJECT
  public:
    Tile(int position, const QString &tileName, const QString &labelName, const QString &ordinal,
         QWidget *parent);
    int position() const { return m_position; }
    // Opens the tile's position, as a click does.
    void open() { emit opened(m_position); }
    QLabel *label() const { return m_label; }

  signals:
    void opened(int position);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    int m_position;
    QLabel *m_label;
};
