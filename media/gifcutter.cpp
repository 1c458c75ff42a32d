#include "media/gifcutter.h"

namespace {
constexpr char kMarker[] = {'\x00', '\x21', '\xF9'};
const QByteArrayView kMarkerView(kMarker, 3);

int byteAt(QByteArrayView piece, qsizetype index) {
    return static_cast<unsigned char>(piece[index]);
}

int word(QByteArrayView piece, qsizetype index) {
    return byteAt(piece, index) + 256 * byteAt(piece, index + 1);
}

// A piece starts at the 0xF9 of its marker: label, size, packed fields, delay (2),
// transparent index, terminator, 0x2C, left (2), top (2), width (2), height (2).
bool readPiece(QByteArrayView head, QByteArrayView piece, bool first, GifPiece &out) {
    if (piece.size() < 5)
        return false;
    out.delayMs = word(piece, 3) * 10;
    if (!first) {
        if (piece.size() < 12)
            return false;
        out.rect.moveTo(word(piece, 8), word(piece, 10));
    }
    if (piece.size() >= 16)
        out.rect.setSize(QSize(word(piece, 12), word(piece, 14)));
    out.gif.reserve(head.size() + piece.size());
    out.gif.append(head.data(), head.size());
    out.gif.append(piece.data(), piece.size());
    return true;
}
} // namespace

GifCut cutGifFrames(QByteArrayView buf) {
    GifCut cut;
    const qsizetype first = buf.indexOf(kMarkerView);
    // The head runs up to and including the 0x00 0x21 of the first marker.
    const QByteArrayView head =
        first < 0 ? buf.first(qMin<qsizetype>(1, buf.size())) : buf.first(first + 2);
    if (!head.startsWith(QByteArrayView("GIF"))) {
        cut.failure = GifCutFailure::NotGif;
        return cut;
    }

    // Each piece starts at the 0xF9 of its marker and ends with the 0x00 0x21 of
    // the next; the last one runs to the end of the file less its last two bytes.
    qsizetype start = first + 2;
    for (;;) {
        const qsizetype next = buf.indexOf(kMarkerView, start + 1);
        const qsizetype end = next < 0 ? buf.size() - 2 : next + 2;
        if (end <= start)
            break;
        GifPiece piece;
        if (!readPiece(head, buf.sliced(start, end - start), cut.frames.isEmpty(), piece)) {
            cut.failure = GifCutFailure::FrameHeadShort;
            return cut;
        }
        cut.frames.append(std::move(piece));
        if (next < 0)
            break;
        start = next + 2;
    }
    return cut;
}
