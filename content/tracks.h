#pragma once
// The music tracks, one row each, in the order of the music menu. The menu,
// the player, the composer (which keeps each track's recipe under its id) and
// the texts that list the music (the credits) all derive from this table, so a
// track is one row here, its file's line in the data-file manifest and its
// recipe.
#include "content/datafiles.h"

#include <span>
#include <string_view>

namespace content {

struct Track {
    std::string_view id;      // stable id; the object name of its item in "Music Selections"
    std::string_view caption; // that item's caption
    std::string_view file;    // the module in the data folder
    std::string_view creditsName = {}; // its name in the credits, where not the caption
};

inline constexpr Track kTracks[] = {
    {"Andante", "Andante", datafiles::andante},
    {"Angelic_Embrace", "Angelic Embrace", datafiles::angelicEmbrace},
    {"An_Angels_Dream", "An Angel's Dream", datafiles::angelsDream},
    {"Love_Theme", "Love Theme part ii", datafiles::loveTheme, "Love Theme pt. ii"},
    {"When_Angels_Cry", "When Angels Cry", datafiles::whenAngelsCry},
    {"Moon_Goddess", "Moon Goddess", datafiles::moonGoddess},
    {"Crystal_Eternity", "Crystal Eternity", datafiles::crystalEternity},
    {"Solo_nel_Vento", "Solo nel Vento", datafiles::soloNelVento},
};

std::span<const Track> tracks();
// The track of an id, or null.
const Track *findTrack(std::string_view id);

// "Crystal Eternity", the track the title screen starts.
inline constexpr std::string_view kFirstTrack = "Crystal_Eternity";

} // namespace content
