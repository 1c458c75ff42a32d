#include "media/gifcutter.h"

namespace {
constexpr char kMarker[] = {'\x00', '\x21', '\xF9'};
const QByteArrayView kMarkerView(kMarker, 3);

// The logical screen's width and height in the head: after "GIF89a".
constexpr qsizetype kScreenAt = 6;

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

// The head followed by a piece, read as one run of bytes without joining them;
// every call fails rather than read past the end.
class Chain {
  public:
    Chain(QByteArrayView first, QByteArrayView second) : m_first(first), m_second(second) {}

    qsizetype at() const { return m_at; }
    bool byte(int &out) {
        if (m_at >= m_first.size() + m_second.size())
            return false;
        out =
            m_at < m_first.size() ? byteAt(m_first, m_at) : byteAt(m_second, m_at - m_first.size());
        ++m_at;
        return true;
    }
    bool skip(qsizetype n) {
        if (n > m_first.size() + m_second.size() - m_at)
            return false;
        m_at += n;
        return true;
    }
    bool word(int &out) {
        int low = 0, high = 0;
        if (!byte(low) || !byte(high))
            return false;
        out = low + 256 * high;
        return true;
    }
    // Data sub-blocks up to and including the zero-length one.
    bool skipSubBlocks() {
        int size = 0;
        while (byte(size)) {
            if (size == 0)
                return true;
            if (!skip(size))
                return false;
        }
        return false;
    }

  private:
    QByteArrayView m_first;
    QByteArrayView m_second;
    qsizetype m_at = 0;
};

std::optional<GifImage> firstImage(QByteArrayView first, QByteArrayView second) {
    Chain in(first, second);
    int screenWidth = 0, screenHeight = 0, flags = 0;
    if (!in.skip(6) || !in.word(screenWidth) || !in.word(screenHeight) || !in.byte(flags) ||
        !in.skip(2))
        return std::nullopt;
    if ((flags & 0x80) && !in.skip(3 * qsizetype(2 << (flags & 0x07))))
        return std::nullopt;
    for (;;) {
        int introducer = 0, label = 0;
        if (!in.byte(introducer))
            return std::nullopt;
        if (introducer == 0x2C)
            break;
        if (introducer != 0x21 || !in.byte(label))
            return std::nullopt;
        // A Graphic Control or Application Extension opens with a block of its
        // stated size (which may be 0), read as a whole before the sub-blocks.
        if (label == 0xF9 || label == 0xFF) {
            int size = 0;
            if (!in.byte(size) || !in.skip(size))
                return std::nullopt;
        }
        if (!in.skipSubBlocks())
            return std::nullopt;
    }
    GifImage image;
    image.descriptor = in.at() - 1;
    int left = 0, top = 0, width = 0, height = 0;
    if (!in.word(left) || !in.word(top) || !in.word(width) || !in.word(height) || !in.skip(1))
        return std::nullopt;
    image.rect = QRect(left, top, width, height);
    image.canvas =
        QSize(screenWidth ? screenWidth : left + width, screenHeight ? screenHeight : top + height);
    return image;
}

qint64 area(QSize size) {
    return qint64(qMax(size.width(), 0)) * qMax(size.height(), 0);
}

bool tooWide(QSize size) {
    return size.width() > GifLimits::MaxSide || size.height() > GifLimits::MaxSide;
}

// Reads a piece: its delay from the Graphic Control Extension that opens it
// (label, size, packed fields, delay), and what the one-frame GIF of head and
// piece decodes to. Frame 1 is decoded on the logical screen, every further
// frame on its own rectangle. False when the piece is too short for that.
bool readPiece(QByteArrayView head, QByteArrayView piece, bool first, GifPiece &out) {
    if (piece.size() < 5)
        return false;
    out.delayMs = byteAt(piece, 1) >= 3 ? word(piece, 3) * 10 : 0;
    const std::optional<GifImage> image = firstImage(head, piece);
    if (!image)
        return first;
    out.rect = first ? QRect(QPoint(0, 0), image->rect.size()) : image->rect;
    out.canvas = first ? image->canvas : image->rect.size();
    return true;
}
} // namespace

std::optional<GifImage> firstGifImage(QByteArrayView gif) {
    return firstImage(gif, {});
}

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
        if (!readPiece(head, buf.sliced(start, end - start), cut.frames.isEmpty(), piece)) {
            cut.failure = GifCutFailure::FrameHeadShort;
            return cut;
        }
        pixels += area(piece.canvas);
        if (cut.frames.size() == GifLimits::MaxFrames || tooWide(piece.rect.size()) ||
            tooWide(piece.canvas) || pixels > GifLimits::MaxTotalPixels) {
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

void placeOnOwnRectangle(QByteArray &gif) {
    const std::optional<GifImage> image = firstGifImage(gif);
    if (!image)
        return;
    putWord(gif, kScreenAt, image->rect.width());
    putWord(gif, kScreenAt + 2, image->rect.height());
    putWord(gif, image->descriptor + 1, 0);
    putWord(gif, image->descriptor + 3, 0);
}

QByteArray placedGifFrame(QByteArrayView bytes, const GifCut &cut, int n) {
    QByteArray gif = gifFrame(bytes, cut, n);
    if (n > 0)
        placeOnOwnRectangle(gif);
    return gif;
}
