/*
 * Turns a list of same-size frames into the bytes of a looping GIF that uses one shared palette.
 * quantise builds a median-cut palette over every frame, puts two black entries in front of it,
 * maps each pixel to a palette index and records the non-background rectangle of each frame.
 * encodeCropped cuts those rectangles out and calls encode, which drives giflib and has it write
 * into a QByteArray through writeToArray. frameMarkers then scans the output, and while 00 21 F9
 * appears anywhere other than just before a frame, one black pixel of the affected frame is
 * swapped between the two blacks and the file is encoded again. encodeGifScaled takes its
 * rectangles from a base animation, multiplied by the scale.
 */
#include "gifwriter.h"

#include <gif_lib.h>

#include <QColor>
#include <QRect>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace {

// Palette index 0 is black (the background); index 1 is a second black used to
// break up marker bytes in the compressed data without changing the picture.
constexpr int kBlack = 0;
// The nearest-colour lookup starts its search at kFirstFree, so no pixel maps to this index; only
// the marker-avoidance loop in encodeCropped writes it.
constexpr int kBlackTwin = 1;
// Entries from this index up come from buildPalette, so it returns at most 256 - kFirstFree
// colours.
constexpr int kFirstFree = 2;

// Keeps the top 5 bits of each channel, packed as red<<10 | green<<5 | blue, giving 0..32767; for
// example (255, 128, 8) gives 31<<10 | 16<<5 | 1 = 32257.
int key15(QRgb c) {
    return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
}

// One median-cut cell: the distinct 15-bit colours it holds, each with its pixel count.
struct Box {
    std::vector<std::pair<int, int>> colours; // key15, count
    // Recomputed on every call; the scoring loop calls it once per channel of each box.
    long weight() const {
        long w = 0;
        for (const auto &c : colours)
            w += c.second;
        return w;
    }
};

// Extracts channel ch (0 red, 1 green, 2 blue) of a key15 value as 0..31, shifting by 10, 5 or 0.
int channel(int key, int ch) {
    return (key >> (10 - 5 * ch)) & 31;
}

// Median cut over the 15-bit histogram of all frames: deterministic and good
// enough for smooth glows at these sizes.
QVector<QRgb> buildPalette(const QList<GifFrame> &frames, int size) {
    std::vector<int> histogram(32768, 0);
    // Pixels whose RGB is exactly zero are skipped, so background takes no palette slot; a
    // near-black such as (3, 3, 3) still falls into bucket 0 and is counted.
    for (const GifFrame &f : frames) {
        const QImage img = f.image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0xffffff) != 0)
                    ++histogram[key15(line[x])];
        }
    }
    // Starts with one box holding every used colour; if no frame has a non-black pixel, there are
    // no boxes and the palette comes back empty.
    std::vector<Box> boxes(1);
    for (int k = 0; k < 32768; ++k)
        if (histogram[k])
            boxes[0].colours.push_back({k, histogram[k]});
    if (boxes[0].colours.empty())
        boxes.clear();
    // Each pass splits one box. Score = range² × (1 + weight/64); a range of 20 with 640 pixels
    // scores 400 × 11 = 4400.
    while (static_cast<int>(boxes.size()) < size) {
        // Split the box with the widest channel range, weighted by population.
        int best = -1;
        long bestScore = 0;
        int bestCh = 0;
        for (int b = 0; b < static_cast<int>(boxes.size()); ++b) {
            if (boxes[b].colours.size() < 2)
                continue;
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 31, hi = 0;
                for (const auto &c : boxes[b].colours) {
                    lo = std::min(lo, channel(c.first, ch));
                    hi = std::max(hi, channel(c.first, ch));
                }
                const long score =
                    static_cast<long>(hi - lo) * (hi - lo) * (1 + boxes[b].weight() / 64);
                if (score > bestScore) {
                    bestScore = score;
                    best = b;
                    bestCh = ch;
                }
            }
        }
        // best stays -1 once every box holds a single colour, so the palette can end up with fewer
        // than size entries.
        if (best < 0)
            break;
        Box &box = boxes[best];
        // Ties on the channel are broken by the key, which fixes the order and keeps the palette
        // the same from run to run.
        std::sort(box.colours.begin(), box.colours.end(), [bestCh](const auto &a, const auto &b) {
            const int ca = channel(a.first, bestCh), cb = channel(b.first, bestCh);
            return ca != cb ? ca < cb : a.first < b.first;
        });
        // Cuts at the first place where the running count reaches half the weight, never after the
        // last colour, so both halves are non-empty. Counts 5,1,1,1 (half 4) reach 5 at i = 0, so
        // the split is {5} and {1,1,1}.
        const long half = box.weight() / 2;
        long run = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
            run += box.colours[i].second;
            cut = i + 1;
            if (run >= half)
                break;
        }
        Box other;
        other.colours.assign(box.colours.begin() + cut, box.colours.end());
        // box is shrunk before push_back, because push_back may reallocate boxes and leave the
        // reference dangling.
        box.colours.resize(cut);
        boxes.push_back(std::move(other));
    }
    // Each entry is the count-weighted mean of the bucket centres (channel × 8 + 4), rounded; a
    // box holding only red level 31 gives red 31 × 8 + 4 = 252.
    QVector<QRgb> palette;
    for (const Box &b : boxes) {
        double r = 0, g = 0, bl = 0, w = 0;
        for (const auto &c : b.colours) {
            r += (channel(c.first, 0) * 8 + 4) * double(c.second);
            g += (channel(c.first, 1) * 8 + 4) * double(c.second);
            bl += (channel(c.first, 2) * 8 + 4) * double(c.second);
            w += c.second;
        }
        palette.push_back(qRgb(int(r / w + 0.5), int(g / w + 0.5), int(bl / w + 0.5)));
    }
    return palette;
}

