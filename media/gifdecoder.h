#pragma once
// Decodes the first image of a GIF held in memory straight into a QImage, the
// way the loader needs it for the one-frame GIFs it builds: no device, no image
// reader, no plug-in look-up and no second copy per frame.
//
// The picture is exactly the one Qt's GIF reader gives for the same bytes: the
// same size (the logical screen), the same format (RGB32, or ARGB32 when the
// Graphic Control Extension names a transparent index) and the same 32-bit words,
// including the reader's treatment of a truncated or early-ended LZW stream,
// image data beyond the frame, frames reaching past the screen and interlaced
// rows. Where the reader's result depends on anything this decoder does not model
// (damaged LZW codes, code sizes outside 2..8, a local colour table on a canvas
// that the reader fills before reading that table, unusual extension sizes, no
// image data at all) it declines, and the caller decodes with the reader instead.
// Reads only inside the given bytes; memory is bounded by the canvas size.
#include <QByteArrayView>
#include <QImage>

#include <optional>

// The decoded image, or nothing when the bytes are left to Qt's reader.
std::optional<QImage> decodeGifImage(QByteArrayView gif);

// Qt's reader on the same bytes, under the program's allocation limit; a null
// image when it fails or the picture would pass the limit.
QImage readGifImage(QByteArrayView gif);
