// The .cur/.ani reader on any bytes: a cursor it accepts keeps its frames within
// the cursor limits and its steps name existing frames.
#include "fuzzfile.h"
#include "platform/cursorfile.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzfile::application<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<CursorFile> cursor = CursorFile::read(bytes);
    if (!cursor)
        return 0;
    if (cursor->frames.isEmpty() || cursor->steps.isEmpty() ||
        cursor->frames.size() > CursorFile::MaxFrames)
        std::abort();
    for (const CursorFrame &frame : cursor->frames) {
        if (frame.image.isNull() || frame.image.width() > CursorFile::MaxSide ||
            frame.image.height() > CursorFile::MaxSide)
            std::abort();
        if (!QRect(QPoint(0, 0), frame.image.size()).contains(frame.hotSpot))
            std::abort();
    }
    for (const CursorStep &step : cursor->steps) {
        if (step.frame < 0 || step.frame >= cursor->frames.size() || step.durationMs() <= 0)
            std::abort();
    }
    return 0;
}
