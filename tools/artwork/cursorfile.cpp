/*
 * Builds Windows cursor files in memory as byte arrays. Small helpers append little-endian
 * integers and RIFF chunks. dib turns one image into a 32-bit bitmap followed by a 1-bit mask.
 * curFile packs several such bitmaps behind a directory of 16-byte entries, and aniFile wraps one
 * curFile per frame in a RIFF "ACON" with rate and sequence chunks.
 */
#include "cursorfile.h"

#include <QtEndian>

namespace {

void put16(QByteArray &b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray &b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// The chunk is the four-character id, the little-endian size of the data without the pad byte, the
// data, and then one zero byte when the size is odd. id must point to at least four characters.
QByteArray chunk(const char *id, const QByteArray &data) {
    QByteArray c(id, 4);
    put32(c, quint32(data.size()));
    c.append(data);
    if (data.size() % 2)
        c.append('\0'); // RIFF chunks are padded to even length
    return c;
}

} // namespace

namespace {

// The bitmap of one directory entry: the colour image bottom-up, then the mask.
QByteArray dib(const QImage &image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Mask rows hold one bit per pixel, padded to a 4-byte boundary. For w = 33, (33 + 31) / 32 *
    // 4 gives 8 bytes.
    const int maskStride = ((w + 31) / 32) * 4;

    QByteArray dib;
    put32(dib, 40);
    put32(dib, quint32(w));
    put32(dib, quint32(2 * h)); // colour bitmap and mask stacked
    put16(dib, 1);
    put16(dib, 32);
    put32(dib, 0);
    // This is the image size field: colour bytes plus mask bytes. A 32 x 32 image gives 4096 + 128
    // = 4224.
    put32(dib, quint32(w * h * 4 + maskStride * h));
    for (int i = 0; i < 4; ++i)
        put32(dib, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            put32(dib, line[x]); // 0xAARRGGBB little endian is B, G, R, A
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        dib.append(row);
    }
    return dib;
}

} // namespace

QByteArray curFile(const QList<CursorPicture> &sizes) {
    QByteArray out;
    put16(out, 0);
    put16(out, 2); // cursor
    put16(out, quint16(sizes.size()));
    QByteArray images;
    // Image data starts after the 6-byte header and one 16-byte entry per image, so each offset
    // counts from there. With three sizes, the first image begins at byte 54.
    const quint32 first = quint32(6 + 16 * sizes.size());
    for (const CursorPicture &c : sizes) {
        const QByteArray bits = dib(c.image);
        const int w = c.image.width(), h = c.image.height();
        // A size byte of 0 stands for 256.
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append('\0');
        out.append('\0');
        put16(out, quint16(c.hotSpot.x()));
        put16(out, quint16(c.hotSpot.y()));
        put32(out, quint32(bits.size()));
        put32(out, first + quint32(images.size()));
        images.append(bits);
    }
    return out + images;
}

QByteArray aniFile(const QList<QList<CursorPicture>> &frames, int jiffies,
                   const QByteArray &title) {
    QByteArray header;
    put32(header, 36);
    put32(header, quint32(frames.size())); // frames
    put32(header, quint32(frames.size())); // steps
    for (int i = 0; i < 4; ++i)
        put32(header, 0); // size and depth come from the frames themselves
    put32(header, quint32(jiffies));
    put32(header, 1 | 2); // frames are icons; a sequence chunk follows

    QByteArray rate, seq, icons("fram", 4);
    // Every frame gets the same duration in rate and its own index in seq, so frames play once
    // each in order.
    for (int i = 0; i < frames.size(); ++i) {
        put32(rate, quint32(jiffies));
        put32(seq, quint32(i));
        icons.append(chunk("icon", curFile(frames[i])));
    }

    QByteArray info("INFO", 4);
    info.append(chunk("INAM", title + '\0'));

    QByteArray body("ACON", 4);
    body.append(chunk("LIST", info));
    body.append(chunk("anih", header));
    body.append(chunk("rate", rate));
    body.append(chunk("seq ", seq));
    body.append(chunk("LIST", icons));
    return chunk("RIFF", body);
}
