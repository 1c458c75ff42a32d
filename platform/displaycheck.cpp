#include "platform/displaycheck.h"

#include <QFile>
#include <QStringList>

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

QString xProblem(QByteArray display) {
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0)
        return {};
    return QStringLiteral("no X server answers at %1").arg(QFile::decodeName(display));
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
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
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

QString problem(const QByteArray &platform, const QByteArray &display) {
    QStringList problems;
    for (const QByteArray &name : candidates(platform)) {
        QString why;
        if (name == "xcb")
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
