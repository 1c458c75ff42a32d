#pragma once
// A picture box: a fixed-size drawing surface that shows a picture scaled to fit
// with its aspect ratio kept, on its background colour. mirrorSurface() flips
// what the box shows top to bottom, in place, as a second call restores it.
// GUI thread only.
#include <QColor>
#include <QImage>
#include <QWidget>

// Reads a picture file (a regular file only); null when it cannot be read.
QImage readPicture(const QString &path);

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent = nullptr, QColor background = Qt::black);

    // Draws the picture into the surface. A null image leaves the surface as it was.
    void setPicture(const QImage &picture);
    // Loads a picture file; false (and the surface untouched) when it cannot be read.
    bool loadPicture(const QString &path);
    // Empties the surface to its background colour.
    void clear();
    // The surface's size in device pixels: what a picture is best decoded to.
    QSize pixelSize() const;
    void mirrorSurface();
    // Whether the surface stands mirrored against the picture last drawn into it.
    bool isMirrored() const { return m_mirrored; }
    const QImage &surface() const { return m_surface; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void resizeEvent(QResizeEvent *) override;

  private:
    void ensureSurface();
    QColor m_background;
    QImage m_surface;
    bool m_mirrored = false;
};
