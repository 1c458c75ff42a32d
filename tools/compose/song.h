// In-memory song model shared by the MOD, XM and IT writers.
// Pitches are MIDI note numbers (60 = middle C); volumes run 0..64.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace compose {

constexpr int NoNote = -1;
constexpr int NoteOff = -2;

enum class Fx : std::uint8_t {
    None,
    SetSpeed,     // ticks per row
    SetTempo,     // beats per minute
    PositionJump, // order index
    PatternBreak, // row in the next pattern
    VolumeSlide,  // high nibble up, low nibble down, per tick
    Vibrato,      // high nibble speed, low nibble depth
    SetPanning,   // 0..255
    NoteDelay,    // ticks
};

struct Cell {
    int note = NoNote;
    int instrument = 0; // 1-based, 0 = none
    int volume = -1;    // 0..64, -1 = none
    Fx effect = Fx::None;
    std::uint8_t param = 0;

    bool empty() const {
        return note == NoNote && instrument == 0 && volume < 0 && effect == Fx::None;
    }
};

struct Pattern {
    Pattern(int rowCount, int channelCount)
        : rows(rowCount), channels(channelCount),
          cells(static_cast<size_t>(rowCount * channelCount)) {}
    Cell &at(int row, int channel) { return cells[static_cast<size_t>(row * channels + channel)]; }
    const Cell &at(int row, int channel) const {
        return cells[static_cast<size_t>(row * channels + channel)];
    }
    int rows;
    int channels;
    std::vector<Cell> cells;
};

// A sample as synthesised: 16-bit PCM that sounds `baseNote` when played at `rate` Hz.
// Loop points are in sample frames, end exclusive.
struct Sample {
    std::string name;
    std::vector<std::int16_t> pcm;
    bool sixteenBit = true; // the XM and IT writers store 8 bits when false; MOD always does
    int rate = 44100;
    int baseNote = 60;
    bool loop = false;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
};

// Volume envelope, times in seconds (the writers turn them into ticks at the song tempo).
struct EnvPoint {
    double time;
    int value; // 0..64
};

struct Envelope {
    std::vector<EnvPoint> points;
    int sustain = -1; // index of the sustain point, -1 = none
    bool enabled() const { return !points.empty(); }
};

// One instrument plays exactly one sample; in MOD files it is that sample.
struct Instrument {
    Sample sample;
    int volume = 64;   // default volume
    int pan = 128;     // 0..255
    Envelope envelope; // XM and IT only
    double fadeoutSeconds = 0.5;
    // IT only: what a new note on the channel does to this one (0 cut, 1 continue, 2 note off).
    int newNoteAction = 0;
};

struct Song {
    std::string name;
    int channels = 4;
    int speed = 6;
    int tempo = 125;
    int globalVolume = 64;       // 0..64
    std::vector<int> channelPan; // IT channel panning 0..64, empty = centre
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<int> orders;
    int restart = 0;
};

} // namespace compose
