#pragma once
// The running program: the music player, the clock and random generator, the
// cursor themes, the reading session and the windows that are open. main()
// makes one and hands it what touches the machine (the module player plug-in,
// the clock, the printer); tests hand it fakes. Windows get what they show and
// report back through signals, so none of them knows this class.
#include "app/pressaccessible.h"
#include "content/windowid.h"
#include "media/cursorthemes.h"
#include "media/musicplayer.h"
#include "media/programcursor.h"
#include "platform/cardpictures.h"
#include "platform/datafolder.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "reading/readingsession.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class ClockRandom;
class Corvan1;
class Form88;
class Form99;
class ModPlug;

class Program : public QObject {
    Q_OBJECT
  public:
    // cursor: the arrow of the program's windows, which the cursor themes put
    // in force; messages: where the windows' messages go; data: the folder
    // the data files are read from.
    Program(ModPlug &plugin, ClockRandom &random, ProgramCursor &cursor, PrinterFactory printers,
            messagebox::Sink &messages, DataFolder data = DataFolder(), QObject *parent = nullptr);
    // Deletes every window still open, the backdrop and the hidden window too.
    ~Program() override;

    MusicPlayer &music() { return m_music; }
    reading::ReadingSession &session() { return m_session; }
    // Where each card's picture is read from; main() sets the user's own deck.
    CardPictures &cardPictures() { return m_cardPictures; }

    // Windows register under their id so the exit sequence can find them.
    void registerWindow(content::WindowId id, QWidget *window);
    QWidget *window(content::WindowId id) const;
    // A registered window by its name (its object name), as assistive tools
    // and the tools that picture the windows find it; null when none is open.
    QWidget *window(const QString &name) const;

    // The start: the title screen, running its load.
    Corvan1 *showTitleScreen();
    // The title screen's click: shows the main window (running its load once).
    Form99 *showMainWindow();
    Form88 *backdrop();
    // The main window once it is shown, else the title screen; null when
    // neither is.
    QWidget *frontWindow() const;
    // Brings the front window back (normal, raised, active), and above it every
    // other open window of the program, such as the card reading window.
    void bringProgramToFront();
    // Opens an information window modelessly, centred, or brings it to the
    // front when it is already open. An id or name that is no information
    // window of fixed texts is ignored.
    void showInfoWindow(content::WindowId id);
    void showInfoWindow(const QString &name);
    // Opens the summary of the reading on the table in the same way; nothing
    // while no reading is laid out.
    void showSummaryWindow();

    // Minimises the backdrop and every window of the program shown above it;
    // activating the backdrop again (its task-bar entry) brings them all back.
    void minimiseProgram();

    // Music off, every open window closed in the order of content::kExitOrder,
    // the normal cursor restored, and finished() emitted.
    void ExitProgram();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  signals:
    // The exit sequence has run: the program ends (main() quits the event loop).
    void finished();

  private:
    // Shows the window of an id, made by `make` unless it is open already.
    void showModeless(content::WindowId id, const std::function<QWidget *()> &make);

    PrinterFactory m_printers;
    messagebox::Sink &m_messages;
    DataFolder m_data;
    // A plain widget offers assistive tools no action: the title screen and
    // the tiles are pressed as they are clicked.
    AccessibleFactories m_accessible;
    CursorThemes m_cursorThemes;
    MusicPlayer m_music;
    reading::ReadingSession m_session;
    CardPictures m_cardPictures;
    QMap<content::WindowId, QPointer<QWidget>> m_windows;
    bool m_exiting = false;
};
