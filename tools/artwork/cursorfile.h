#pragma once
// Writers for Windows cursor files: a static .cur (the icon layout with type 2
// and the hot spot in the directory entry) and an animated .ani (a RIFF "ACON"
// holding one .cur per frame).
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

// image: up to 256 x 256, any format; written as 32-bit BGRA with an AND mask.
QByteArray curFile(const QImage &image, QPoint hotSpot);

// frames share the hot spot; each is shown for jiffies sixtieths of a second.
QByteArray aniFile(const QList<QImage> &frames, QPoint hotSpot, int jiffies,
                   const QByteArray &title);
