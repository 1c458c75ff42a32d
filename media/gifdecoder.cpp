#include "media/gifdecoder.h"

#include "platform/imagelimit.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The word Qt's reader stores for an index past the colour table, and the mask
// with which it keeps the colour but drops the alpha of the transparent index.
constexpr QRgb kPastTable = 0x00FFFFFF;
constexpr QRgb kColourOnly = 0x00FFFFFF;
constexpr int kMaxCodes = 4096; // 12-bit LZW codes
// Canvases beyond this are left to the reader (the cutter refuses such files).
constexpr qint64 kMaxCanvasPixels = 16 * 1024 * 1024;

// Bounded reading of the bytes; every call fails rather than read past the end.
class Bytes {
  public:
    explicit Bytes(QByteArrayView bytes)
        : m_at(reinterpret_cast<const uchar *>(bytes.data())), m_end(m_at + bytes.size()) {}

    qsizetype remaining() const { return m_end - m_at; }
    bool byte(uchar &out) {
        if (m_at == m_end)
            return false;
        out = *m_at++;
        return true;
    }
    const uchar *bytes(qsizetype n) {
        if (remaining() < n)
            return nullptr;
        const uchar *start = m_at;
        m_at += n;
        return start;
    }
    // Data sub-blocks up to and including the zero-length one.
    bool skipSubBlocks() {
        uchar size = 0;
        while (byte(size)) {
            if (size == 0)
                return true;
            if (!bytes(size))
                return false;
        }
        return false;
    }

  private:
    const uchar *m_at;
    const uchar *m_end;
};

int word(const uchar *at) {
    return at[0] | (at[1] << 8);
}

// A colour table of `count` entries followed by the reader's word for the
// index just past it.
using ColourTable = std::array<QRgb, 257>;

bool readTable(Bytes &in, int count, ColourTable &table) {
    const uchar *rgb = in.bytes(3 * qsizetype(count));
    if (!rgb)
        return false;
    for (int i = 0; i < count; ++i, rgb += 3)
        table[i] = qRgb(rgb[0], rgb[1], rgb[2]);
    table[count] = kPastTable;
    return true;
}

// Where the decoded rows go: the frame's rectangle on the canvas, rows top to
// bottom or in the four interlaced passes. As with Qt's reader, pixels past the
// canvas's right edge are dropped, rows stop once one falls below the canvas,
// and image data beyond the frame's last row goes on into the rows under it.
// Without a transparent index each interlaced row is also copied into the rows
// that later passes fill, so that a stream that ends early leaves a coarse
// picture rather than gaps.
class Canvas {
  public:
    Canvas(QImage &image, const QRgb *colours, int left, int top, int width, int height,
           bool interlaced, bool spreadRows)
        : m_bits(reinterpret_cast<QRgb *>(image.bits())),
          m_stride(image.bytesPerLine() / qsizetype(sizeof(QRgb))), m_colours(colours),
          m_width(image.width()), m_height(image.height()), m_left(left), m_top(top),
          m_drawn(std::max(0, std::min(left + width, m_width) - left)),
          m_bottom(std::max(0, std::min(top + height, m_height) - 1)), m_y(top),
          m_pass(interlaced ? 1 : 0), m_spreadRows(spreadRows) {
        if (left < m_width && top < m_height)
            m_line = row(top) + left;
    }

    // False once no further row can be drawn.
    bool open() const { return m_line != nullptr; }

    // One whole row of the frame's width.
    void putRow(const uchar *indices) {
        if (!m_line)
            return;
        paint(indices, m_drawn);
        nextRow();
        m_line = m_y < m_height ? row(m_y) + m_left : nullptr;
    }

    // The first `count` pixels of the row where the data ends.
    void putPart(const uchar *indices, int count) {
        if (m_line)
            paint(indices, std::min(count, m_drawn));
    }

