#pragma once
// The cursor themes, one row each, in the order of the Cursor menu. The menu,
// the program's themes and the artwork tool (which keeps each theme's drawing
// under its menu name) all derive from this table, so a theme is one row here,
// its file's line in the data-file manifest and its drawing.
#include <span>
#include <string_view>

namespace content {

struct CursorTheme {
    std::string_view menuName; // object name of its item in "Cursor"
    std::string_view caption;  // that item's caption
    std::string_view file;     // the cursor file in the data folder
};

std::span<const CursorTheme> cursorThemes();

// Rows of the themes the program puts in force by itself.
inline constexpr int kLaceTheme = 0;
inline constexpr int kBlueTheme = 1;   // the main window's last load step
inline constexpr int kNormalTheme = 2; // the plain arrow, the exit sequence's step

} // namespace content
