#include "content/tracks.h"

#include "content/datafiles.h"

namespace content {

namespace {
constexpr Track kTracks[] = {
    {"Andante", "Andante", datafiles::andante},
    {"Angelic_Embrace", "Angelic Embrace", datafiles::angelicEmbrace},
    {"An_Angels_Dream", "An Angel's Dream", datafiles::angelsDream},
    {"Love_Theme", "Love Theme part ii", datafiles::loveTheme},
    {"When_Angels_Cry", "When Angels Cry", datafiles::whenAngelsCry},
    {"Moon_Goddess", "Moon Goddess", datafiles::moonGoddess},
    {"Crystal_Eternity", "Crystal Eternity", datafiles::crystalEternity},
    {"Solo_nel_Vento", "Solo nel Vento", datafiles::soloNelVento},
};
} // namespace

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