    // Zero for every pixel after the `count` of the current row that the data
    // reached, to the end of the canvas: all that a frame covering the canvas
    // in row order leaves unpainted.
    void clearAfter(int count) {
        if (!m_line)
            return;
        QRgb *from = m_line + std::min(count, m_drawn);
        QRgb *to = row(m_height - 1) + m_width;
        std::memset(static_cast<void *>(from), 0, size_t(to - from) * sizeof(QRgb));
    }

  private:
    QRgb *row(int y) const { return m_bits + qsizetype(y) * m_stride; }

    void paint(const uchar *indices, int count) {
        QRgb *line = m_line;
        const QRgb *colours = m_colours;
        for (int i = 0; i < count; ++i)
            line[i] = colours[indices[i]];
    }

    void nextRow() {
        if (m_pass == 0) {
            ++m_y;
            return;
        }
        // Rows to step in each pass and rows below that the pass fills ahead.
        static constexpr int kStep[] = {0, 8, 8, 4, 2};
        static constexpr int kAhead[] = {0, 7, 3, 1, 0};
        if (m_spreadRows) {
            const int ahead = std::min(kAhead[m_pass], m_bottom - m_y);
            const size_t bytes = size_t(m_drawn) * sizeof(QRgb);
            for (int i = 1; i <= ahead; ++i)
                std::memcpy(row(m_y + i) + m_left, m_line, bytes);
        }
        m_y += kStep[m_pass];
        if (m_pass < 4 && m_y > m_bottom)
            startPass(m_pass + 1);
    }

    // Passes 2, 3 and 4 begin at rows 4, 2 and 1 of the frame. For a frame of
    // fewer than five rows on the canvas Qt's reader begins pass 2 at row 2
    // instead (so pass 3 reads row 2 again), and for fewer than three it drops
    // the passes: the rows follow one another from row 1.
    void startPass(int pass) {
        static constexpr int kFirstRow[] = {0, 0, 4, 2, 1};
        m_pass = pass;
        m_y = m_top + kFirstRow[pass];
        if (pass == 2 && m_y > m_bottom) {
            m_y = m_top + 2;
            if (m_y > m_bottom) {
                m_pass = 0;
                m_y = m_top + 1;
            }
        }
    }

    QRgb *m_bits;
    qsizetype m_stride;
    const QRgb *m_colours;
    int m_width, m_height;
    int m_left, m_top;
    int m_drawn; // pixels of a row that lie on the canvas
    int m_bottom;
    int m_y;
    int m_pass; // 0: rows in order; 1..4: interlaced pass
    bool m_spreadRows;
    QRgb *m_line = nullptr; // the frame's first pixel in the current row, or null
};

// The colour indices of the image data in stream order. Positions from `limit`
// on can no longer reach the canvas and are only counted; the store has room
// behind `limit` for one string that starts before it.
class Indices {
  public:
    explicit Indices(qsizetype limit)
        : m_limit(limit), m_data(new uchar[size_t(limit) + kMaxCodes]) {}

    qsizetype size() const { return m_size; }
    const uchar *data() const { return m_data.get(); }
    // Where the next string of `count` pixels goes; null once past the limit.
    uchar *next() { return m_size < m_limit ? m_data.get() + m_size : nullptr; }
    void added(int count) { m_size += count; }
    qsizetype kept() const { return std::min(m_size, m_limit); }

  private:
    qsizetype m_limit;
    std::unique_ptr<uchar[]> m_data;
    qsizetype m_size = 0;
};

enum class Lzw { Done, Declined };

