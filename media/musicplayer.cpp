/*
 * Plays the program's music through a single ModPlug player and keeps the menu's music check marks
 * in step with it. Track ids are looked up in the content track table, and startTrack releases any
 * existing player before it creates, loads and plays a new one, so only one handle is held at a
 * time. Every change to the check marks ends by emitting checkMarksChanged.
 */
#include "media/musicplayer.h"

#include "content/tracks.h"

#include <QFile>

#include <utility>

namespace {
constexpr const char *LoopParams = "loop|True";
}

MusicPlayer::MusicPlayer(ModPlug &plugin, DataFolder data)
    : m_plugin(plugin), m_data(std::move(data)) {}

MusicPlayer::~MusicPlayer() {
    releasePlayer();
}

void MusicPlayer::playTrack(std::string_view id) {
    const content::Track *track = content::findTrack(id);
    if (!track)
        return;
    startTrack(track->file);
    setMusicOn(true);
}

void MusicPlayer::OFF() {
    releasePlayer();
}

void MusicPlayer::startFirstTrack() {
    if (const content::Track *track = content::findTrack(content::kFirstTrack))
        startTrack(track->file);
}

void MusicPlayer::setStartDefaults() {
    m_musicOnChecked = true;
    m_musicOffChecked = false;
    // When the table lacks the first track, the checked track stays empty, and Music ON then
    // starts nothing.
    m_checkedTrack = content::findTrack(content::kFirstTrack) ? content::kFirstTrack : "";
    emit checkMarksChanged();
}

void MusicPlayer::trackClick(std::string_view id) {
    const content::Track *track = content::findTrack(id);
    if (!track)
        return;
    // Stores the table's own id rather than the argument, since m_checkedTrack only views the
    // string it is given.
    m_checkedTrack = track->id;
    emit checkMarksChanged();
    playTrack(track->id);
}

// One track at most is checked: it starts again.
void MusicPlayer::Music_ON_Click() {
    setMusicOn(true);
    if (!m_checkedTrack.empty())
        playTrack(m_checkedTrack);
}

void MusicPlayer::Music_OFF_Click() {
    setMusicOn(false);
    OFF();
}

bool MusicPlayer::isTrackChecked(std::string_view id) const {
    return !id.empty() && id == m_checkedTrack;
}

void MusicPlayer::startTrack(std::string_view file) {
    releasePlayer();
    // The looping parameters make the module start again once it reaches its end.
    PlayerHandle = m_plugin.ModPlug_CreateEx(LoopParams);
    // The player draws nothing: it is given no window.
    m_plugin.ModPlug_SetWindow(PlayerHandle, 0);
    TrackFile = file;
    m_plugin.ModPlug_Load(
        PlayerHandle, QFile::encodeName(m_data.filePath(QString::fromLatin1(file))).toStdString());
    m_plugin.ModPlug_Play(PlayerHandle);
}

void MusicPlayer::releasePlayer() {
    if (!playerExists())
        return;
    m_plugin.ModPlug_Stop(PlayerHandle);
    m_plugin.ModPlug_Destroy(PlayerHandle);
    // Zero marks that no player exists, which playerExists, and so a second release, rely on.
    PlayerHandle = 0;
}

// Emits even when nothing changed: a menu may have toggled its own check mark
// on the click and needs to be set back.
void MusicPlayer::setMusicOn(bool on) {
    m_musicOnChecked = on;
    m_musicOffChecked = !on;
    emit checkMarksChanged();
}
