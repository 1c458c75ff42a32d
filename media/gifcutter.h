#pragma once
// Cuts a GIF file held in memory into one-frame GIFs by a byte search for the
// frame marker 0x00 0x21 0xF9. The cut only records where each piece lies; a
// frame's bytes are built when it is decoded, so memory stays near the file's
// size whatever its number of frames. What each one-frame GIF decodes to is
// found by walking its blocks by their own lengths, as the decoders do, so
// that the pixel budget counts the pictures that will really be made. Pure
// functions: they read only inside the given bytes, throw nothing, keep no state.
#include "platform/imagelimit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

struct GifPiece {
    qsizetype offset = 0; // of the piece (the 0xF9 of its marker) in the file
    qsizetype size = 0;   // up to and including the next marker's 0x00 0x21
    int delayMs = 0;      // frame delay in milliseconds
    QRect rect;           // the decoded image's position and size in pixels, as its
                          // Image Descriptor states them; x/y are 0 for frame 1, the
                          // size is empty when the frame holds no whole descriptor
    QSize canvas;         // the picture the frame is decoded onto; empty for none
};

enum class GifCutFailure {
    None,
    NotGif,         // the file head does not begin with "GIF" (also: no marker at all)
    FrameHeadShort, // a piece ends before its delay, or a later frame before its descriptor
    TooLarge        // beyond the limits below: refused before any frame is decoded
};

// What the program shows is at most a window of 800 x 600 pixels; animations far
// beyond that are refused rather than decoded.
struct GifLimits {
    static constexpr qsizetype MaxHeadBytes = 64 * 1024; // a head is ~800 bytes
    static constexpr int MaxFrames = 1024;
    static constexpr int MaxSide = 2048; // of the logical screen, every image and canvas
    // Decoded pixels of all frames together: the canvases of every frame.
    static constexpr qint64 MaxTotalPixels = imagelimit::kMaxPixels;
};

struct GifCut {
    qsizetype headSize = 0; // the head is the file's first headSize bytes
    QSize screen;           // the logical screen; empty when the head is too short
    QList<GifPiece> frames; // in file order, up to a failure; none when TooLarge
    GifCutFailure failure = GifCutFailure::None;
};

GifCut cutGifFrames(QByteArrayView bytes);

// The first image of a GIF, which is all a decoder of the one-frame GIFs reads:
// where its Image Descriptor lies, what it states, and the canvas it is decoded
// onto (the logical screen, a side of 0 taking the image's extent).
struct GifImage {
    qsizetype descriptor = 0; // offset of the descriptor's 0x2C in the bytes
    QRect rect;
    QSize canvas;
};

// Walks the header, the colour table and the extension blocks by their own
// lengths up to the first Image Descriptor; nothing when the bytes end first or
// hold a block that is neither an extension nor an image.
std::optional<GifImage> firstGifImage(QByteArrayView gif);

// The one-frame GIF of frame n: the file head followed by the frame's piece, no
// trailer. Empty when n is out of range or the cut does not belong to `bytes`.
QByteArray gifFrame(QByteArrayView bytes, const GifCut &cut, int n);

// Makes a one-frame GIF decode onto its image's own rectangle: the logical
// screen takes the image's size and the image moves to (0, 0). A GIF without a
// whole Image Descriptor is left as it is.
void placeOnOwnRectangle(QByteArray &oneFrameGif);

// The one-frame GIF decoded for frame n: frame 1 on the logical screen, as its
// element stands at the animation's origin; every further frame on its own
// rectangle, as its element is placed by the image's offset.
QByteArray placedGifFrame(QByteArrayView bytes, const GifCut &cut, int n);
