// Impulse Tracker IT writer (format 2.14, instrument mode, linear slides, uncompressed
// signed 8- or 16-bit samples, one sample per instrument with its volume envelope).
#pragma once

#include "song.h"

#include <cstdint>
#include <vector>

namespace compose {

std::vector<std::uint8_t> writeIt(const Song &song);

} // namespace compose
