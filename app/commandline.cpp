#include "app/commandline.h"

#include <QFile>

#include <string_view>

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
        if (equals > 0 && contains(kQtJoinedOptions, name.left(equals)))
            continue;
        if (contains(kQtFlags, name))
            continue;
        if (contains(kQtValueOptions, name)) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("option '%1' needs a value").arg(shown(argument)));
            const QByteArray &value = arguments[++i];
            if (name == "platform")
                line.platform = value;
            else if (name == "display")
                line.display = value;
            continue;
        }
        return fail(QStringLiteral("unknown option '%1'").arg(shown(argument)));
    }
    return line;
}
