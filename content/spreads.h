#pragma once
// The spreads, one record each: everything that differs from one spread to the
// next lives here, and menus, counts and the print job derive from the table.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace content {

// The spread the program starts with: the Celtic Cross.
inline constexpr int kStartSpreadCode = 2;

// The most positions a spread can have: the main window has 13 tiles.
inline constexpr int kMaxPositions = 13;

struct TablePlace {
    int x;
    int y;
};

// The heading of one position and the life-area key it hands to the
// interpretation: a fixed key, or the key the deal drew for a position.
struct Heading {
    std::string_view text;
    int fixedHouse; // 1..13 when the key is fixed, else 0
    int dealtHouse; // k when the key is PositionHouse[k], else 0
};

struct Spread {
    int code;                                     // SpreadCode
    std::string_view menuName;                    // object name of its entry in "Card Spreads"
    std::string_view caption;                     // caption of that entry
    int menuPlace;                                // 1-based place of its entry in "Card Spreads"
    std::span<const Heading> headings;            // one per position, in order
    std::string_view printedTitle;                // title line of its printout
    std::array<TablePlace, kMaxPositions> places; // places[n-1] for position n

    // Its number of positions: never more than the main window has tiles.
    int positions() const { return std::min(int(headings.size()), kMaxPositions); }
    // The heading of position 1..positions(), or nullptr.
    const Heading *heading(int position) const;
};

// The program's spreads, in order of their codes.
std::span<const Spread> spreads();
// The spread of a code in a table, or nullptr.
const Spread *findSpread(std::span<const Spread> table, int code);

} // namespace content
