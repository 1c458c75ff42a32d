#include "platform/displaycheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace displaycheck {
namespace {

// The platforms Qt tries, in its order: the -platform option, else
// QT_QPA_PLATFORM, else the session's own kind before Qt's default (xcb).
// Each entry may carry arguments after a colon ("xcb:nolibinput").
QList<QByteArray> candidates(const QByteArray &platform) {
    QList<QByteArray> names;
    for (const QByteArray &entry :
         (platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platform).split(';'))
        if (!entry.trimmed().isEmpty())
            names << entry.trimmed().split(':').first();
    if (names.isEmpty()) {
        if (qgetenv("XDG_SESSION_TYPE") == "wayland")
            names << "wayland";
        names << "xcb";
    }
    return names;
}

// An X server that takes the connection and never answers (a stopped one)
// would hold xcb_connect for ever: the attempt runs on a thread of its own and
// is given up after this long. The thread is left behind; the program then
// ends at once.
constexpr auto kXAnswerTime = std::chrono::seconds(2);

QString xProblem(QByteArray display) {
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    struct Attempt {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        int error = 0;
    };
    const auto attempt = std::make_shared<Attempt>();
    std::thread([attempt, display] {
        xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
        const int error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        const std::lock_guard lock(attempt->mutex);
        attempt->done = true;
        attempt->error = error;
        attempt->ended.notify_one();
    }).detach();
    std::unique_lock lock(attempt->mutex);
    if (!attempt->ended.wait_for(lock, kXAnswerTime, [&] { return attempt->done; }))
        return QStringLiteral("the X server at %1 does not answer (it took the connection but "
                              "sent nothing for %2 s)")
            .arg(QFile::decodeName(display))
            .arg(std::chrono::seconds(kXAnswerTime).count());
    if (attempt->error == 0)
        return {};
    return QStringLiteral("no X server answers at %1").arg(QFile::decodeName(display));
}

// Whether a platform plug-in of this name is installed where Qt looks for
// one: read from each plug-in's metadata, without loading it.
bool pluginInstalled(const QByteArray &name, const QByteArray &pluginPath) {
    QStringList folders;
    for (const QByteArray &folder : qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH").split(':'))
        folders << QFile::decodeName(folder);
    folders << QFile::decodeName(pluginPath);
    for (const QByteArray &folder : qgetenv("QT_PLUGIN_PATH").split(':'))
        if (!folder.isEmpty())
            folders << QFile::decodeName(folder) + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    folders << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                   QStringLiteral("/platforms");
    const QString key = QString::fromLatin1(name).toLower();
    for (const QString &folder : folders) {
        if (folder.isEmpty() || folder.endsWith(QStringLiteral("/")))
            continue;
        const QDir dir(folder);
        for (const QString &file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QJsonArray keys = QPluginLoader(dir.filePath(file))
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue &k : keys)
                if (k.toString().toLower() == key)
                    return true;
        }
    }
    return false;
}

QString waylandProblem() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {}; // a connection handed over by the parent
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("XDG_RUNTIME_DIR is not set, so no Wayland compositor is found");
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool reached = false;
    if (size_t(path.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // Not blocking: a compositor that has stopped taking connections
        // counts as one that does not answer.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        reached =
            fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (reached)
        return {};
    return QStringLiteral("no Wayland compositor answers at %1").arg(QFile::decodeName(path));
}

} // namespace

QString problem(const QByteArray &platform, const QByteArray &display,
                const QByteArray &pluginPath) {
    QStringList problems;
    for (const QByteArray &name : candidates(platform)) {
        QString why;
        if (!pluginInstalled(name, pluginPath))
            why = QStringLiteral("no Qt platform plug-in named '%1' is installed")
                      .arg(QString::fromLocal8Bit(name));
        else if (name == "xcb")
            why = xProblem(display);
        else if (name.startsWith("wayland"))
            why = waylandProblem();
        if (why.isEmpty())
            return {};
        problems << why;
    }
    return problems.join(QStringLiteral("; "));
}

} // namespace displaycheck
