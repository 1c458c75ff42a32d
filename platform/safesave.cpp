#include "platform/safesave.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray folderOf(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// A path for messages: a /proc/self/fd/N folder is shown by the name it has.
QString shown(const QByteArray &path) {
    static constexpr char kFd[] = "/proc/self/fd/";
    if (path.startsWith(kFd)) {
        const qsizetype end = path.indexOf('/', qsizetype(sizeof kFd - 1));
        const QByteArray link = end < 0 ? path : path.left(end);
        char target[PATH_MAX];
        const ssize_t n = ::readlink(link.constData(), target, sizeof target);
        if (n > 0 && target[0] == '/')
            return QFile::decodeName(QByteArray(target, n) +
                                     (end < 0 ? QByteArray() : path.mid(end)));
    }
    return QFile::decodeName(path);
}

// What a name leads to when it is not a regular file, for "it is ...".
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a file");
}

// The most links followed from the chosen name, as the system's own limit.
constexpr int kMaxLinks = 40;

} // namespace

SafeSave::SafeSave(const QString &path)
    : m_target(QFile::encodeName(path)), m_shown(shown(m_target)) {}

SafeSave::~SafeSave() {
    discard();
}

void SafeSave::fail(Step step, const QString &reason) {
    m_step = step;
    m_reason = reason;
    discard();
}

void SafeSave::discard() {
    if (m_file)
        m_file->close();
    m_file.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(m_temp.constData());
    m_temp.clear();
}

// Follows links from the chosen name to their end, by lstat alone: nothing is
// opened, so no named pipe or device can block or act here.
bool SafeSave::resolve() {
    if (m_target.isEmpty() || m_target.endsWith('/')) {
        fail(Step::NotAFile, QStringLiteral("it names no file"));
        return false;
    }
    QByteArray at = m_target;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(at.constData(), &st) != 0) {
            const int error = errno;
            if (error == ENOENT && links > 0) {
                fail(Step::NotAFile,
                     QStringLiteral("it is a link to %1, which does not exist").arg(shown(at)));
                return false;
            }
            if (error != ENOENT) {
                fail(Step::CannotCreate, systemReason(error));
                return false;
            }
            m_exists = false;
            break;
        }
        if (S_ISLNK(st.st_mode)) {
            if (links == kMaxLinks) {
                fail(Step::NotAFile, systemReason(ELOOP));
                return false;
            }
            char target[PATH_MAX];
            const ssize_t n = ::readlink(at.constData(), target, sizeof target);
            if (n <= 0 || n == ssize_t(sizeof target)) {
                fail(Step::NotAFile, systemReason(n < 0 ? errno : ENAMETOOLONG));
                return false;
            }
            const QByteArray next(target, n);
            at = next.startsWith('/') ? next : folderOf(at) + '/' + next;
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            const QString what = kindOf(st.st_mode) + QStringLiteral(", not a regular file");
            fail(Step::NotAFile,
                 links == 0
                     ? QStringLiteral("it is %1").arg(what)
                     : QStringLiteral("it is a link to %1, which is %2").arg(shown(at), what));
            return false;
        }
        // A file its owner made read-only is not replaced behind their back.
        // (A read-only disk is reported when no new file can be made on it.)
        if (::access(at.constData(), W_OK) != 0 && errno != EROFS) {
            fail(Step::CannotReplace, systemReason(errno));
            return false;
        }
        m_exists = true;
        m_mode = st.st_mode & 07777;
        m_uid = st.st_uid;
        m_gid = st.st_gid;
        break;
    }
    m_target = at;
    return true;
}

QIODevice *SafeSave::open() {
    if (m_file)
        return m_file.get();
    if (m_step != Step::None || !resolve())
        return nullptr;

    // A new name beside the target: hidden, and short enough for any target's name.
    const QByteArray folder = folderOf(m_target);
    const QByteArray stem = '.' + nameOf(m_target).left(200) + '.';
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && m_fd < 0 && error == EEXIST; ++attempt) {
        const QByteArray temp = folder + '/' + stem +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
                                ".part";
        // The new file's permissions: the old file's, or what the umask leaves.
        m_fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      m_exists ? 0600 : 0666);
        if (m_fd >= 0)
            m_temp = temp;
        else
            error = errno;
    }
    if (m_fd < 0) {
        fail(Step::CannotCreate, systemReason(error));
        return nullptr;
    }
    if (m_exists) {
        // Best effort: only the owner or root can hand the file on.
        [[maybe_unused]] const int owned = ::fchown(m_fd, m_uid, m_gid);
        [[maybe_unused]] const int mode = ::fchmod(m_fd, m_mode);
    }
    m_file = std::make_unique<QFile>();
    if (!m_file->open(m_fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        fail(Step::CannotWrite, m_file->errorString());
        return nullptr;
    }
    return m_file.get();
}

