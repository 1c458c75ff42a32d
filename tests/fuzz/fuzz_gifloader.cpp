// The GIF loader as a window runs it: the input is "Title1.gif" in the working
// folder, loaded into an image array; message boxes are captured, not shown.
// The frames it keeps hold no more pixels than the cut counted for each, and
// no more than the budget together.
#include "fuzzfile.h"
#include "media/gifcutter.h"
#include "media/imagearray.h"
#include "media/modanigif.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QSet>
#include <QWidget>

#include <cstdlib>

namespace {
// The loader's messages are not what is fuzzed: dropped.
struct NoMessages final : messagebox::Sink {
    void show(QWidget *, const messagebox::Message &) override {}
};

qint64 pixels(QSize size) {
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzfile::application<QApplication>();
    fuzzfile::enterTempDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzfile::write("Title1.gif", data, size);
    QWidget window;
    auto *box = new QWidget(&window);
    box->setGeometry(8, 8, 193, 145);
    ImageArray array(box, 120, 120, 2565, 1980);
    NoMessages messages;
    modAniGif::LoadGifFrames("Title1.gif", array, messages);

    const GifCut cut =
        cutGifFrames(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    // A clone whose frame failed still shares element 0's picture: counted once.
    QSet<qint64> seen;
    qint64 kept = 0;
    for (int i = 0; i < array.count(); ++i) {
        const QPixmap picture = array.picture(i);
        if (picture.isNull() || seen.contains(picture.cacheKey()))
            continue;
        seen.insert(picture.cacheKey());
        const qint64 frame = pixels(picture.size());
        const qint64 counted = i < cut.frames.size() ? pixels(cut.frames[i].canvas) : 0;
        if (frame > counted)
            std::abort();
        kept += frame;
    }
    if (kept > GifLimits::MaxTotalPixels)
        std::abort();
    return 0;
}