// The LZW image data in its sub-blocks. Done at the end code, at the zero-length
// block, or where the bytes end after some data; Declined where the reader would
// fail or take a path of its own (a code not yet in the table, a first code that
// is no colour, no data at all).
//
// Every string in the table is one that was output before: the previous code's
// string and the first pixel after it. So a code is decoded by copying its
// earlier output rather than walking the chain of prefixes pixel by pixel.
Lzw decodeLzw(Bytes &in, int minSize, Indices &out) {
    const int clear = 1 << minSize;
    const int end = clear + 1;
    int codeSize = minSize + 1;
    int next = clear + 2;
    int limit = clear * 2;
    bool afterClear = true;
    int previous = 0;
    qsizetype previousAt = 0;

    // Where each code's string was first output, and its length.
    std::array<qsizetype, kMaxCodes> at;
    std::array<quint16, kMaxCodes> length;
    for (int i = 0; i < clear; ++i)
        length[i] = 1;

    quint32 bits = 0;
    int bitCount = 0;
    bool sawData = false;
    for (;;) {
        uchar blockSize = 0;
        if (!in.byte(blockSize))
            return sawData ? Lzw::Done : Lzw::Declined;
        if (blockSize == 0)
            return Lzw::Done;
        const qsizetype available = std::min<qsizetype>(blockSize, in.remaining());
        if (available == 0)
            return sawData ? Lzw::Done : Lzw::Declined;
        const uchar *block = in.bytes(available);
        sawData = true;
        for (qsizetype b = 0; b < available; ++b) {
            bits |= quint32(block[b]) << bitCount;
            bitCount += 8;
            while (bitCount >= codeSize) {
                const int code = int(bits & ((1u << codeSize) - 1));
                bits >>= codeSize;
                bitCount -= codeSize;

                if (code == clear) {
                    codeSize = minSize + 1;
                    next = clear + 2;
                    limit = clear * 2;
                    afterClear = true;
                    continue;
                }
                if (code == end)
                    return Lzw::Done;
                if (afterClear) {
                    if (code > clear)
                        return Lzw::Declined;
                    previousAt = out.size();
                    if (uchar *to = out.next())
                        *to = uchar(code);
                    out.added(1);
                    previous = code;
                    afterClear = false;
                    continue;
                }
                if (code > next)
                    return Lzw::Declined;

                // A code about to be made is the previous string plus its own
                // first pixel, which is the previous string's first pixel.
                const qsizetype here = out.size();
                const int count = code < next ? length[code] : length[previous] + 1;
                if (uchar *to = out.next()) {
                    if (code < clear) {
                        *to = uchar(code);
                    } else if (code < next) {
                        std::memcpy(to, out.data() + at[code], size_t(count));
                    } else {
                        std::memcpy(to, out.data() + previousAt, size_t(count - 1));
                        to[count - 1] = to[0];
                    }
                }
                out.added(count);

                if (next < kMaxCodes) {
                    at[next] = previousAt;
                    length[next] = quint16(length[previous] + 1);
                    if (++next == limit && limit < kMaxCodes) {
                        limit *= 2;
                        ++codeSize;
                    }
                }
                previous = code;
                previousAt = here;
            }
        }
    }
}

} // namespace

