#pragma once
// The cursor themes. Each procedure loads its cursor file by bare name from
// the working folder and puts it in force over the program's own windows
// (ProgramCursor); a missing, truncated or malformed file leaves the cursor in
// force as it was. No message is shown. GUI thread only.
#include "platform/cursorfile.h"

#include <memory>

namespace CTest {

// "Lace.ani", animated.
void SetLaceCursor();
// "Blue.ani", animated; also the main window's last load step.
void SetBlueCursor();
// "NORMAL01.cur", the plain arrow; also the exit sequence's cursor step.
void SetNormalCursor();

// The cursor last loaded from a file, shared with ProgramCursor once in force;
// null when that load failed.
inline std::shared_ptr<const CursorFile> ThemeCursor;

} // namespace CTest
