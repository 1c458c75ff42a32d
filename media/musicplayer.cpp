#include "media/musicplayer.h"

#include <utility>

namespace {
constexpr const char *LoopParams = "loop|True";
}

const std::array<MusicPlayer::Track, MusicPlayer::TrackCount> &MusicPlayer::tracks() {
    static const std::array<Track, TrackCount> table{{
        {"Andante", "2.mod", &MusicPlayer::Option17},
        {"Angelic_Embrace", "night9.xm", &MusicPlayer::Option23},
        {"An_Angels_Dream", "night3.xm", &MusicPlayer::Option29},
        {"Love_Theme", "night19.xm", &MusicPlayer::Option21},
        {"When_Angels_Cry", "Whenange.xm", &MusicPlayer::Option32},
        {"Moon_Goddess", "Night1.xm", &MusicPlayer::Option33},
        {"Crystal_Eternity", "Luna1.xm", &MusicPlayer::Option34},
        {"Solo_nel_Vento", "Alonesh.it", &MusicPlayer::Option35},
    }};
    return table;
}

MusicPlayer::MusicPlayer(ModPlug &plugin, std::function<std::intptr_t()> form1Handle)
    : m_plugin(plugin), m_form1Handle(std::move(form1Handle)) {}

MusicPlayer::~MusicPlayer() {
    releasePlayer();
}

void MusicPlayer::Option17() {
    startTrack("2.mod");
    setMusicOn(true);
}

void MusicPlayer::Option21() {
    startTrack("night19.xm");
    setMusicOn(true);
}

void MusicPlayer::Option23() {
    startTrack("night9.xm");
    setMusicOn(true);
}

void MusicPlayer::Option29() {
    startTrack("night3.xm");
    setMusicOn(true);
}

void MusicPlayer::Option32() {
    startTrack("Whenange.xm");
    setMusicOn(true);
}

void MusicPlayer::Option33() {
    startTrack("Night1.xm");
    setMusicOn(true);
}

void MusicPlayer::Option34() {
    startTrack("Luna1.xm");
    setMusicOn(true);
}

void MusicPlayer::Option35() {
    startTrack("Alonesh.it");
    setMusicOn(true);
}

void MusicPlayer::OFF() {
    releasePlayer();
}

void MusicPlayer::startFirstTrack() {
    startTrack(tracks()[FirstTrack].file);
}

void MusicPlayer::setStartDefaults() {
    m_musicOnChecked = true;
    m_musicOffChecked = false;
    m_trackChecked[FirstTrack] = true;
    emit checkMarksChanged();
}

void MusicPlayer::trackClick(int row) {
    if (row < 0 || row >= TrackCount)
        return;
    m_trackChecked.fill(false);
    m_trackChecked[row] = true;
    emit checkMarksChanged();
    (this->*tracks()[row].procedure)();
}

void MusicPlayer::Music_ON_Click() {
    setMusicOn(true);
    // Tested in the order of the procedures' numbers, as the menu click does.
    static constexpr int testOrder[TrackCount] = {0, 3, 1, 2, 4, 5, 6, 7};
    for (int row : testOrder) {
        if (m_trackChecked[row])
            (this->*tracks()[row].procedure)();
    }
}

void MusicPlayer::Music_OFF_Click() {
    setMusicOn(false);
    OFF();
}

bool MusicPlayer::isTrackChecked(int row) const {
    return row >= 0 && row < TrackCount && m_trackChecked[row];
}

void MusicPlayer::startTrack(const char *file) {
    releasePlayer();
    PlayerHandle = m_plugin.ModPlug_CreateEx(LoopParams);
    m_plugin.ModPlug_SetWindow(PlayerHandle, m_form1Handle ? m_form1Handle() : 0);
    TrackFile = file;
    m_plugin.ModPlug_Load(PlayerHandle, TrackFile);
    m_plugin.ModPlug_Play(PlayerHandle);
}

void MusicPlayer::releasePlayer() {
    if (!playerExists())
        return;
    m_plugin.ModPlug_Stop(PlayerHandle);
    m_plugin.ModPlug_Destroy(PlayerHandle);
    PlayerHandle = 0;
}

// Emits even when nothing changed: a menu may have toggled its own check mark
// on the click and needs to be set back.
void MusicPlayer::setMusicOn(bool on) {
    m_musicOnChecked = on;
    m_musicOffChecked = !on;
    emit checkMarksChanged();
}
