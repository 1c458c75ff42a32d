#pragma once
// The most pixels any one picture of the program may decode to, and the same
// bound handed to Qt's image readers, whose allocation limit is one setting for
// the whole process. Any thread.
#include <QtGlobal>

namespace imagelimit {

// 32-bit pixels: 64 MiB. No animation frame, card or cursor comes near it.
constexpr qint64 kMaxPixels = 16 * 1024 * 1024;

// Sets Qt's reader allocation limit to kMaxPixels, once per process; every
// reader of outside pictures calls it before reading.
void limitQtReaders();

} // namespace imagelimit
