#pragma once
// The music tracks, one row each, in the order of the music menu. The menu,
// the player, the texts that list the music and the composer (which keeps
// each track's recipe under its id) all derive from this table, so a track is
// one row here, its file's line in the data-file manifest and its recipe.
#include <span>
#include <string_view>

namespace content {

struct Track {
    std::string_view id;      // stable id; the object name of its item in "Music Selections"
    std::string_view caption; // that item's caption
    std::string_view file;    // the module in the data folder
};

std::span<const Track> tracks();
// The track of an id, or null.
const Track *findTrack(std::string_view id);

// "Crystal Eternity", the track the title screen starts.
inline constexpr std::string_view kFirstTrack = "Crystal_Eternity";

} // namespace content