struct Encoded {
    QByteArray bytes;
    // Taken just before the frame's extension is written; encodeCropped expects the marker's first
    // byte one position earlier.
    QList<qsizetype> frameStart; // offset of each frame's Graphic Control Extension
};

// giflib's output callback: appends each chunk to the QByteArray given to EGifOpen and reports the
// whole length as written.
int writeToArray(GifFileType *gif, const GifByteType *data, int len) {
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), len);
    return len;
}

struct IndexedFrame {
    QRect rect;
    // Palette indexes of the cropped area, row by row.
    std::vector<GifPixelType> pixels; // rect.width() x rect.height()
    int delayCs;
};

// Writes the header, a 256-entry global colour table (black past the end of palette), the looping
// extension, then for each frame a graphic control extension, an image descriptor with no local
// table, and its rows. Once a step fails, the remaining frames are skipped.
Encoded encode(QSize screen, const QVector<QRgb> &palette,
               const std::vector<IndexedFrame> &frames) {
    Encoded out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out.bytes, writeToArray, &error);
    if (!gif)
        throw std::runtime_error("cannot start GIF encoder");
    // Selects GIF89, which the extensions written below require.
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    bool ok = EGifPutScreenDesc(gif, screen.width(), screen.height(), 8, kBlack, map) == GIF_OK;
    GifFreeMapObject(map);

    // Loop forever: NETSCAPE2.0 with a loop count of 0.
    const unsigned char loop[3] = {1, 0, 0};
    // The && chain stops at the first step that fails.
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

    for (const IndexedFrame &f : frames) {
        if (!ok)
            break;
        out.frameStart.push_back(out.bytes.size());
        // Disposal 2 (restore to background): the area a frame covered goes back
        // to black, as each frame stands on its own.
        const unsigned char gce[4] = {2 << 2, GifByteType(f.delayCs & 0xff),
                                      GifByteType(f.delayCs >> 8), 0};
        // The four GCE bytes are the flags with disposal in bits 2–4, the delay low byte then high
        // byte, and a transparent index that the flags leave unused; a delay of 300 cs gives 0x2C,
        // 0x01.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce) == GIF_OK &&
             EGifPutImageDesc(gif, f.rect.x(), f.rect.y(), f.rect.width(), f.rect.height(), false,
                              nullptr) == GIF_OK;
        // One EGifPutLine per row of the row-major buffer; the const_cast is there because giflib
        // takes a non-const pointer.
        for (int y = 0; ok && y < f.rect.height(); ++y)
            ok = EGifPutLine(gif, const_cast<GifPixelType *>(f.pixels.data()) + y * f.rect.width(),
                             f.rect.width()) == GIF_OK;
    }
    // The file is closed even after a failed step, and either kind of failure throws.
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok)
        throw std::runtime_error("GIF encoder failed");
    return out;
}

} // namespace

