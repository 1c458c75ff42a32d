#include "content/tracks.h"

namespace content {

std::span<const Track> tracks() {
    return kTracks;
}

} // namespace content
