#include "media/ctest.h"

#include "media/programcursor.h"
#include "content/datafiles.h"

#include <QFile>

namespace CTest {

namespace {

// Real cursor files are a few kilobytes; anything far larger is not one.
constexpr qint64 MaxCursorFileSize = 16 * 1024 * 1024;

std::shared_ptr<const CursorFile> loadCursorFromFile(const char *fileName)
{
    QFile file(QString::fromLatin1(fileName));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxCursorFileSize)
        return nullptr;
    const QByteArray bytes = file.readAll();
    file.close();
    std::optional<CursorFile> cursor = CursorFile::read(bytes);
    if (!cursor)
        return nullptr;
    return std::make_shared<const CursorFile>(std::move(*cursor));
}

void applyTheme(const char *fileName)
{
    ThemeCursor = loadCursorFromFile(fileName);
    ProgramCursor::instance()->replaceArrow(ThemeCursor);
}

} // namespace

void SetLaceCursor() { applyTheme(datafiles::laceCursor.data()); }

void SetBlueCursor() { applyTheme(datafiles::blueCursor.data()); }

void SetNormalCursor() { applyTheme(datafiles::normalCursor.data()); }

} // namespace CTest
