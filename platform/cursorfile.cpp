#include "platform/cursorfile.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Every read below is preceded by a check that [at, at + n) lies inside data.
quint16 u16(QByteArrayView data, qsizetype at) {
    return qFromLittleEndian<quint16>(data.data() + at);
}

quint32 u32(QByteArrayView data, qsizetype at) {
    return qFromLittleEndian<quint32>(data.data() + at);
}

std::nullopt_t fail(QString *error, const char *why) {
    if (error)
        *error = QString::fromLatin1(why);
    return std::nullopt;
}

constexpr qsizetype DirHeaderSize = 6;
constexpr qsizetype DirEntrySize = 16;
// The sizes kept of each frame: the system's standard cursor size, and what it
// becomes on screens scaled to 150 and 200 %.
constexpr int KeptSizes[] = {CursorFile::StandardSize, 48, 64};

int entryDimension(quint8 stored) {
    return stored == 0 ? 256 : stored;
}

// The size an entry's image will decode to, read from its own header (a PNG's
// IHDR or the bitmap header, whose height counts the AND mask too), as the
// directory's size bytes need not agree with it. Nothing for an unknown header.
std::optional<QSize> storedImageSize(QByteArrayView image) {
    static constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
    if (image.startsWith(QByteArrayView(PngSignature, 8))) {
        if (image.size() < 24 || image.sliced(12, 4) != QByteArrayView("IHDR", 4))
            return std::nullopt;
        const quint32 w = qFromBigEndian<quint32>(image.data() + 16);
        const quint32 h = qFromBigEndian<quint32>(image.data() + 20);
        if (w > quint32(INT_MAX) || h > quint32(INT_MAX))
            return std::nullopt;
        return QSize(int(w), int(h));
    }
    if (image.size() < 12)
        return std::nullopt;
    const quint32 headerSize = u32(image, 0);
    if (headerSize == 12) // BITMAPCOREHEADER: 16-bit width and height
        return QSize(u16(image, 4), u16(image, 6) / 2);
    if (headerSize < 40 || image.size() < 40)
        return std::nullopt;
    const qint64 w = qint32(u32(image, 4));
    const qint64 h = qint32(u32(image, 8));
    if (w <= INT_MIN / 2 || h <= INT_MIN / 2)
        return std::nullopt;
    return QSize(int(std::abs(w)), int(std::abs(h) / 2));
}

// Qt's ICO reader only reads icons, and for a cursor the planes and bit-count
// fields of the directory entry hold the hot spot. So hand it a one-image icon
// with those fields cleared; it then takes the depth from the bitmap header.
QImage decodeEntry(QByteArrayView entry, QByteArrayView image) {
    QByteArray ico(DirHeaderSize + DirEntrySize, '\0');
    char *p = ico.data();
    qToLittleEndian<quint16>(0, p);
    qToLittleEndian<quint16>(1, p + 2);
    qToLittleEndian<quint16>(1, p + 4);
    p += DirHeaderSize;
    p[0] = entry[0]; // width
    p[1] = entry[1]; // height
    p[2] = entry[2]; // colour count
    qToLittleEndian<quint32>(quint32(image.size()), p + 8);
    qToLittleEndian<quint32>(quint32(DirHeaderSize + DirEntrySize), p + 12);
    ico.append(image.data(), image.size());
    QImage decoded;
    if (!decoded.loadFromData(ico, "ICO"))
        return {};
    return decoded.convertToFormat(QImage::Format_ARGB32);
}

// Decodes directory entry `index` of a .cur/.ico whose header and directory
// have been checked, with its hot spot (an icon's is its centre).
std::optional<CursorImage> decodeCursorEntry(QByteArrayView data, qsizetype index, quint16 type,
                                             qint64 maxPixels, bool *overBudget, QString *error) {
    const qsizetype at = DirHeaderSize + index * DirEntrySize;
    const QByteArrayView entry = data.sliced(at, DirEntrySize);
    const qsizetype imageSize = u32(data, at + 8);
    const qsizetype imageOffset = u32(data, at + 12);
    if (imageOffset > data.size() || imageSize > data.size() - imageOffset)
        return fail(error, "image data past the end");

    const QByteArrayView image = data.sliced(imageOffset, imageSize);
    const std::optional<QSize> stored = storedImageSize(image);
    if (!stored)
        return fail(error, "unknown image header");
    if (stored->width() > CursorFile::MaxSide || stored->height() > CursorFile::MaxSide)
        return fail(error, "image larger than a cursor");
    if (qint64(stored->width()) * stored->height() > maxPixels) {
        *overBudget = true;
        return fail(error, "frames too large together");
    }

    CursorImage out;
    out.image = decodeEntry(entry, image);
    if (out.image.width() > CursorFile::MaxSide || out.image.height() > CursorFile::MaxSide)
        return fail(error, "image larger than a cursor");
    if (out.image.isNull())
        return fail(error, "undecodable image");
    const QSize size = out.image.size();
    if (type == 2) {
        out.hotSpot = QPoint(std::min<int>(u16(data, at + 4), size.width() - 1),
                             std::min<int>(u16(data, at + 6), size.height() - 1));
    } else {
        out.hotSpot = QPoint(size.width() / 2, size.height() / 2);
    }
    return out;
}

