#include "platform/datafolder.h"

#include <QDir>
#include <QFileInfo>

namespace datafolder {

bool holdsAny(const QString &folder, const QStringList &names) {
    const QDir dir(folder);
    for (const QString &name : names)
        if (QFileInfo(dir.filePath(name)).isFile())
            return true;
    return false;
}

QString choose(const QString &workingFolder, const QStringList &fallbacks,
               const QStringList &names) {
    if (holdsAny(workingFolder, names))
        return workingFolder;
    for (const QString &folder : fallbacks)
        if (!folder.isEmpty() && holdsAny(folder, names))
            return folder;
    return workingFolder;
}

} // namespace datafolder
