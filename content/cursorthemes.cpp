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

} // namespace content
