#pragma once
// The parts of a GIF file, written byte by byte, so tests build their own
// fixtures: the header, the looping extension, the Graphic Control Extension,
// the image descriptor, data sub-blocks and LZW codes.
#include <QByteArray>
#include <QRect>
#include <QtGlobal>

namespace gifbytes {

inline void putWord(QByteArray &b, int v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

// "GIF" and the version, the logical screen and its flags (0x80 | bits: a
// global colour table of 2 << bits entries, which the caller writes next).
inline void putHeader(QByteArray &b, int width, int height, int flags, int background = 0,
                      const QByteArray &version = "89a") {
    b += "GIF" + version;
    putWord(b, width);
    putWord(b, height);
    b += char(flags);
    b += char(background);
    b += char(0); // pixel aspect ratio
}

// The application extension that makes the animation loop for ever.
inline const QByteArray kLoopExtension =
    QByteArray::fromHex("21FF0B4E45545343415045322E300301000000");

// A Graphic Control Extension whose first block is `size` bytes (beyond 4,
// padding); `transparent` < 0: no transparent colour.
inline void putControl(QByteArray &b, int delay, int size = 4, int transparent = -1) {
    b += QByteArray::fromHex("21F9");
    b += char(size);
    b += char(transparent >= 0 ? 0x01 : 0x00);
    putWord(b, delay);
    if (size > 3)
        b += char(transparent >= 0 ? transparent : 0);
    if (size > 4)
        b += QByteArray(size - 4, '\0');
    b += char(0);
}

// An image descriptor; `flags` tells of a local colour table and interlacing.
inline void putDescriptor(QByteArray &b, const QRect &frame, int flags = 0) {
    b += char(0x2C);
    putWord(b, frame.x());
    putWord(b, frame.y());
    putWord(b, frame.width());
    putWord(b, frame.height());
    b += char(flags);
}

// `data` as sub-blocks of at most `blockSize` bytes, without the terminator.
inline void putBlocks(QByteArray &b, const QByteArray &data, int blockSize = 255) {
    for (qsizetype i = 0; i < data.size(); i += blockSize) {
        const QByteArray block = data.mid(i, blockSize);
        b += char(block.size());
        b += block;
    }
}

// LZW codes packed with the widths a decoder will expect: one more entry per
// code after the first since a clear, wider when the next entry needs another
// bit.
class CodeWriter {
  public:
    explicit CodeWriter(int minSize) : m_minSize(minSize) { reset(); }

    void clear() {
        put(1 << m_minSize);
        reset();
    }
    void code(int c) {
        put(c);
        if (m_first) {
            m_first = false;
        } else if (m_next < 4096 && ++m_next == (1 << m_size) && m_size < 12) {
            ++m_size;
        }
    }
    void end() { put((1 << m_minSize) + 1); }
    QByteArray bytes() const {
        QByteArray out = m_out;
        if (m_bits)
            out += char(m_acc & 0xFF);
        return out;
    }

  private:
    void reset() {
        m_size = m_minSize + 1;
        m_next = (1 << m_minSize) + 2;
        m_first = true;
    }
    void put(int c) {
        m_acc |= quint32(c) << m_bits;
        m_bits += m_size;
        while (m_bits >= 8) {
            m_out += char(m_acc & 0xFF);
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    int m_minSize;
    int m_size = 0, m_next = 0;
    bool m_first = true;
    quint32 m_acc = 0;
    int m_bits = 0;
    QByteArray m_out;
};

} // namespace gifbytes
