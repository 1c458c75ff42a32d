#pragma once
// Encodes an animation as a looping GIF89a with one shared colour table.
// Frames are quantised together, so every frame of a file uses the same palette.
#include <QByteArray>
#include <QImage>
#include <QList>

struct GifFrame {
    QImage image;     // full-screen picture of this frame; black counts as background
    int delayCs = 10; // hundredths of a second
};

// Returns the file bytes. Every frame after the first is cropped to the part
// that is not background and placed by its image offset; the first frame is
// always full size at (0, 0). The looping extension comes before the first
// Graphic Control Extension, and the bytes 00 21 F9 occur only right before
// each Graphic Control Extension, so a reader that cuts the file at those bytes
// finds exactly the frames.
QByteArray encodeGif(const QList<GifFrame> &frames);

// The same animation drawn at `scale` times the size of `base`, frame for frame:
// each frame covers exactly `scale` times the rectangle that encodeGif(base)
// gives the same frame, so the frames of either file lie in the same places.
// Delays are those of `frames`.
QByteArray encodeGifScaled(const QList<GifFrame> &frames, const QList<GifFrame> &base, int scale);

// Offsets of the byte sequence 00 21 F9 in data.
QList<qsizetype> frameMarkers(const QByteArray &data);
