#pragma once
// The eleven spreads: code, menu entry, hidden option button, and the place of
// each position's tile in the main window's table units.
#include <span>
#include <string_view>

namespace content {

struct TablePlace {
    int x;
    int y;
};

struct Spread {
    int code;                  // SpreadCode 1..11
    std::string_view menuName; // entry of "Card Spreads"
    std::string_view caption;
    int option;                // hidden option button Option3..Option13
    int positions;             // 1..13
    TablePlace places[13];     // places[n-1] for position n; unused past `positions`
};

// In order of the codes 1..11.
std::span<const Spread> spreads();
// The spread of a code, or nullptr.
const Spread *spreadByCode(int code);
// The spread of an option button 3..13, or nullptr.
const Spread *spreadByOption(int option);

} // namespace content
