#pragma once
// The program's command line, read from the bytes the system passed, before
// any application object exists. The program's own options are taken here;
// Qt's standard options (-platform, -display, -qwindowtitle, ...) are checked
// and left in place for the application object, which takes them itself; those
// that name a file or a size are held to the program's own rules: a style
// sheet or icon must be a regular file of bounded size (never a FIFO or
// device), and a window geometry at most a 4K screen.
#include <QByteArray>
#include <QList>
#include <QString>

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QByteArray dataFolder;         // --data as given, in the system's encoding; empty: not given
    QByteArray deckFolder;         // --deck, likewise
    QByteArray platform;           // Qt's -platform, for the display check; empty: not given
    QByteArray display;            // Qt's -display, likewise
    QByteArray platformPluginPath; // Qt's -platformpluginpath, likewise
    QString error;                 // with Action::Error: what is wrong, one line

    // arguments: everything after the program's own name.
    static CommandLine parse(const QList<QByteArray> &arguments);
};
