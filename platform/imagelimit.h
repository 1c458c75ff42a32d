#pragma once
// The most pixels any one picture of the program may decode to, and the same
// bound handed to Qt's image readers, whose allocation limit is one setting for
// the whole process; and the most a decoder may hold besides its output, read
// from a file's header before it is decoded. Any thread.
#include <QtGlobal>

class QIODevice;

namespace imagelimit {

// 32-bit pixels: 64 MiB. No animation frame, card or cursor comes near it.
constexpr qint64 kMaxPixels = 16 * 1024 * 1024;
// What one decode may hold beyond its output: the same 64 MiB. A progressive
// JPEG (or one whose components come in separate scans) is decoded from all
// its coefficients at once, at 128 bytes per 8 x 8 block of every component,
// whatever size it is decoded to: a photo of 4000 x 3000 needs 36 MB, one of
// 10000 x 10000 300 MB, and 525 bytes can state 20000 x 20000 (2.3 GB).
constexpr qint64 kMaxDecoderBytes = kMaxPixels * 4;

// Sets Qt's reader allocation limit to kMaxPixels, once per process; every
// reader of outside pictures calls it before reading.
void limitQtReaders();

struct DecoderCost {
    qint64 bytes = 0; // held by the decoder besides its output; 0 when unknown
    int width = 0;    // the frame's size as its header states it; 0 when unknown
    int height = 0;
};
// What decoding the picture in `device` will hold besides its output, from its
// header alone: JPEG's coefficient buffer, nothing for other formats (their
// output is held to kMaxPixels by Qt). Reads from the start of the device and
// leaves its position where it was; reads at most 1 MiB of header.
DecoderCost decoderCost(QIODevice &device);

} // namespace imagelimit