// Restarting the search at i + 1 also finds overlapping matches; data with no match gives an empty
// list.
QList<qsizetype> frameMarkers(const QByteArray &data) {
    QList<qsizetype> found;
    for (qsizetype i = data.indexOf(QByteArrayView("\x00\x21\xF9", 3)); i >= 0;
         i = data.indexOf(QByteArrayView("\x00\x21\xF9", 3), i + 1))
        found.push_back(i);
    return found;
}

namespace {

// Every frame in palette indexes on the full screen, with the rectangle that
// holds its non-background pixels.
struct Quantised {
    QSize screen;
    QVector<QRgb> palette;
    std::vector<std::vector<GifPixelType>> pixels;
    // Frame 0 is always the whole screen; a later frame gets the bounds of its non-background
    // pixels, or 1×1 at the origin when it has none.
    QList<QRect> rects; // frame 1: the whole screen
};

// Throws on an empty list or on frames of differing sizes; the screen size comes from the first
// frame.
Quantised quantise(const QList<GifFrame> &frames) {
    if (frames.isEmpty())
        throw std::runtime_error("an animation needs at least one frame");
    Quantised q;
    q.screen = frames.first().image.size();
    QVector<QRgb> &palette = q.palette;
    // 254 median-cut colours at most, so the two blacks at indexes 0 and 1 keep the table within
    // 256.
    palette = buildPalette(frames, 256 - kFirstFree);
    palette.prepend(qRgb(0, 0, 0));
    palette.prepend(qRgb(0, 0, 0));
    // The colour table must not hold the marker bytes either; nudging one
    // channel by a step is invisible.
    for (int i = 0; i + 1 < palette.size(); ++i) {
        // Adjacent entries are laid out as their six table bytes; a match at byte k is broken by
        // setting byte k+1 to 0x22. With k = 2, byte 3 is the red of entry i+1. Only a byte that
        // held 0x21 is rewritten, so the two leading blacks stay (0, 0, 0).
        const unsigned char b[6] = {uchar(qRed(palette[i])),       uchar(qGreen(palette[i])),
                                    uchar(qBlue(palette[i])),      uchar(qRed(palette[i + 1])),
                                    uchar(qGreen(palette[i + 1])), uchar(qBlue(palette[i + 1]))};
        for (int k = 0; k + 2 < 6; ++k)
            if (b[k] == 0x00 && b[k + 1] == 0x21 && b[k + 2] == 0xF9) {
                QRgb &c = k + 1 < 3 ? palette[i] : palette[i + 1];
                const int ch = (k + 1) % 3;
                c = qRgb(ch == 0 ? 0x22 : qRed(c), ch == 1 ? 0x22 : qGreen(c),
                         ch == 2 ? 0x22 : qBlue(c));
            }
    }

    // Nearest palette entry for every 15-bit colour.
    std::vector<GifPixelType> lookup(32768);
    // Each bucket centre goes to the nearest entry by squared RGB distance. kBlack starts as the
    // candidate at its distance from (0,0,0), so very dark colours become background. A strict <
    // keeps the lower index on ties.
    for (int k = 0; k < 32768; ++k) {
        const int r = channel(k, 0) * 8 + 4, g = channel(k, 1) * 8 + 4, b = channel(k, 2) * 8 + 4;
        int best = kBlack;
        int bestDist = r * r + g * g + b * b;
        for (int i = kFirstFree; i < palette.size(); ++i) {
            const int dr = r - qRed(palette[i]), dg = g - qGreen(palette[i]),
                      db = b - qBlue(palette[i]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDist) {
                bestDist = d;
                best = i;
            }
        }
        lookup[k] = GifPixelType(best);
    }

    const QSize screen = q.screen;
    for (int n = 0; n < frames.size(); ++n) {
        const QImage img = frames[n].image.convertToFormat(QImage::Format_RGB32);
        if (img.size() != screen)
            throw std::runtime_error("frames of one animation must share their size");
        // size_t arithmetic keeps the pixel count from overflowing int.
        std::vector<GifPixelType> full(size_t(screen.width()) * screen.height());
        QRect used;
        for (int y = 0; y < screen.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < screen.width(); ++x) {
                // Alpha is masked off. A pixel that maps to kBlack also counts as background and
                // does not grow used.
                const GifPixelType v =
                    (line[x] & 0xffffff) ? lookup[key15(line[x])] : GifPixelType(kBlack);
                full[size_t(y) * screen.width() + x] = v;
                if (v != kBlack)
                    used |= QRect(x, y, 1, 1);
            }
        }
        // A blank later frame is still written as one background pixel at the origin, so its delay
        // is kept.
        QRect rect = (n == 0 || used.isEmpty()) ? QRect(QPoint(0, 0), screen) : used;
        if (n > 0 && used.isEmpty())
            rect = QRect(0, 0, 1, 1);
        q.pixels.push_back(std::move(full));
        q.rects.push_back(rect);
    }
    return q;
}

