#pragma once
// Whether the windowing system Qt is about to start on can be reached. Qt ends
// the process with abort() when no platform plug-in starts; checked before the
// application object exists, the user gets one line and a plain exit instead.
// Reads the environment (QT_QPA_PLATFORM, XDG_SESSION_TYPE, DISPLAY,
// WAYLAND_DISPLAY, WAYLAND_SOCKET, XDG_RUNTIME_DIR); opens and closes one
// connection per candidate; GUI thread, before QApplication.
#include <QByteArray>
#include <QString>

namespace displaycheck {

// platform: Qt's -platform option, display: Qt's -display option, each empty
// when not given. Empty when some platform Qt would try can be reached (or is
// one that needs no display server, such as offscreen); else why none can.
QString problem(const QByteArray &platform, const QByteArray &display);

} // namespace displaycheck