constexpr char RiffId[] = "RIFF";

// Calls visit(id, bodyOffset, bodySize) for each RIFF chunk in [pos, end).
// Bodies are padded to even length; the pad of the very last chunk may be
// missing. False when a chunk runs past end.
template <typename Visit>
bool forEachChunk(QByteArrayView data, qsizetype pos, qsizetype end, Visit &&visit) {
    while (pos < end) {
        if (end - pos < 8)
            return false;
        const qsizetype size = u32(data, pos + 4);
        const qsizetype body = pos + 8;
        if (size > end - body)
            return false;
        visit(data.sliced(pos, 4), body, size);
        pos = body + size + (size & 1);
    }
    return true;
}

} // namespace

CursorImage CursorFrame::nearest(int pixels) const {
    CursorImage best{image, hotSpot};
    int bestDistance = INT_MAX;
    for (const CursorImage &size : sizes) {
        const int distance = std::abs(size.image.width() - pixels);
        if (distance <= bestDistance) { // smallest first: a tie goes to the larger
            best = size;
            bestDistance = distance;
        }
    }
    return best;
}

int CursorStep::durationMs() const {
    const qint64 ms = (qint64(std::max<quint32>(jiffies, 1)) * 1000 + 30) / 60;
    return int(std::min<qint64>(ms, INT_MAX));
}

std::optional<CursorFile> CursorFile::read(QByteArrayView data, QString *error) {
    if (data.startsWith(QByteArrayView(RiffId, 4)))
        return readAni(data, error);
    return readCur(data, error);
}

