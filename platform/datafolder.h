#pragma once
// Chooses the folder the program reads its data files from. Plain file-system
// checks, no widgets; main() changes into the chosen folder, so the rest of the
// program keeps opening its files by bare name.
#include <QString>
#include <QStringList>

namespace datafolder {

// True when folder holds at least one of the named files.
bool holdsAny(const QString &folder, const QStringList &names);

// The working folder when it holds any of the data files; else the first
// fallback that does; else the working folder, where each missing file then
// fails as it would in any folder.
QString choose(const QString &workingFolder, const QStringList &fallbacks,
               const QStringList &names);

} // namespace datafolder
