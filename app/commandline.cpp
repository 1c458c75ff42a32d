#include "app/commandline.h"

#include "platform/imagelimit.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's standard options that take the next argument as their value. Qt reads
// each with one dash or two.
constexpr std::string_view kQtValueOptions[] = {"platform",        "platformpluginpath",
                                                "platformtheme",   "plugin",
                                                "qwindowgeometry", "geometry",
                                                "qwindowicon",     "icon",
                                                "qwindowtitle",    "title",
                                                "display",         "name",
                                                "visual",          "session",
                                                "style",           "stylesheet"};
// Qt's standard options without a value.
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb",
                                         "testability"};
// Qt's options written with their value joined by '=' (-style=fusion).
constexpr std::string_view kQtJoinedOptions[] = {"style", "stylesheet", "qmljsdebugger"};

bool contains(const auto &table, const QByteArray &name) {
    for (std::string_view entry : table)
        if (name == QByteArrayView(entry.data(), qsizetype(entry.size())))
            return true;
    return false;
}

QString shown(const QByteArray &argument) {
    return QFile::decodeName(argument);
}

// Qt's options that name a file Qt reads at start, and the most it may hold.
constexpr qint64 kMaxStyleSheetBytes = 1024 * 1024;
constexpr qint64 kMaxIconBytes = 4 * 1024 * 1024;
// The largest window -qwindowgeometry may ask for, in device-independent
// pixels: a 4K screen (at 200 % its backing store is 133 MB).
constexpr int kMaxWindowWidth = 3840;
constexpr int kMaxWindowHeight = 2160;

// Why the file a Qt option names cannot be used, or empty: it must be a
// regular file (through links) of at most maxBytes, checked by stat alone so
// that a FIFO or device is never opened; an icon must also be a picture whose
// decoder stays within the decode budget.
QString fileProblem(const QByteArray &option, const QByteArray &path, qint64 maxBytes,
                    bool picture) {
    const QString start =
        QStringLiteral("option '%1' names '%2', ").arg(shown(option), shown(path));
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return start + QStringLiteral("which cannot be read (%1)")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(st.st_mode))
        return start + QStringLiteral("which is not a regular file");
    if (st.st_size > maxBytes)
        return start + QStringLiteral("which is larger than %1 MB").arg(maxBytes / (1024 * 1024));
    if (picture) {
        QFile file(QFile::decodeName(path));
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return start + QStringLiteral("which cannot be read");
        if (imagelimit::decoderCost(file).bytes > imagelimit::kMaxDecoderBytes)
            return start + QStringLiteral("a picture too large to decode");
    }
    return {};
}

// Why a window geometry ([=]WIDTHxHEIGHT[+X+Y]) asks for too large a window, or empty.
QString geometryProblem(const QByteArray &option, const QByteArray &value) {
    const QRegularExpression size(QStringLiteral("^=?(\\d+)[xX](\\d+)"));
    const auto match = size.match(QString::fromLatin1(value));
    if (!match.hasMatch())
        return {};
    const qint64 width = match.captured(1).left(12).toLongLong();
    const qint64 height = match.captured(2).left(12).toLongLong();
    if (width <= kMaxWindowWidth && height <= kMaxWindowHeight)
        return {};
    return QStringLiteral("option '%1' asks for a window of %2 x %3 pixels; at most %4 x %5")
        .arg(shown(option), match.captured(1), match.captured(2))
        .arg(kMaxWindowWidth)
        .arg(kMaxWindowHeight);
}

// Why the value of Qt's option `name` cannot be used, or empty.
QString qtValueProblem(const QByteArray &option, const QByteArray &name, const QByteArray &value) {
    if (name == "stylesheet")
        return fileProblem(option, value, kMaxStyleSheetBytes, false);
    if (name == "qwindowicon" || name == "icon")
        return fileProblem(option, value, kMaxIconBytes, true);
    if (name == "qwindowgeometry" || name == "geometry")
        return geometryProblem(option, value);
    return {};
}

} // namespace

CommandLine CommandLine::parse(const QList<QByteArray> &arguments) {
    CommandLine line;
    auto fail = [&line](const QString &error) {
        line.action = Action::Error;
        line.error = error;
        return line;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            line.action = Action::Help;
            return line;
        }
        if (argument == "-v" || argument == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (!argument.startsWith('-') || argument == "-")
            return fail(QStringLiteral("unexpected argument '%1'").arg(shown(argument)));

        // The program's own: --data FOLDER or --data=FOLDER, likewise --deck.
        QByteArray option = argument;
        QByteArray value;
        const qsizetype joined = argument.startsWith("--") ? argument.indexOf('=') : -1;
        if (joined > 0) {
            option = argument.left(joined);
            value = argument.mid(joined + 1);
        }
        QByteArray CommandLine::*folder = nullptr;
        if (option == "--data")
            folder = &CommandLine::dataFolder;
        else if (option == "--deck")
            folder = &CommandLine::deckFolder;
        if (folder) {
            if (joined < 0) {
                if (i + 1 >= arguments.size())
                    return fail(QStringLiteral("option '%1' needs a folder").arg(shown(option)));
                value = arguments[++i];
            }
            if (value.isEmpty())
                return fail(QStringLiteral("option '%1' was given an empty folder name")
                                .arg(shown(option)));
            line.*folder = value;
            continue;
        }

        // Qt's own, left in place for the application object.
        const QByteArray name = argument.mid(argument.startsWith("--") ? 2 : 1);
        const qsizetype equals = name.indexOf('=');
        if (equals > 0 && contains(kQtJoinedOptions, name.left(equals))) {
            const QByteArray qtOption = argument.left(argument.indexOf('='));
            if (const QString why =
                    qtValueProblem(qtOption, name.left(equals), name.mid(equals + 1));
                !why.isEmpty())
                return fail(why);
            continue;
        }
        if (contains(kQtFlags, name))
            continue;
        if (contains(kQtValueOptions, name)) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("option '%1' needs a value").arg(shown(argument)));
            const QByteArray &value = arguments[++i];
            if (const QString why = qtValueProblem(argument, name, value); !why.isEmpty())
                return fail(why);
            if (name == "platform")
                line.platform = value;
            else if (name == "display")
                line.display = value;
            else if (name == "platformpluginpath")
                line.platformPluginPath = value;
            continue;
        }
        return fail(QStringLiteral("unknown option '%1'").arg(shown(argument)));
    }
    return line;
}
