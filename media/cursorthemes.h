#pragma once
// The cursor themes. Each procedure loads its cursor file from the data
// folder and puts it in force over the program's own windows
// through the ProgramCursor it was given; a missing, truncated or malformed
// file leaves the cursor in force as it was. No message is shown. GUI thread
// only.
#include "platform/cursorfile.h"
#include "platform/datafolder.h"

#include <string_view>

class ProgramCursor;

class CursorThemes {
  public:
    CursorThemes(ProgramCursor &cursor, DataFolder data = DataFolder())
        : m_cursor(cursor), m_data(std::move(data)) {}

    // Puts in force the theme of an id of the theme table
    // (content/cursorthemes.h); other ids are ignored.
    void setTheme(std::string_view id);
    // The themes by their procedures' names: Lace, animated; Blue, animated,
    // also the main window's last load step; Normal, the plain arrow, also the
    // exit sequence's cursor step.
    void SetLaceCursor();
    void SetBlueCursor();
    void SetNormalCursor();

  private:
    ProgramCursor &m_cursor;
    DataFolder m_data;
};