bool SafeSave::commit() {
    if (!m_file)
        return false;
    if (m_file->error() != QFileDevice::NoError || !m_file->flush()) {
        fail(Step::CannotWrite, m_file->errorString());
        return false;
    }
    m_file->close();
    m_file.reset();
    if (::fsync(m_fd) != 0) {
        fail(Step::CannotWrite, systemReason(errno));
        return false;
    }
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0) {
        fail(Step::CannotWrite, systemReason(errno));
        return false;
    }
    // The target may have changed while the file was written: replace only a
    // regular file, or take a name that is still free.
    struct stat st {};
    if (::lstat(m_target.constData(), &st) != 0) {
        if (errno != ENOENT) {
            fail(Step::CannotReplace, systemReason(errno));
            return false;
        }
    } else if (!S_ISREG(st.st_mode)) {
        fail(Step::NotAFile,
             QStringLiteral("it is %1, not a regular file").arg(kindOf(st.st_mode)));
        return false;
    }
    if (::rename(m_temp.constData(), m_target.constData()) != 0) {
        fail(Step::CannotReplace, systemReason(errno));
        return false;
    }
    m_temp.clear();
    // The new name on the disk too, so a crash now keeps the new file.
    const int dir = ::open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

QString SafeSave::errorMessage() const {
    switch (m_step) {
    case Step::None:
        return {};
    case Step::NotAFile:
        return QStringLiteral("%1 cannot be saved over: %2. Choose another name.")
            .arg(m_shown, m_reason);
    case Step::CannotCreate:
        return QStringLiteral("%1 cannot be saved: no new file can be made in its folder (%2). "
                              "Choose a folder you can write to.")
            .arg(m_shown, m_reason);
    case Step::CannotWrite:
        return QStringLiteral("%1 could not be written (%2) and was left as it was. Check that "
                              "the disk has room, or choose another place.")
            .arg(m_shown, m_reason);
    case Step::CannotReplace:
        return QStringLiteral("%1 could not be replaced by the new file (%2) and was left as it "
                              "was. Choose another name or place.")
            .arg(m_shown, m_reason);
    }
    return {};
}

namespace {

bool isFolder(const QByteArray &path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QByteArray homeBytes() {
    QByteArray home = qgetenv("HOME");
    while (home.size() > 1 && home.endsWith('/'))
        home.chop(1);
    if (isFolder(home))
        return home;
    struct passwd entry {};
    struct passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found &&
        isFolder(found->pw_dir))
        return found->pw_dir;
    return {};
}

// At most the first 64 KiB of a regular file; empty for anything else.
QByteArray smallFile(const QByteArray &path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        data.resize(64 * 1024);
        const ssize_t n = ::read(fd, data.data(), size_t(data.size()));
        data.resize(n > 0 ? n : 0);
    }
    ::close(fd);
    return data;
}

// The Documents folder named in the XDG user-dirs file, as the shell would
// read its line XDG_DOCUMENTS_DIR="$HOME/...": empty when not named, the home
// itself when the line turns Documents off.
QByteArray xdgDocuments(const QByteArray &home) {
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (!config.startsWith('/'))
        config = home + "/.config";
    for (QByteArray line : smallFile(config + "/user-dirs.dirs").split('\n')) {
        line = line.trimmed();
        if (!line.startsWith("XDG_DOCUMENTS_DIR=\"") || !line.endsWith('"') || line.size() < 20)
            continue;
        const QByteArray quoted = line.mid(19, line.size() - 20);
        QByteArray value;
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size())
                ++i;
            value += quoted[i];
        }
        if (value.startsWith("$HOME"))
            value = home + value.mid(5);
        while (value.size() > 1 && value.endsWith('/'))
            value.chop(1);
        return value.startsWith('/') ? value : QByteArray();
    }
    return {};
}

} // namespace

SaveFolder::SaveFolder() {
    const QByteArray home = homeBytes();
    QByteArray folder;
    if (!home.isEmpty()) {
        const QByteArray named = xdgDocuments(home);
        folder = isFolder(named) ? named : home + "/Documents";
        if (named == home)
            folder = home;
        if (!isFolder(folder))
            folder = home;
    }
    if (folder.isEmpty()) {
        m_problem = QStringLiteral("Neither a Documents folder nor a home folder was found; "
                                   "choose the folder to save in.");
        return;
    }
    const QString decoded = QFile::decodeName(folder);
    if (QFile::encodeName(decoded) == folder) {
        m_folder = decoded;
        return;
    }
    // Qt names files by Unicode text: a name that is no valid text is reached
    // through a descriptor held open.
    m_fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_fd >= 0)
        m_folder = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    else
        m_problem = QStringLiteral("The folder %1 cannot be opened (%2); choose the folder to "
                                   "save in.")
                        .arg(decoded, systemReason(errno));
}

SaveFolder::~SaveFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SaveFolder::proposedPath(const QString &fileName) const {
    return m_folder.isEmpty() ? fileName : m_folder + '/' + fileName;
}
