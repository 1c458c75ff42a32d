#include "media/gifcutter.h"

namespace {
constexpr char kMarker[] = {'\x00', '\x21', '\xF9'};
const QByteArrayView kMarkerView(kMarker, 3);

// The logical screen's width and height in the head: after "GIF89a".
constexpr qsizetype kScreenAt = 6;
// In a piece: label, size, packed fields, delay (2), transparent index, terminator,
// 0x2C, left (2), top (2), width (2), height (2).
constexpr qsizetype kLeftAt = 8;
constexpr qsizetype kWidthAt = 12;
constexpr qsizetype kFrameHeadBytes = 16;

int byteAt(QByteArrayView piece, qsizetype index) {
    return static_cast<unsigned char>(piece[index]);
}

int word(QByteArrayView piece, qsizetype index) {
    return byteAt(piece, index) + 256 * byteAt(piece, index + 1);
}

void putWord(QByteArray &bytes, qsizetype index, int value) {
    bytes[index] = char(value & 0xFF);
    bytes[index + 1] = char((value >> 8) & 0xFF);
}

bool readPiece(QByteArrayView piece, bool first, GifPiece &out) {
    if (piece.size() < 5)
        return false;
    out.delayMs = word(piece, 3) * 10;
    if (!first) {
        if (piece.size() < 12)
            return false;
        out.rect.moveTo(word(piece, kLeftAt), word(piece, kLeftAt + 2));
    }
    if (piece.size() >= kFrameHeadBytes)
        out.rect.setSize(QSize(word(piece, kWidthAt), word(piece, kWidthAt + 2)));
    return true;
}

qint64 area(QSize size) {
    return qint64(qMax(size.width(), 0)) * qMax(size.height(), 0);
}

bool tooWide(QSize size) {
    return size.width() > GifLimits::MaxSide || size.height() > GifLimits::MaxSide;
}
} // namespace

GifCut cutGifFrames(QByteArrayView buf) {
    GifCut cut;
    const qsizetype first = buf.indexOf(kMarkerView);
    // The head runs up to and including the 0x00 0x21 of the first marker.
    cut.headSize = first < 0 ? qMin<qsizetype>(1, buf.size()) : first + 2;
    const QByteArrayView head = buf.first(cut.headSize);
    if (!head.startsWith(QByteArrayView("GIF"))) {
        cut.failure = GifCutFailure::NotGif;
        return cut;
    }
    if (head.size() >= kScreenAt + 4)
        cut.screen = QSize(word(head, kScreenAt), word(head, kScreenAt + 2));
    if (cut.headSize > GifLimits::MaxHeadBytes || tooWide(cut.screen)) {
        cut.failure = GifCutFailure::TooLarge;
        return cut;
    }

    // Each piece starts at the 0xF9 of its marker and ends with the 0x00 0x21 of
    // the next; the last one runs to the end of the file less its last two bytes.
    qint64 pixels = 0;
    qsizetype start = first + 2;
    for (;;) {
        const qsizetype next = buf.indexOf(kMarkerView, start + 1);
        const qsizetype end = next < 0 ? buf.size() - 2 : next + 2;
        if (end <= start)
            break;
        GifPiece piece;
        piece.offset = start;
        piece.size = end - start;
        if (!readPiece(buf.sliced(start, end - start), cut.frames.isEmpty(), piece)) {
            cut.failure = GifCutFailure::FrameHeadShort;
            return cut;
        }
        // Frame 1 is decoded on the logical screen, or on its own size when that
        // is larger; every further frame on its own rectangle.
        pixels += cut.frames.isEmpty() ? qMax(area(cut.screen), area(piece.rect.size()))
                                       : area(piece.rect.size());
        if (cut.frames.size() == GifLimits::MaxFrames || tooWide(piece.rect.size()) ||
            pixels > GifLimits::MaxTotalPixels) {
            cut.frames.clear();
            cut.failure = GifCutFailure::TooLarge;
            return cut;
        }
        cut.frames.append(piece);
        if (next < 0)
            break;
        start = next + 2;
    }
    return cut;
}

QByteArray gifFrame(QByteArrayView buf, const GifCut &cut, int n) {
    if (n < 0 || n >= cut.frames.size() || cut.headSize > buf.size())
        return {};
    const GifPiece &piece = cut.frames[n];
    if (piece.offset < 0 || piece.size < 0 || piece.offset > buf.size() - piece.size)
        return {};
    QByteArray gif;
    gif.reserve(cut.headSize + piece.size);
    gif.append(buf.first(cut.headSize));
    gif.append(buf.sliced(piece.offset, piece.size));
    return gif;
}

void placeOnOwnRectangle(QByteArray &gif, qsizetype headSize) {
    if (headSize < kScreenAt + 4 || gif.size() < headSize + kFrameHeadBytes)
        return;
    const QByteArrayView piece = QByteArrayView(gif).sliced(headSize);
    const int width = word(piece, kWidthAt);
    const int height = word(piece, kWidthAt + 2);
    putWord(gif, kScreenAt, width);
    putWord(gif, kScreenAt + 2, height);
    putWord(gif, headSize + kLeftAt, 0);
    putWord(gif, headSize + kLeftAt + 2, 0);
}

QByteArray placedGifFrame(QByteArrayView bytes, const GifCut &cut, int n) {
    QByteArray gif = gifFrame(bytes, cut, n);
    if (n > 0)
        placeOnOwnRectangle(gif, cut.headSize);
    return gif;
}
