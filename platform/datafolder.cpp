#include "platform/datafolder.h"

#include <QDir>
#include <QFileInfo>

DataFolder::DataFolder(QString folder) : m_folder(std::move(folder)) {}

bool DataFolder::holdsAny(const QString &folder, const QStringList &names) {
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    for (const QString &name : names)
        if (QFileInfo(dir.filePath(name)).isFile())
            return true;
    return false;
}

DataFolder DataFolder::choose(const QString &given, const QString &installed, const QString &build,
                              const QStringList &names) {
    if (!given.isEmpty())
        return DataFolder(given);
    // A working folder that happens to hold a file of the same name as a data
    // file (a deck of the user's own, a module) must not take over the run.
    for (const QString &folder : {installed, build})
        if (holdsAny(folder, names))
            return DataFolder(folder);
    return DataFolder();
}

QString DataFolder::filePath(const QString &name) const {
    return m_folder.isEmpty() ? name : QDir(m_folder).filePath(name);
}
