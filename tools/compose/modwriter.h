// ProTracker MOD writer: 4 channels, 31 samples, "M.K." signature, 64-row patterns,
// 8-bit samples. Notes must lie within the three ProTracker octaves once the sample's
// tuning is applied; notes outside are moved by whole octaves.
#pragma once

#include "song.h"

#include <cstdint>
#include <vector>

namespace compose {

std::vector<std::uint8_t> writeMod(const Song &song);

} // namespace compose
