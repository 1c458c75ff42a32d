/*
 * Keeps the three cursor themes in menu order in a compile-time table, hands it out whole as a
 * span, and finds one by its id.
 */
#include "content/cursorthemes.h"

#include "content/datafiles.h"

namespace content {

namespace {
constexpr CursorTheme kThemes[] = {
    {"Lace_Cursor", "Lace Cursor", datafiles::laceCursor},
    {"Blue_Cursor", "Blue Cursor", datafiles::blueCursor},
    {"Normal_Cursor", "Normal Cursor", datafiles::normalCursor},
};
} // namespace

std::span<const CursorTheme> cursorThemes() {
    return kThemes;
}

// Linear search that returns the first row whose id matches exactly, letter case included; null
// when no row does.
const CursorTheme *findCursorTheme(std::string_view id) {
    for (const CursorTheme &t : kThemes)
        if (t.id == id)
            return &t;
    return nullptr;
}

} // namespace content