// rects must hold one rectangle per frame, inside the screen. Each delay is clamped to 0..65535,
// the range of the two delay bytes.
QByteArray encodeCropped(const QList<GifFrame> &frames, const Quantised &q,
                         const QList<QRect> &rects) {
    const QSize screen = q.screen;
    const QVector<QRgb> &palette = q.palette;
    std::vector<IndexedFrame> indexed;
    for (int n = 0; n < frames.size(); ++n) {
        const QRect rect = rects[n];
        IndexedFrame f{rect, {}, std::max(0, std::min(frames[n].delayCs, 0xffff))};
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                f.pixels.push_back(q.pixels[n][size_t(y) * screen.width() + x]);
        indexed.push_back(std::move(f));
    }

    // A stray 00 21 F9 inside compressed data would make a cutting reader split
    // a frame in two. Swap one background pixel to the twin black and encode
    // again until the markers sit only where the frames begin.
    for (int attempt = 0;; ++attempt) {
        // The loop ends only when the markers are exactly the bytes before each frame start: none
        // stray and none missing.
        Encoded e = encode(screen, palette, indexed);
        const QList<qsizetype> markers = frameMarkers(e.bytes);
        QList<qsizetype> expected;
        for (qsizetype s : e.frameStart)
            expected.push_back(s - 1);
        if (markers == expected)
            return e.bytes;
        // Checked after encoding, so at most 202 encodes happen before giving up.
        if (attempt > 200)
            throw std::runtime_error("cannot keep marker bytes out of the image data");
        // Only the first stray marker is handled per attempt. It belongs to the last frame
        // starting at or before it, and a marker before every frame start counts as frame 0's.
        for (qsizetype m : markers) {
            if (expected.contains(m))
                continue;
            int frame = 0;
            while (frame + 1 < e.frameStart.size() && e.frameStart[frame + 1] <= m)
                ++frame;
            std::vector<GifPixelType> &px = indexed[frame].pixels;
            // Walk from a position that moves with each attempt so successive
            // tries change different parts of the code stream.
            const size_t start = (size_t(attempt) * 7919u) % px.size();
            for (size_t k = 0; k < px.size(); ++k) {
                GifPixelType &v = px[(start + k) % px.size()];
                // Both indexes are (0, 0, 0) in the table, so the image looks the same while the
                // compressed codes change.
                if (v == kBlack || v == kBlackTwin) {
                    v = v == kBlack ? kBlackTwin : kBlack;
                    break;
                }
            }
            break;
        }
    }
}

} // namespace

// The frames' own rectangles are used unchanged.
QByteArray encodeGif(const QList<GifFrame> &frames) {
    const Quantised q = quantise(frames);
    return encodeCropped(frames, q, q.rects);
}

// base is quantised only to get its rectangles, which are then scaled: (3, 4, 10×5) at scale 2
// becomes (6, 8, 20×10). Palette and delays come from frames. base.first() exists because
// quantise(frames) has rejected an empty list and both lists have the same length.
QByteArray encodeGifScaled(const QList<GifFrame> &frames, const QList<GifFrame> &base, int scale) {
    if (frames.size() != base.size() || scale < 1)
        throw std::runtime_error("a scaled animation needs the frames of its base");
    const Quantised q = quantise(frames);
    if (q.screen != base.first().image.size() * scale)
        throw std::runtime_error("a scaled animation must be drawn at its scale");
    QList<QRect> rects;
    for (const QRect &r : quantise(base).rects)
        rects.push_back(QRect(r.topLeft() * scale, r.size() * scale));
    return encodeCropped(frames, q, rects);
}
