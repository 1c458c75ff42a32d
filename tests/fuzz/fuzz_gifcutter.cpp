// The GIF cutter on any bytes: every piece lies inside the input, every frame
// is the head plus its piece, and the limits hold.
#include "media/gifcutter.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const GifCut cut = cutGifFrames(bytes);
    if (cut.frames.size() > GifLimits::MaxFrames || cut.headSize > qsizetype(size))
        std::abort();
    for (int n = 0; n < cut.frames.size(); ++n) {
        const GifPiece &piece = cut.frames[n];
        if (piece.offset < cut.headSize || piece.offset + piece.size > qsizetype(size))
            std::abort();
        QByteArray gif = gifFrame(bytes, cut, n);
        if (gif.size() != cut.headSize + piece.size)
            std::abort();
        placeOnOwnRectangle(gif, cut.headSize);
        if (gif.size() != cut.headSize + piece.size)
            std::abort();
    }
    return 0;
}
