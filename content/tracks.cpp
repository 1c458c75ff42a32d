/*
 * Exposes the track table and finds a track by its id with a linear scan.
 */
#include "content/tracks.h"

namespace content {

std::span<const Track> tracks() {
    return kTracks;
}

const Track *findTrack(std::string_view id) {
    for (const Track &t : kTracks)
        if (t.id == id)
            return &t;
    return nullptr;
}

} // namespace content
