#include "platform/imagelimit.h"

#include <QIODevice>
#include <QImageReader>

#include <algorithm>
#include <mutex>

namespace imagelimit {

void limitQtReaders() {
    // Once: the limit is a plain process-wide value that readers on other
    // threads read; call_once orders this write before their reads.
    static std::once_flag once;
    std::call_once(once,
                   [] { QImageReader::setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024))); });
}

namespace {

// Walks a JPEG's segments up to its first scan: the frame header gives the
// size and the components' sampling, the first scan header whether every
// component comes in it. A progressive frame, or a first scan that leaves out
// a component, makes the decoder keep every coefficient of the image.
DecoderCost jpegCost(QIODevice &device) {
    constexpr qint64 kMaxHeader = 1024 * 1024;
    DecoderCost cost;
    int components = 0;
    bool progressive = false;
    // Sampling factors; a frame header cut short leaves the rest at 1.
    int h[4] = {1, 1, 1, 1}, v[4] = {1, 1, 1, 1};
    qint64 at = 2;
    while (at < kMaxHeader && device.seek(at)) {
        const QByteArray head = device.read(4);
        if (head.size() < 4 || uchar(head[0]) != 0xFF)
            break;
        const int marker = uchar(head[1]);
        if (marker == 0xFF) { // fill byte
            at += 1;
            continue;
        }
        const int length = (uchar(head[2]) << 8) | uchar(head[3]);
        if (length < 2)
            break;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const QByteArray sof = device.read(length - 2);
            if (sof.size() < 6)
                break;
            cost.height = (uchar(sof[1]) << 8) | uchar(sof[2]);
            cost.width = (uchar(sof[3]) << 8) | uchar(sof[4]);
            components = std::min(int(uchar(sof[5])), 4);
            if (sof.size() < 6 + 3 * components)
                break;
            for (int c = 0; c < components; ++c) {
                h[c] = std::max(1, uchar(sof[7 + 3 * c]) >> 4);
                v[c] = std::max(1, uchar(sof[7 + 3 * c]) & 15);
            }
            // SOF2, 6, 10, 14: progressive.
            progressive = (marker & 3) == 2;
        } else if (marker == 0xDA) { // the first scan
            const QByteArray sos = device.read(1);
            if (!progressive && components > 0 && sos.size() == 1 && uchar(sos[0]) >= components)
                return cost; // every component in one scan: decoded row by row
            break;
        }
        at += 2 + length;
    }
    // A header that ends or runs long before its first scan counts as the
    // costly kind too.
    if (components > 0) {
        const int hMax = std::max(1, *std::max_element(h, h + components));
        const int vMax = std::max(1, *std::max_element(v, v + components));
        for (int c = 0; c < components; ++c) {
            const qint64 across = (qint64(cost.width) * h[c] + 8 * hMax - 1) / (8 * hMax);
            const qint64 down = (qint64(cost.height) * v[c] + 8 * vMax - 1) / (8 * vMax);
            cost.bytes += across * down * 128;
        }
    }
    return cost;
}

} // namespace

DecoderCost decoderCost(QIODevice &device) {
    const qint64 was = device.pos();
    DecoderCost cost;
    if (device.seek(0) && device.read(2) == QByteArray("\xFF\xD8", 2))
        cost = jpegCost(device);
    device.seek(was);
    return cost;
}

} // namespace imagelimit
