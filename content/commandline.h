#pragma once
// What the program prints for --help and --version.
#include <string>
#include <string_view>

namespace content {

// The --help text: usage, options, Qt's options, and where to report problems.
inline constexpr std::string_view kHelp =
    "Usage: velwyn [OPTION]...\n"
    "Corvan Tarot - The Ostrane Arcane - Velwyn Edition.\n"
    "Lays out tarot spreads and reads each card.\n"
    "\n"
    "  --data FOLDER   read the data files (card pictures, animations, cursors,\n"
    "                  music) from FOLDER\n"
    "  --deck FOLDER   show your own card pictures from FOLDER: files named Card1\n"
    "                  .. Card78 in any picture format (BMP, PNG, JPEG, ...); a\n"
    "                  card without a picture there keeps the built-in one\n"
    "  -h, --help      show this help and exit\n"
    "  -v, --version   show the version, copyright and license and exit\n"
    "\n"
    "Qt's standard options are accepted too, among them -platform NAME,\n"
    "-display DISPLAY and -qwindowtitle TITLE.\n"
    "\n"
    "Report problems to the bug tracker of the distribution that provided\n"
    "this program.\n";

// The --version text: name and version, copyright, licence.
std::string versionText();

} // namespace content
