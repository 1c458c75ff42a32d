#pragma once
// Cuts a GIF file held in memory into one-frame GIFs by a byte search for the
// frame marker 0x00 0x21 0xF9; the block structure is not walked. Pure function:
// reads only inside the given bytes, throws nothing, keeps no state.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>

struct GifPiece {
    QByteArray gif;  // the file head followed by the frame's piece; no trailer
    int delayMs = 0; // frame delay in milliseconds
    QRect rect;      // image position and size in pixels; x/y are 0 for frame 1,
                     // the size is empty when the piece ends before it
};

enum class GifCutFailure {
    None,
    NotGif,        // the file head does not begin with "GIF" (also: no marker at all)
    FrameHeadShort // a piece ends before its delay or image offset
};

struct GifCut {
    QList<GifPiece> frames; // in file order, up to a failure
    GifCutFailure failure = GifCutFailure::None;
};

GifCut cutGifFrames(QByteArrayView bytes);
