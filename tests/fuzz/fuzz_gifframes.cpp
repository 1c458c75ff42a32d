// The loader's frame decoder against Qt's reader on any bytes: the file is cut
// as the loader cuts it and every frame built as the loader builds it; wherever
// the decoder gives a picture, the reader must give the same one, word for word.
#include "fuzzfile.h"
#include "media/gifcutter.h"
#include "media/gifdecoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzfile::application<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const GifCut cut = cutGifFrames(bytes);
    for (int n = 0; n < cut.frames.size(); ++n) {
        QByteArray gif = placedGifFrame(bytes, cut, n);
        const std::optional<QImage> ours = decodeGifImage(gif);
        if (!ours)
            continue;
        QBuffer device(&gif);
        device.open(QIODevice::ReadOnly);
        QImageReader reader(&device, "gif");
        if (!sameImage(*ours, reader.read()))
            std::abort();
    }
    return 0;
}
