#pragma once
// Cuts a GIF file held in memory into one-frame GIFs by a byte search for the
// frame marker 0x00 0x21 0xF9; the block structure is not walked. The cut only
// records where each piece lies; a frame's bytes are built when it is decoded,
// so memory stays near the file's size whatever its number of frames. Pure
// functions: they read only inside the given bytes, throw nothing, keep no state.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QSize>

struct GifPiece {
    qsizetype offset = 0; // of the piece (the 0xF9 of its marker) in the file
    qsizetype size = 0;   // up to and including the next marker's 0x00 0x21
    int delayMs = 0;      // frame delay in milliseconds
    QRect rect;           // image position and size in pixels; x/y are 0 for frame 1,
                          // the size is empty when the piece ends before it
};

enum class GifCutFailure {
    None,
    NotGif,         // the file head does not begin with "GIF" (also: no marker at all)
    FrameHeadShort, // a piece ends before its delay or image offset
    TooLarge        // beyond the limits below: refused before any frame is decoded
};

// What the program shows is at most a window of 800 x 600 pixels; animations far
// beyond that are refused rather than decoded.
struct GifLimits {
    static constexpr qsizetype MaxHeadBytes = 64 * 1024; // a head is ~800 bytes
    static constexpr int MaxFrames = 1024;
    static constexpr int MaxSide = 2048; // of the logical screen and of every frame
    // Decoded pixels of all frames together: frame 1 on the logical screen, every
    // further frame on its own rectangle.
    static constexpr qint64 MaxTotalPixels = 16 * 1024 * 1024;
};

struct GifCut {
    qsizetype headSize = 0; // the head is the file's first headSize bytes
    QSize screen;           // the logical screen; empty when the head is too short
    QList<GifPiece> frames; // in file order, up to a failure; none when TooLarge
    GifCutFailure failure = GifCutFailure::None;
};

GifCut cutGifFrames(QByteArrayView bytes);

// The one-frame GIF of frame n: the file head followed by the frame's piece, no
// trailer. Empty when n is out of range or the cut does not belong to `bytes`.
QByteArray gifFrame(QByteArrayView bytes, const GifCut &cut, int n);

// Makes a one-frame GIF decode onto its frame's own rectangle: the logical screen
// takes the frame's size and the image moves to (0, 0). A GIF whose head or frame
// head is too short to hold those fields is left as it is.
void placeOnOwnRectangle(QByteArray &oneFrameGif, qsizetype headSize);

// The one-frame GIF decoded for frame n: frame 1 on the logical screen, as its
// element stands at the animation's origin; every further frame on its own
// rectangle, as its element is placed by the frame's offset.
QByteArray placedGifFrame(QByteArrayView bytes, const GifCut &cut, int n);
