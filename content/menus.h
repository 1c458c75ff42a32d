#pragma once
// The main window's menu bar as data: one row per entry, in display order.
// level 0 is a top-level entry; deeper levels are submenus and items under the
// nearest row above with a lower level. Each item names the command it runs.
// A top-level caption marks its access key with '&' (Alt and that letter opens
// it); the entries inside a menu get theirs from their captions.
#include <span>
#include <string_view>

namespace content {

enum class MenuCommand {
    Submenu, // opens the rows below it
    Exit,
    Quit,
    InfoWindows,    // stands for one entry per information window of this top-level menu
    CursorThemes,   // stands for one entry per cursor theme, from the theme table
    MajorArcana,    // the 22-card deck
    FullDeck,       // the 78-card deck
    Reversals,      // whether the deal may turn cards (a check item)
    LookUpCard,     // arg: the card index
    ReadingSummary, // the summary of the reading on the table
    Spreads,        // stands for one entry per spread, from the spread table
    Tracks,         // stands for one entry per track, from the track table
    MusicOn,
    MusicOff,
    PrintReading,
    SaveReading, // the reading document, as a PDF file the user names
    CopyReading, // the reading as text on the clipboard
};

struct MenuRow {
    int level;
    std::string_view name;
    std::string_view caption;
    MenuCommand command;
    int arg = 0;
    std::string_view keys = {}; // its shortcut ("Ctrl+P"), if it has one
};

std::span<const MenuRow> mainMenu();

} // namespace content
