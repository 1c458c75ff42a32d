#include "platform/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace datafile {

bool isRegular(const QString &name) {
    struct stat st {};
    return !name.isEmpty() && ::stat(QFile::encodeName(name).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

bool openRegular(const QString &name, QFile &file) {
    file.close();
    if (name.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(name);
    // stat first, so a device is not even opened; O_NONBLOCK keeps the open of
    // a FIFO swapped in between from waiting for a writer; fstat decides.
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> readRegular(const QString &name, qint64 maxBytes) {
    QFile file;
    if (!openRegular(name, file))
        return std::nullopt;
    const qint64 size = file.size();
    if (size < 0 || size > maxBytes)
        return std::nullopt;
    // Read one byte more than the size said, so a file that grew meanwhile is
    // still held to the limit.
    QByteArray bytes = file.read(qMin(size, maxBytes) + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes || bytes.size() != size)
        return std::nullopt;
    return bytes;
}

} // namespace datafile
