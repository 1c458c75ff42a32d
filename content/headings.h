#pragma once
// Position headings of every spread, with the life-area key each position hands
// to the interpretation: a fixed key, or the key the deal drew for a position.
#include <string_view>

namespace content {

struct Heading {
    std::string_view text;
    int fixedHouse;    // 1..13 when the key is fixed, else 0
    int dealtHouse;    // k when the key is PositionHouse[k], else 0
};

// The heading of position 1..13 of spread 1..11, or nullptr when the spread has
// no such position.
const Heading *positionHeading(int spreadCode, int position);

} // namespace content
