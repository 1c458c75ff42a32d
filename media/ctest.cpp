/*
 * Each theme procedure reads its cursor file by bare name, parses it as a CursorFile, stores the
 * result in ThemeCursor and hands that same pointer to ProgramCursor, so both share one parsed
 * cursor.
 */
#include "media/ctest.h"

#include "media/programcursor.h"
#include "platform/datafile.h"


namespace CTest {

namespace {

// Real cursor files are a few kilobytes; anything far larger is not one.
constexpr qint64 MaxCursorFileSize = 16 * 1024 * 1024;

std::shared_ptr<const CursorFile> loadCursorFromFile(const char *fileName)
{
    const std::optional<QByteArray> bytes =
        datafile::readRegular(QString::fromLatin1(fileName), MaxCursorFileSize);
    // A missing file or one over the 16 MiB cap gives null here.
    if (!bytes)
        return nullptr;
    std::optional<CursorFile> cursor = CursorFile::read(*bytes);
    // Bytes that CursorFile cannot read also give null.
    if (!cursor)
        return nullptr;
    return std::make_shared<const CursorFile>(std::move(*cursor));
}

void applyTheme(const char *fileName)
{
    // ThemeCursor is overwritten first, so it is null after any failed load.
    ThemeCursor = loadCursorFromFile(fileName);
    ProgramCursor::instance()->replaceArrow(ThemeCursor);
}

} // namespace

void SetLaceCursor() { applyTheme("Lace.ani"); }

void SetBlueCursor() { applyTheme("Blue.ani"); }

void SetNormalCursor() { applyTheme("NORMAL01.cur"); }

} // namespace CTest
