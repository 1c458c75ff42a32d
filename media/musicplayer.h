#pragma once
// The program's music: the player that the title screen starts and the main
// window's Audio Control menu steers, with that menu's music check marks. One
// for the whole run, past the title window; GUI thread only. Uses the plug-in
// but does not own it.
#include "platform/datafolder.h"
#include "platform/modplug.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class MusicPlayer : public QObject {
    Q_OBJECT
  public:
    // form1Handle: the native handle of the hidden window Form1, asked for
    // each time a track starts (asking may create the window). data: the
    // folder the modules are read from.
    MusicPlayer(ModPlug &plugin, std::function<std::intptr_t()> form1Handle,
                DataFolder data = DataFolder());
    // Releases a player still held, in case the exit sequence did not run.
    ~MusicPlayer() override;

    // Starts the track of a row of the track table (content/tracks.h) and
    // checks "Music ON"; other rows are ignored.
    void playTrack(int row);
    // The same for each shipped track under its procedure's name.
    void Option17() { playTrack(0); }
    void Option21() { playTrack(3); }
    void Option23() { playTrack(1); }
    void Option29() { playTrack(2); }
    void Option32() { playTrack(4); }
    void Option33() { playTrack(5); }
    void Option34() { playTrack(6); }
    void Option35() { playTrack(7); }
    // Stops and destroys the player, if one exists.
    void OFF();

    // Load of Corvan1: starts "Luna1.xm" and sets no check mark.
    void startFirstTrack();
    // Start defaults of Form99: checks "Music ON" and "Crystal Eternity".
    void setStartDefaults();

    // Menu clicks of Form99. row: a row of the track table; others are ignored.
    void trackClick(int row);
    void Music_ON_Click();
    void Music_OFF_Click();

    bool isTrackChecked(int row) const;
    bool isMusicOnChecked() const { return m_musicOnChecked; }
    bool isMusicOffChecked() const { return m_musicOffChecked; }

    bool playerExists() const { return PlayerHandle != 0; }
    const std::string &trackFile() const { return TrackFile; }

  signals:
    // Any of the ten music check marks changed.
    void checkMarksChanged();

  private:
    void startTrack(std::string_view file);
    void releasePlayer();
    void setMusicOn(bool on);

    ModPlug &m_plugin;
    std::function<std::intptr_t()> m_form1Handle;
    DataFolder m_data;
    // The player's own state keeps the names its procedures are written in.
    std::int32_t PlayerHandle = 0; // 0 while no player exists
    std::string TrackFile;
    std::vector<bool> m_trackChecked; // by row of the track table
    bool m_musicOnChecked = false;
    bool m_musicOffChecked = false;
};
