#include "media/cursorthemes.h"

#include "content/cursorthemes.h"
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

void CursorThemes::setTheme(std::string_view id) {
    const content::CursorTheme *theme = content::findCursorTheme(id);
    if (!theme)
        return;
    const std::string_view file = theme->file;
    // The cursor goes to the ProgramCursor, which shares it; a failed load
    // gives null, which leaves the cursor in force as it was.
    m_cursor.replaceArrow(loadCursorFromFile(m_data.filePath(QString::fromLatin1(file))));
}

void CursorThemes::SetLaceCursor() {
    setTheme(content::kLaceTheme);
}

void CursorThemes::SetBlueCursor() {
    setTheme(content::kBlueTheme);
}

void CursorThemes::SetNormalCursor() {
    setTheme(content::kNormalTheme);
}
