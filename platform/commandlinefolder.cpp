/*
 * Turns a command-line folder name into a path Qt can use: a name that survives decoding and
 * re-encoding becomes an absolute path, otherwise the folder is held open and reached through
 * /proc/self/fd until the destructor closes it.
 */
#include "platform/commandlinefolder.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

CommandLineFolder::CommandLineFolder(const QByteArray &name) : m_name(name) {
    if (name.isEmpty())
        return;
    const QString decoded = QFile::decodeName(name);
    if (QFile::encodeName(decoded) != name) {
        // O_PATH: no read access is needed to hold the folder, and nothing blocks.
        m_fd = ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0) {
            m_path = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
            return;
        }
    }
    // Also reached when the open fails, so the decoded name is still tried.
    m_path = QFileInfo(decoded).absoluteFilePath();
}

CommandLineFolder::~CommandLineFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString CommandLineFolder::shownName() const {
    return QFile::decodeName(m_name);
}