std::optional<QImage> decodeGifImage(QByteArrayView gif) {
    Bytes in(gif);
    // Signature and version, then the Logical Screen Descriptor.
    const uchar *head = in.bytes(13);
    if (!head)
        return std::nullopt;
    int screenWidth = word(head + 6);
    int screenHeight = word(head + 8);
    const bool globalTable = head[10] & 0x80;
    const int globalCount = 2 << (head[10] & 0x07);
    const int background = globalTable ? head[11] : -1;
    ColourTable global{};
    if (globalTable && !readTable(in, globalCount, global))
        return std::nullopt;

    // Extensions up to the first Image Descriptor; the last Graphic Control
    // Extension before it names the transparent index.
    int transparent = -1;
    const uchar *descriptor = nullptr;
    while (!descriptor) {
        uchar introducer = 0;
        uchar label = 0;
        if (!in.byte(introducer))
            return std::nullopt;
        if (introducer == 0x2C) {
            descriptor = in.bytes(9);
            if (!descriptor)
                return std::nullopt;
            break;
        }
        if (introducer != 0x21 || !in.byte(label))
            return std::nullopt;
        if (label == 0xF9) {
            const uchar *control = in.bytes(5);
            if (!control || control[0] != 4)
                return std::nullopt;
            transparent = (control[1] & 0x01) ? control[4] : -1;
        } else if (label == 0xFF) {
            uchar size = 0;
            if (!in.byte(size) || !in.bytes(size))
                return std::nullopt;
        }
        if (!in.skipSubBlocks())
            return std::nullopt;
    }

    const int left = word(descriptor);
    const int top = word(descriptor + 2);
    const int width = word(descriptor + 4);
    const int height = word(descriptor + 6);
    const bool localTable = descriptor[8] & 0x80;
    const bool interlaced = descriptor[8] & 0x40;
    const int localCount = localTable ? 2 << (descriptor[8] & 0x07) : 0;
    // A screen of size 0 takes the frame's extent.
    if (screenWidth == 0)
        screenWidth = left + width;
    if (screenHeight == 0)
        screenHeight = top + height;
    if (width == 0 || height == 0 || screenWidth == 0 || screenHeight == 0 ||
        qint64(screenWidth) * screenHeight > kMaxCanvasPixels)
        return std::nullopt;

    // A frame that does not cover the screen is laid on a canvas of the
    // transparent or the background colour; the reader picks that colour before
    // it has read a local colour table, which is left to it.
    const bool covers = left == 0 && top == 0 && width >= screenWidth && height >= screenHeight;
    const bool fillsCanvas = !covers && (transparent >= 0 || background >= 0);
    if (fillsCanvas && localTable)
        return std::nullopt;
    ColourTable local{};
    if (localTable && !readTable(in, localCount, local))
        return std::nullopt;

    // The word stored for each index: its table entry (none at all: 0), past the
    // table 0x00FFFFFF, the transparent index without its alpha.
    const int tableCount = localTable ? localCount : globalCount;
    const QRgb *table = localTable ? local.data() : globalTable ? global.data() : nullptr;
    std::array<QRgb, 256> colours;
    for (int i = 0; i < 256; ++i) {
        QRgb c = i > tableCount ? kPastTable : table ? table[i] : 0;
        if (i == transparent)
            c &= kColourOnly;
        colours[i] = c;
    }

    uchar minSize = 0;
    if (!in.byte(minSize) || minSize < 2 || minSize > 8)
        return std::nullopt;

    QImage image(screenWidth, screenHeight,
                 transparent >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    // Unpainted pixels hold 0 or the fill colour. A frame that covers the canvas
    // row by row leaves at most a tail, cleared once the data is in, so that its
    // pixels are written once.
    const bool paintsInOrder = covers && !interlaced;
    if (fillsCanvas) {
        const QRgb ground = transparent >= 0 ? colours[transparent] : colours[background];
        std::fill_n(reinterpret_cast<QRgb *>(image.bits()), image.sizeInBytes() / sizeof(QRgb),
                    ground);
    } else if (!paintsInOrder) {
        std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
    }

    // No more rows than twice the canvas's height reach it: the interlaced
    // passes cover the frame once, repeating at most two rows, and the rows
    // after them or after the frame go down to the canvas's bottom. A frame far
    // wider than the canvas would need more room than that bound gives.
    const qint64 kept = qint64(width) * (2 * qint64(screenHeight) + 4);
    if (kept > 4 * kMaxCanvasPixels)
        return std::nullopt;
    Canvas canvas(image, colours.data(), left, top, width, height, interlaced, transparent < 0);
    Indices indices(kept);
    if (decodeLzw(in, minSize, indices) != Lzw::Done)
        return std::nullopt;
    const uchar *row = indices.data();
    qsizetype pending = indices.kept();
    for (; pending >= width && canvas.open(); pending -= width, row += width)
        canvas.putRow(row);
    const int lastRow = int(std::min<qsizetype>(pending, width));
    canvas.putPart(row, lastRow);
    if (paintsInOrder)
        canvas.clearAfter(lastRow);
    return image;
}

QImage readGifImage(QByteArrayView gif) {
    imagelimit::limitQtReaders();
    QByteArray bytes = QByteArray::fromRawData(gif.data(), gif.size());
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "gif");
    return reader.read();
}
