#pragma once
// Opens the program's data files (pictures, animations, cursors, modules) by
// name, and only when the name is a regular file: a FIFO or device that carries
// a data file's name is refused at once instead of blocking the GUI thread on
// its open or read. GUI thread or any other; no state.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace datafile {

// True when `name` leads to a regular file, through any links; only a stat,
// so a FIFO or device is never opened.
bool isRegular(const QString &name);

// Opens `name` read-only into `file` (closed first) when it names a regular file.
// False, with `file` closed, when it is missing, not a regular file or unreadable.
bool openRegular(const QString &name, QFile &file);

// The whole content of the regular file `name`; nothing when it cannot be opened
// as above, holds more than `maxBytes` bytes or cannot be read in full.
std::optional<QByteArray> readRegular(const QString &name, qint64 maxBytes);

} // namespace datafile
