#pragma once
// Shared by the fuzz targets whose reader opens a file by name: each input is
// written to one file in a private temporary folder, which is the working
// folder while the target runs.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace fuzzfile {

// Makes the private folder the working folder once; aborts if it cannot.
inline void enterTempDir() {
    static QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        std::abort();
}

inline void write(const char *name, const uint8_t *data, size_t size) {
    QFile f(QString::fromLatin1(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
}

// Qt needs an application object for its image plug-ins and widgets; the
// offscreen platform keeps the fuzzer away from any display.
template <typename App> App &application() {
    static int argc = 1;
    static char name[] = "velwyn-fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static App app(argc, argv);
    return app;
}

} // namespace fuzzfile
