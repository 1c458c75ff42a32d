#pragma once
// The program's music: the player that the title screen starts and the main
// window's Audio Control menu steers, with that menu's music check marks. One
// for the whole run, past the title window; GUI thread only. Uses the plug-in
// but does not own it.
#include "platform/datafolder.h"
#include "platform/modplug.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class MusicPlayer : public QObject {
    Q_OBJECT
  public:
    struct Track {
        const char *menuItem; // the menu item's object name, e.g. "Moon_Goddess"
        const char *file;
        void (MusicPlayer::*procedure)();
    };
    static constexpr int TrackCount = 8;
    // The eight tracks in menu order.
    static const std::array<Track, TrackCount> &tracks();
    // Row of "Crystal Eternity", the track the title screen starts.
    static constexpr int FirstTrack = 6;

    // form1Handle: the native handle of the hidden window Form1, asked for
    // each time a track starts (asking may create the window). data: the
    // folder the modules are read from.
    MusicPlayer(ModPlug &plugin, std::function<std::intptr_t()> form1Handle,
                DataFolder data = DataFolder());
    // Releases a player still held, in case the exit sequence did not run.
    ~MusicPlayer() override;

    // Procedures of Corvan1: each starts its track and checks "Music ON".
    void Option17();
    void Option21();
    void Option23();
    void Option29();
    void Option32();
    void Option33();
    void Option34();
    void Option35();
    // Stops and destroys the player, if one exists.
    void OFF();

    // Load of Corvan1: starts "Luna1.xm" and sets no check mark.
    void startFirstTrack();
    // Start defaults of Form99: checks "Music ON" and "Crystal Eternity".
    void setStartDefaults();

    // Menu clicks of Form99. row: 0..7 in menu order; others are ignored.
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
    void startTrack(const char *file);
    void releasePlayer();
    void setMusicOn(bool on);

    ModPlug &m_plugin;
    std::function<std::intptr_t()> m_form1Handle;
    DataFolder m_data;
    std::int32_t PlayerHandle = 0; // 0 while no player exists
    std::string TrackFile;
    std::array<bool, TrackCount> m_trackChecked{};
    bool m_musicOnChecked = false;
    bool m_musicOffChecked = false;
};
