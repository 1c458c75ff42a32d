#include "media/musicplayer.h"

#include "content/datafiles.h"

#include <QFile>

#include <utility>

namespace {
constexpr const char *LoopParams = "loop|True";
}

const std::array<MusicPlayer::Track, MusicPlayer::TrackCount> &MusicPlayer::tracks() {
    static const std::array<Track, TrackCount> table{{
        {"Andante", datafiles::andante.data(), &MusicPlayer::Option17},
        {"Angelic_Embrace", datafiles::angelicEmbrace.data(), &MusicPlayer::Option23},
        {"An_Angels_Dream", datafiles::angelsDream.data(), &MusicPlayer::Option29},
        {"Love_Theme", datafiles::loveTheme.data(), &MusicPlayer::Option21},
        {"When_Angels_Cry", datafiles::whenAngelsCry.data(), &MusicPlayer::Option32},
        {"Moon_Goddess", datafiles::moonGoddess.data(), &MusicPlayer::Option33},
        {"Crystal_Eternity", datafiles::crystalEternity.data(), &MusicPlayer::Option34},
        {"Solo_nel_Vento", datafiles::soloNelVento.data(), &MusicPlayer::Option35},
    }};
    return table;
}

MusicPlayer::MusicPlayer(ModPlug &plugin, std::function<std::intptr_t()> form1Handle,
                         DataFolder data)
    : m_plugin(plugin), m_form1Handle(std::move(form1Handle)), m_data(std::move(data)) {}

MusicPlayer::~MusicPlayer() {
    releasePlayer();
}

void MusicPlayer::Option17() {
    startTrack(datafiles::andante.data());
    setMusicOn(true);
}

void MusicPlayer::Option21() {
    startTrack(datafiles::loveTheme.data());
    setMusicOn(true);
}

void MusicPlayer::Option23() {
    startTrack(datafiles::angelicEmbrace.data());
    setMusicOn(true);
}

void MusicPlayer::Option29() {
    startTrack(datafiles::angelsDream.data());
    setMusicOn(true);
}

void MusicPlayer::Option32() {
    startTrack(datafiles::whenAngelsCry.data());
    setMusicOn(true);
}

void MusicPlayer::Option33() {
    startTrack(datafiles::moonGoddess.data());
    setMusicOn(true);
}

void MusicPlayer::Option34() {
    startTrack(datafiles::crystalEternity.data());
    setMusicOn(true);
}

void MusicPlayer::Option35() {
    startTrack(datafiles::soloNelVento.data());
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
