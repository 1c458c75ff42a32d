#pragma once
// The main window's menu bar as data: one row per entry, in display order.
// level 0 is a top-level entry; deeper levels are submenus and items under the
// nearest row above with a lower level. card is the card index a Cards-menu
// item opens (0 for every other entry).
#include <span>
#include <string_view>

namespace content {

struct MenuRow {
    int level;
    std::string_view name;
    std::string_view caption;
    int card = 0;
};

std::span<const MenuRow> mainMenu();

} // namespace content
