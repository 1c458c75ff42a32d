#pragma once
// Builders for small .cur and .ani files, so tests make their own fixtures.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QtEndian>

namespace cursorfixtures {

inline void put16(QByteArray &out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void put32(QByteArray &out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A square picture in one colour with a marker pixel at the top left, so a
// flipped or shifted decode shows.
inline QImage picture(QColor fill, int size = 32, QColor marker = Qt::white) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(fill);
    img.setPixelColor(0, 0, marker);
    return img;
}

// The bitmap of an icon entry: a 32-bit bottom-up DIB of double height
// followed by an all-clear AND mask.
inline QByteArray dib(const QImage &image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(2 * h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, quint32(w * h * 4 + maskStride * h));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append(char(qAlpha(c)));
        }
    }
    out.append(QByteArray(maskStride * h, '\0'));
    return out;
}

// A one-image .cur (type 2) or .ico (type 1) file.
inline QByteArray cur(const QImage &img, QPoint hotSpot, quint16 type = 2) {
    const QByteArray bits = dib(img);
    QByteArray out;
    put16(out, 0);
    put16(out, type);
    put16(out, 1);
    out.append(char(img.width() & 0xff));
    out.append(char(img.height() & 0xff));
    out.append(char(0));
    out.append(char(0));
    put16(out, type == 2 ? quint16(hotSpot.x()) : 1);
    put16(out, type == 2 ? quint16(hotSpot.y()) : 32);
    put32(out, quint32(bits.size()));
    put32(out, 22);
    return out + bits;
}

// A .cur holding one image per size, each with its own hot spot, in the
// order given.
inline QByteArray curSizes(const QList<QPair<QImage, QPoint>> &images) {
    QByteArray out, bits;
    put16(out, 0);
    put16(out, 2);
    put16(out, quint16(images.size()));
    for (const auto &[img, hotSpot] : images) {
        const QByteArray image = dib(img);
        out.append(char(img.width() & 0xff));
        out.append(char(img.height() & 0xff));
        out.append(char(0));
        out.append(char(0));
        put16(out, quint16(hotSpot.x()));
        put16(out, quint16(hotSpot.y()));
        put32(out, quint32(image.size()));
        put32(out, quint32(6 + 16 * images.size() + bits.size()));
        bits += image;
    }
    return out + bits;
}

inline QByteArray chunk(const char *id, const QByteArray &body) {
    QByteArray out(id, 4);
    put32(out, quint32(body.size()));
    out += body;
    if (body.size() & 1)
        out.append('\0');
    return out;
}

inline QByteArray words(const QList<quint32> &values) {
    QByteArray out;
    for (quint32 v : values)
        put32(out, v);
    return out;
}

struct Ani {
    QList<QByteArray> icons;
    quint32 frameCount = 0; // 0: the number of icons
    quint32 stepCount = 0;  // 0: the number of seq entries, else of icons
    quint32 displayRate = 10;
    QList<quint32> rates; // empty: no "rate" chunk
    QList<quint32> seq;   // empty: no "seq " chunk
};

inline QByteArray ani(const Ani &a) {
    const quint32 frames = a.frameCount ? a.frameCount : quint32(a.icons.size());
    const quint32 steps =
        a.stepCount ? a.stepCount : quint32(a.seq.isEmpty() ? frames : a.seq.size());
    QByteArray header;
    put32(header, 36);
    put32(header, frames);
    put32(header, steps);
    for (int i = 0; i < 4; ++i) // width, height, bit count, planes: unused for icon frames
        put32(header, 0);
    put32(header, a.displayRate);
    put32(header, 1 | (a.seq.isEmpty() ? 0 : 2));

    QByteArray body("ACON");
    body += chunk("LIST", QByteArray("INFO") + chunk("INAM", "Test\0"));
    body += chunk("anih", header);
    if (!a.rates.isEmpty())
        body += chunk("rate", words(a.rates));
    if (!a.seq.isEmpty())
        body += chunk("seq ", words(a.seq));
    QByteArray list("fram");
    for (const QByteArray &icon : a.icons)
        list += chunk("icon", icon);
    body += chunk("LIST", list);
    return chunk("RIFF", body);
}

} // namespace cursorfixtures
