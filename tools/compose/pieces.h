// The pieces that ship with the program: one per row of the program's track
// table (content/tracks.h), in its order, each made by its recipe.
#pragma once

#include "arranger.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compose {

struct Track {
    std::string title;
    std::string file; // name in the data folder, letter case as the player asks for it
    PieceRecipe piece;
};

// Throws when a track of the table has no recipe.
std::vector<Track> allTracks();

// The module bytes of a song in the given format.
std::vector<std::uint8_t> writeSong(const Song &song, Format format);

} // namespace compose
