#pragma once
// The cursor themes, one row each, in the order of the Cursor menu. The menu,
// the program's themes and the artwork tool (which keeps each theme's drawing
// under its id) all derive from this table, so a theme is one row here,
// its file's line in the data-file manifest and its drawing.
#include <span>
#include <string_view>

namespace content {

struct CursorTheme {
    std::string_view id;      // stable id; the object name of its item in "Cursor"
    std::string_view caption; // that item's caption
    std::string_view file;    // the cursor file in the data folder
};

std::span<const CursorTheme> cursorThemes();

// The theme of an id, or null.
const CursorTheme *findCursorTheme(std::string_view id);
// The themes the program puts in force by itself.
inline constexpr std::string_view kLaceTheme = "Lace_Cursor";
inline constexpr std::string_view kBlueTheme = "Blue_Cursor"; // the main window's last load step
inline constexpr std::string_view kNormalTheme = "Normal_Cursor"; // the exit sequence's step

} // namespace content
