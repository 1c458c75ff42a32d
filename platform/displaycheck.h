#pragma once
// Whether the windowing system Qt is about to start on can be reached. Qt ends
// the process with abort() when no platform plug-in starts; checked before the
// application object exists, the user gets one line and a plain exit instead.
// Reads the environment (QT_QPA_PLATFORM, XDG_SESSION_TYPE, DISPLAY,
// WAYLAND_DISPLAY, WAYLAND_SOCKET, XDG_RUNTIME_DIR); opens and closes one
// connection per candidate and reads the installed platform plug-ins'
// metadata; GUI thread, before QApplication.
#include <QByteArray>
#include <QString>

namespace displaycheck {

// platform: Qt's -platform option, display: Qt's -display option, pluginPath:
// Qt's -platformpluginpath option, each empty when not given. Empty when some
// platform Qt would try is installed and can be reached (or is one that needs
// no display server, such as offscreen); else why none can. A platform whose
// plug-in is not installed, or an X server that takes the connection and does
// not answer within 2 s, counts as one that cannot start.
QString problem(const QByteArray &platform, const QByteArray &display,
                const QByteArray &pluginPath = {});

} // namespace displaycheck
