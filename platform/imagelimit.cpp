#include "platform/imagelimit.h"

#include <QImageReader>

#include <mutex>

namespace imagelimit {

void limitQtReaders() {
    // Once: the limit is a plain process-wide value that readers on other
    // threads read; call_once orders this write before their reads.
    static std::once_flag once;
    std::call_once(once,
                   [] { QImageReader::setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024))); });
}

} // namespace imagelimit
