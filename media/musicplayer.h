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
    // data: the folder the modules are read from.
    explicit MusicPlayer(ModPlug &plugin, DataFolder data = DataFolder());
    // Releases a player still held, in case the exit sequence did not run.
    ~MusicPlayer() override;

    // Starts the track of an id of the track table (content/tracks.h) and
    // checks "Music ON"; other ids are ignored.
    void playTrack(std::string_view id);
    // The same for each shipped track under its procedure's name.
    void Option17() { playTrack("Andante"); }
    void Option21() { playTrack("Love_Theme"); }
    void Option23() { playTrack("Angelic_Embrace"); }
    void Option29() { playTrack("An_Angels_Dream"); }
    void Option32() { playTrack("When_Angels_Cry"); }
    void Option33() { playTrack("Moon_Goddess"); }
    void Option34() { playTrack("Crystal_Eternity"); }
    void Option35() { playTrack("Solo_nel_Vento"); }
    // Stops and destroys the player, if one exists.
    void OFF();

    // Load of Corvan1: starts "Luna1.xm" and sets no check mark.
    void startFirstTrack();
    // Start defaults of Form99: checks "Music ON" and "Crystal Eternity".
    void setStartDefaults();

    // Menu clicks of Form99. id: a track's id; others are ignored.
    void trackClick(std::string_view id);
    void Music_ON_Click();
    void Music_OFF_Click();

    bool isTrackChecked(std::string_view id) const;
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
    DataFolder m_data;
    // The player's own state keeps the names its procedures are written in.
    std::int32_t PlayerHandle = 0; // 0 while no player exists
    std::string TrackFile;
    std::string_view m_checkedTrack; // id of the checked track; empty for none
    bool m_musicOnChecked = false;
    bool m_musicOffChecked = false;
};