// Reads a .cur/.ico; the sizes besides the standard one are decoded only
// while their pixels fit in *extraPixels, which they are taken from; one that
// does not fit (counted from its header, before it is decoded) is passed over
// and sets *overBudget. The standard size is decoded within MaxTotalPixels.
static std::optional<CursorFile> readCurWithin(QByteArrayView data, qint64 *extraPixels,
                                               bool *overBudget, QString *error) {
    if (data.size() < DirHeaderSize)
        return fail(error, "truncated header");
    const quint16 type = u16(data, 2);
    if (u16(data, 0) != 0 || (type != 1 && type != 2))
        return fail(error, "not an icon or cursor file");
    const qsizetype count = u16(data, 4);
    if (count == 0)
        return fail(error, "no images");
    if (data.size() < DirHeaderSize + count * DirEntrySize)
        return fail(error, "truncated directory");

    // For each size kept, the entry nearest it, the first of two as near, as the
    // system loader takes the one nearest the standard size.
    QList<qsizetype> nearest;
    for (int wanted : KeptSizes) {
        qsizetype best = 0;
        int bestDistance = INT_MAX;
        for (qsizetype i = 0; i < count; ++i) {
            const qsizetype at = DirHeaderSize + i * DirEntrySize;
            const int size =
                std::max(entryDimension(quint8(data[at])), entryDimension(quint8(data[at + 1])));
            const int distance = std::abs(size - wanted);
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        nearest.append(best);
    }

    // The entry for the standard size must decode; the others are kept when
    // they do, else passed over.
    CursorFrame frame;
    bool standardOver = false;
    for (qsizetype k = 0; k < nearest.size(); ++k) {
        if (nearest.indexOf(nearest[k]) < k)
            continue;
        QString why;
        std::optional<CursorImage> image = decodeCursorEntry(
            data, nearest[k], type, k == 0 ? CursorFile::MaxTotalPixels : *extraPixels,
            k == 0 ? &standardOver : overBudget, &why);
        if (k == 0 && !image)
            return fail(error, why.toLatin1().constData());
        if (!image)
            continue;
        if (k == 0) {
            frame.image = image->image;
            frame.hotSpot = image->hotSpot;
        } else {
            *extraPixels -= qint64(image->image.width()) * image->image.height();
        }
        frame.sizes.append(*image);
    }
    std::sort(frame.sizes.begin(), frame.sizes.end(),
              [](const CursorImage &a, const CursorImage &b) {
                  return a.image.width() < b.image.width();
              });

    CursorFile cursor;
    cursor.frames.append(frame);
    cursor.steps.append(CursorStep{0, 0});
    return cursor;
}

std::optional<CursorFile> CursorFile::readCur(QByteArrayView data, QString *error) {
    qint64 extraPixels = MaxTotalPixels;
    bool overBudget = false;
    return readCurWithin(data, &extraPixels, &overBudget, error);
}

std::optional<CursorFile> CursorFile::readAni(QByteArrayView data, QString *error) {
    if (data.size() < 12 || !data.startsWith(QByteArrayView(RiffId, 4)) ||
        data.sliced(8, 4) != QByteArrayView("ACON", 4))
        return fail(error, "not an animated cursor");
    const qsizetype riffSize = u32(data, 4);
    if (riffSize < 4 || riffSize > data.size() - 8)
        return fail(error, "truncated file");
    const qsizetype end = 8 + riffSize;

    std::optional<QByteArrayView> header, rates, sequence;
    QList<QByteArrayView> icons;
    bool haveFrameList = false;

    bool framesOk = true;
    const bool chunksOk =
        forEachChunk(data, 12, end, [&](QByteArrayView id, qsizetype at, qsizetype size) {
            const QByteArrayView body = data.sliced(at, size);
            if (id == QByteArrayView("anih", 4) && !header) {
                header = body;
            } else if (id == QByteArrayView("rate", 4) && !rates) {
                rates = body;
            } else if (id == QByteArrayView("seq ", 4) && !sequence) {
                sequence = body;
            } else if (id == QByteArrayView("LIST", 4) && size >= 4 &&
                       body.first(4) == QByteArrayView("fram", 4) && !haveFrameList) {
                haveFrameList = true;
                framesOk =
                    forEachChunk(data, at + 4, at + size,
                                 [&](QByteArrayView sub, qsizetype subAt, qsizetype subSize) {
                                     if (sub == QByteArrayView("icon", 4))
                                         icons.append(data.sliced(subAt, subSize));
                                 });
            }
        });
    if (!chunksOk || !framesOk)
        return fail(error, "chunk runs past the end");
    if (!header || header->size() < 36)
        return fail(error, "missing or short header");

    const qsizetype frameCount = u32(*header, 4);
    const qsizetype stepCountField = u32(*header, 8);
    const quint32 displayRate = u32(*header, 28);
    if (frameCount == 0)
        return fail(error, "no frames");
    if (frameCount > icons.size())
        return fail(error, "fewer frames than the header says");
    if (frameCount > MaxFrames)
        return fail(error, "too many frames");

    // Without a sequence the frames are shown once each, in order.
    const qsizetype stepCount =
        sequence ? (stepCountField ? stepCountField : frameCount) : frameCount;
    if (sequence && sequence->size() / 4 < stepCount)
        return fail(error, "short sequence");
    if (rates && rates->size() / 4 < stepCount)
        return fail(error, "short rate table");

    // The frames' standard images together stay within MaxTotalPixels; the
    // further sizes are counted as they are read, each before it is decoded,
    // so that they never cost more than the bound either. A file that fits
    // in the standard size never fails for them: beyond the bound, every
    // frame keeps only that one.
    CursorFile cursor;
    qint64 pixels = 0, otherPixels = 0;
    bool keepOthers = true;
    for (qsizetype i = 0; i < frameCount; ++i) {
        qint64 room = keepOthers ? MaxTotalPixels - otherPixels : 0;
        const qint64 roomBefore = room;
        bool overBudget = false;
        std::optional<CursorFile> frame = readCurWithin(icons[i], &room, &overBudget, error);
        if (!frame)
            return std::nullopt;
        CursorFrame &read = frame->frames.first();
        const QSize size = read.image.size();
        pixels += qint64(size.width()) * size.height();
        if (pixels > MaxTotalPixels)
            return fail(error, "frames too large together");
        otherPixels += roomBefore - room;
        // A size passed over, or the standard images grown into the others'
        // share: from here on every frame keeps the standard size alone.
        if (keepOthers && (overBudget || pixels + otherPixels > MaxTotalPixels)) {
            keepOthers = false;
            for (CursorFrame &kept : cursor.frames)
                kept.sizes = {CursorImage{kept.image, kept.hotSpot}};
        }
        if (!keepOthers)
            read.sizes = {CursorImage{read.image, read.hotSpot}};
        cursor.frames.append(read);
    }
    for (qsizetype i = 0; i < stepCount; ++i) {
        CursorStep step;
        step.frame = int(sequence ? u32(*sequence, 4 * i) : i);
        if (step.frame < 0 || step.frame >= frameCount)
            return fail(error, "sequence names a missing frame");
        step.jiffies = rates ? u32(*rates, 4 * i) : displayRate;
        cursor.steps.append(step);
    }
    return cursor;
}
