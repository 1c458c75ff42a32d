#pragma once
// The main window's menu bar, built from the content tables (menus, spreads,
// tracks, cursor themes, information windows). The deck, spread, reversal and
// music entries set the session's and the player's choices and show them as
// check marks; every other entry is a command the menu emits for its window.
#include "content/windowid.h"

#include <QObject>
#include <QString>

#include <string_view>

class MusicPlayer;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace reading {
class ReadingSession;
}

class MainMenu : public QObject {
    Q_OBJECT
  public:
    MainMenu(QMenuBar *bar, reading::ReadingSession &session, MusicPlayer &music,
             QObject *parent = nullptr);

    // An entry by its object name (Star_Spread, Music_ON, BKing, ...).
    QAction *action(const QString &name) const;
    // Sets every check mark from the session and the player.
    void syncChecks();

  signals:
    void exitChosen();
    void summaryChosen();
    void cardChosen(int card);
    void printChosen();
    void saveChosen();
    void copyChosen();
    void infoWindowChosen(content::WindowId id);
    void cursorThemeChosen(std::string_view id);

  private:
    // An entry of a menu, or of the menu bar when menu is null, with its
    // shortcut if keys names one.
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     std::string_view keys = {});
    void addSpreadItems(QMenu *menu);
    void addInfoItems(QMenu *menu, const QString &topLevelMenu);
    void addTrackItems(QMenu *menu);
    void addCursorThemeItems(QMenu *menu);
    void addCommand(QAction *act, int command, int arg);
    void syncDeckChecks();
    void syncReversalsCheck();
    void syncSpreadChecks();
    void syncMusicChecks();

    QMenuBar *m_bar;
    reading::ReadingSession &m_session;
    MusicPlayer &m_music;
    QActionGroup *m_deckGroup;
    QActionGroup *m_spreadGroup;
    QActionGroup *m_trackGroup;
    QActionGroup *m_musicGroup;
    QAction *m_reversals = nullptr;
    QAction *m_summary = nullptr; // enabled while a reading lies on the table
};
