/*
 * A widget that keeps its own image, m_surface, at the widget's size in device pixels and paints
 * it whole on each paint event. setPicture, clear and mirrorSurface change that image and then ask
 * for a repaint. readPicture refuses anything but a regular file and any picture whose decode cost
 * exceeds the limit.
 */
#include "platform/picturebox.h"

#include "platform/datafile.h"
#include "platform/imagelimit.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent, QColor background)
    : QWidget(parent), m_background(background) {
    // paintEvent covers every pixel with the surface, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Rebuilds only when the size in device pixels has changed or is empty; the old image is stretched
// into the new one until the next picture is drawn, and the surface is never smaller than 1x1. A
// 200x100 widget at ratio 1.5 wants 300x150.
void PictureBox::ensureSurface() {
    const qreal dpr = devicePixelRatioF();
    const QSize want = size() * dpr;
    if (m_surface.size() == want && !want.isEmpty())
        return;
    QImage fresh(want.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    fresh.fill(m_background);
    if (!m_surface.isNull()) {
        QPainter p(&fresh);
        p.drawImage(fresh.rect(), m_surface);
    }
    fresh.setDevicePixelRatio(dpr);
    m_surface = fresh;
}

void PictureBox::resizeEvent(QResizeEvent *) {
    ensureSurface();
}

void PictureBox::setPicture(const QImage &picture) {
    if (picture.isNull())
        return;
    ensureSurface();
    m_surface.fill(m_background);
    QPainter p(&m_surface);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 400x300 picture on a 300x150 surface scales to 200x150, with its corner at (50, 0).
    const QSize target = picture.size().scaled(m_surface.size(), Qt::KeepAspectRatio);
    const QPoint corner((m_surface.width() - target.width()) / 2,
                        (m_surface.height() - target.height()) / 2);
    // The surface carries a device pixel ratio; draw in its physical pixels.
    p.resetTransform();
    // target and corner are in physical pixels, while a painter on an image with a ratio works in
    // logical ones, hence the scale by 1/ratio.
    p.scale(1.0 / m_surface.devicePixelRatio(), 1.0 / m_surface.devicePixelRatio());
    p.drawImage(QRect(corner, target), picture);
    p.end();
    m_mirrored = false;
    update();
}

QImage readPicture(const QString &path) {
    QFile file;
    if (!datafile::openRegular(path, file))
        return {};
    // Whatever the data folder holds: a picture is decoded only within the
    // decode budget and Qt's allocation limit.
    if (imagelimit::decoderCost(file).bytes > imagelimit::kMaxDecoderBytes)
        return {};
    imagelimit::limitQtReaders();
    QImageReader reader(&file);
    return reader.read();
}

bool PictureBox::loadPicture(const QString &path) {
    const QImage img = readPicture(path);
    if (img.isNull())
        return false;
    setPicture(img);
    return true;
}

void PictureBox::clear() {
    ensureSurface();
    m_surface.fill(m_background);
    m_mirrored = false;
    update();
}

QSize PictureBox::pixelSize() const {
    // Worked from the widget's size, so it is valid even before any surface exists.
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void PictureBox::mirrorSurface() {
    ensureSurface();
    const qreal dpr = m_surface.devicePixelRatio();
    m_surface = m_surface.mirrored(false, true);
    m_surface.setDevicePixelRatio(dpr);
    m_mirrored = !m_mirrored;
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    ensureSurface();
    QPainter p(this);
    p.drawImage(rect(), m_surface);
}

void PictureBox::keyPressEvent(QKeyEvent *e) {
    // Keyboard users press the picture as a click would.
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PictureBox::mousePressEvent(QMouseEvent *e) {
    // Accepted here, so the click does not reach the window behind the box.
    e->accept();
    if (e->button() == Qt::LeftButton)
        emit clicked();
}
