// FastTracker 2 XM writer (version 0x0104, linear frequency table, packed patterns,
// one sample per instrument with its volume envelope, delta-coded 8- or 16-bit samples).
#pragma once

#include "song.h"

#include <cstdint>
#include <vector>

namespace compose {

std::vector<std::uint8_t> writeXm(const Song &song);

// Ticks per second at a tracker tempo; envelopes advance once per tick.
inline double ticksPerSecond(int tempo) {
    return tempo * 0.4;
}

} // namespace compose
