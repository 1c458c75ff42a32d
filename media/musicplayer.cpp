#include "media/musicplayer.h"

#include "content/tracks.h"

#include <QFile>

#include <utility>

namespace {
constexpr const char *LoopParams = "loop|True";
}

MusicPlayer::MusicPlayer(ModPlug &plugin, std::function<std::intptr_t()> form1Handle,
                         DataFolder data)
    : m_plugin(plugin), m_form1Handle(std::move(form1Handle)), m_data(std::move(data)),
      m_trackChecked(content::tracks().size()) {}

MusicPlayer::~MusicPlayer() {
    releasePlayer();
}

void MusicPlayer::playTrack(int row) {
    const auto tracks = content::tracks();
    if (row < 0 || row >= int(tracks.size()))
        return;
    startTrack(tracks[row].file);
    setMusicOn(true);
}

void MusicPlayer::OFF() {
    releasePlayer();
}

void MusicPlayer::startFirstTrack() {
    startTrack(content::tracks()[content::kFirstTrack].file);
}

void MusicPlayer::setStartDefaults() {
    m_musicOnChecked = true;
    m_musicOffChecked = false;
    m_trackChecked[content::kFirstTrack] = true;
    emit checkMarksChanged();
}

void MusicPlayer::trackClick(int row) {
    if (row < 0 || row >= int(m_trackChecked.size()))
        return;
    m_trackChecked.assign(m_trackChecked.size(), false);
    m_trackChecked[row] = true;
    emit checkMarksChanged();
    playTrack(row);
}

// One track at most is checked: it starts again.
void MusicPlayer::Music_ON_Click() {
    setMusicOn(true);
    for (int row = 0; row < int(m_trackChecked.size()); ++row)
        if (m_trackChecked[row])
            playTrack(row);
}

void MusicPlayer::Music_OFF_Click() {
    setMusicOn(false);
    OFF();
}

bool MusicPlayer::isTrackChecked(int row) const {
    return row >= 0 && row < int(m_trackChecked.size()) && m_trackChecked[row];
}

void MusicPlayer::startTrack(std::string_view file) {
    releasePlayer();
    PlayerHandle = m_plugin.ModPlug_CreateEx(LoopParams);
    m_plugin.ModPlug_SetWindow(PlayerHandle, m_form1Handle ? m_form1Handle() : 0);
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
    PlayerHandle = 0;
}

// Emits even when nothing changed: a menu may have toggled its own check mark
// on the click and needs to be set back.
void MusicPlayer::setMusicOn(bool on) {
    m_musicOnChecked = on;
    m_musicOffChecked = !on;
    emit checkMarksChanged();
}
