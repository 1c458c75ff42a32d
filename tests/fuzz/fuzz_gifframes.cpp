// The loader's frame decoder against Qt's reader on any bytes: the file is cut
// as the loader cuts it and every frame built as the loader builds it; wherever
// the decoder gives a picture, the reader must give the same one, word for word.
// Neither may decode a frame onto more pixels than the cut counted for it, so
// the pixels decoded stay within the animation's budget.
#include "fuzzfile.h"
#include "media/gifcutter.h"
#include "media/gifdecoder.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool sameImage(const QImage &a, const QImage &b) {
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    const size_t row = size_t(a.width()) * sizeof(QRgb);
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), row) != 0)
            return false;
    return true;
}

qint64 pixels(QSize size) {
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzfile::application<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const GifCut cut = cutGifFrames(bytes);
    qint64 decoded = 0;
    for (int n = 0; n < cut.frames.size(); ++n) {
        const QByteArray gif = placedGifFrame(bytes, cut, n);
        const qint64 counted = pixels(cut.frames[n].canvas);
        const std::optional<QImage> ours = decodeGifImage(gif);
        const QImage theirs = readGifImage(gif);
        if (pixels(theirs.size()) > counted || (ours && pixels(ours->size()) > counted))
            std::abort();
        decoded += pixels((ours ? *ours : theirs).size());
        if (ours && !sameImage(*ours, theirs))
            std::abort();
    }
    if (decoded > GifLimits::MaxTotalPixels)
        std::abort();
    return 0;
}
