#pragma once
// Writers for Windows cursor files: a static .cur (the icon layout with type 2
// and each image's hot spot in its directory entry) and an animated .ani (a
// RIFF "ACON" holding one .cur per frame). A .cur may hold one image in each
// of several sizes; a reader takes the one that suits its screen.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

struct CursorPicture {
    QImage image;   // up to 256 x 256, any format; written as 32-bit BGRA with an AND mask
    QPoint hotSpot; // inside the image
};

// One directory entry per size, in the order given.
QByteArray curFile(const QList<CursorPicture> &sizes);

// Each frame in its sizes; each is shown for jiffies sixtieths of a second.
QByteArray aniFile(const QList<QList<CursorPicture>> &frames, int jiffies, const QByteArray &title);
