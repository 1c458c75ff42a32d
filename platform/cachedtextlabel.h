#pragma once
// A plain-text label that lays its text out once and keeps the result as a
// picture: a label that is moved many times a second (the scrolling credits)
// then costs one copy per paint instead of a text layout. The picture is made
// again when the text, font, palette, alignment, size or pixel ratio change.
// GUI thread only.
#include <QLabel>
#include <QPixmap>

class CachedTextLabel : public QLabel {
    Q_OBJECT
  public:
    explicit CachedTextLabel(const QString &text, QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPixmap m_cache;
    QString m_cachedText;
    QFont m_cachedFont;
    QPalette m_cachedPalette;
    Qt::Alignment m_cachedAlignment;
    bool m_cachedWrap = false;
};
