// The GIF cutter on any bytes: every piece lies inside the input, every frame
// is the head plus its piece, the canvas counted for each frame is the one its
// placed bytes are decoded onto, and the canvases stay within the pixel budget.
#include "media/gifcutter.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const GifCut cut = cutGifFrames(bytes);
    if (cut.frames.size() > GifLimits::MaxFrames || cut.headSize > qsizetype(size))
        std::abort();
    qint64 pixels = 0;
    for (int n = 0; n < cut.frames.size(); ++n) {
        const GifPiece &piece = cut.frames[n];
        if (piece.offset < cut.headSize || piece.offset + piece.size > qsizetype(size))
            std::abort();
        QByteArray gif = gifFrame(bytes, cut, n);
        if (gif.size() != cut.headSize + piece.size)
            std::abort();
        const QByteArray placed = placedGifFrame(bytes, cut, n);
        if (placed.size() != gif.size())
            std::abort();
        const std::optional<GifImage> image = firstGifImage(placed);
        if ((image ? image->canvas : QSize()) != piece.canvas)
            std::abort();
        if (piece.canvas.isValid())
            pixels += qint64(piece.canvas.width()) * piece.canvas.height();
    }
    if (pixels > GifLimits::MaxTotalPixels)
        std::abort();
    return 0;
}
