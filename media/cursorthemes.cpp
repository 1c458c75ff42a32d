#include "media/cursorthemes.h"

#include "content/datafiles.h"
#include "media/programcursor.h"
#include "platform/datafile.h"

namespace {

// Real cursor files are a few kilobytes; anything far larger is not one.
constexpr qint64 MaxCursorFileSize = 16 * 1024 * 1024;

std::shared_ptr<const CursorFile> loadCursorFromFile(const QString &path) {
    const std::optional<QByteArray> bytes = datafile::readRegular(path, MaxCursorFileSize);
    if (!bytes)
        return nullptr;
    std::optional<CursorFile> cursor = CursorFile::read(*bytes);
    if (!cursor)
        return nullptr;
    return std::make_shared<const CursorFile>(std::move(*cursor));
}

} // namespace

void CursorThemes::applyTheme(const char *fileName) {
    ThemeCursor = loadCursorFromFile(m_data.filePath(QString::fromLatin1(fileName)));
    m_cursor.replaceArrow(ThemeCursor);
}

void CursorThemes::SetLaceCursor() {
    applyTheme(datafiles::laceCursor.data());
}

void CursorThemes::SetBlueCursor() {
    applyTheme(datafiles::blueCursor.data());
}

void CursorThemes::SetNormalCursor() {
    applyTheme(datafiles::normalCursor.data());
}
