// Turns a piece plan (key, chords per bar, motifs, textures) into note events and then
// into tracker patterns. Harmony is diatonic: chords and melody notes are scale degrees
// of one key, so every voice stays in the key.
#pragma once

#include "song.h"

#include <array>
#include <string>
#include <vector>

namespace compose {

enum class Format { Mod, Xm, It };

struct Key {
    int tonic; // MIDI pitch of degree 0
    std::array<int, 7> steps;
    int pitch(int degree) const;
    int degreeNear(int midi) const; // degree whose pitch is nearest (lower on ties)
};

namespace modes {
constexpr std::array<int, 7> ionian{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> aeolian{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> lydian{0, 2, 4, 6, 7, 9, 11};
constexpr std::array<int, 7> mixolydian{0, 2, 4, 5, 7, 9, 10};
} // namespace modes

struct Chord {
    int degree;   // 0 = tonic
    int size = 3; // 3 triad, 4 seventh, 5 ninth
};

struct MotifNote {
    int onset; // rows from the start of the bar
    int length;
    int step; // scale steps from the motif's first note
};
using Motif = std::vector<MotifNote>;

enum class Melody { None, Statement, Sequence, Ornamented, Contrast, Fragment };

struct Section {
    std::vector<Chord> chords; // one per bar, a multiple of four bars
    Melody melody = Melody::None;
    bool pad = true, arp = true, bass = true, counter = false, bells = false;
    int dynamics = 0;     // added to every volume of the section
    bool closing = false; // last phrase ends on the tonic
};

// A voice is an instrument on one or more channels (used in turn).
struct VoiceRecipe {
    int instrument = 0; // 1-based, 0 = voice unused
    std::vector<int> channels;
    int volume = 40;
    int low = 48, high = 72; // pitch range
};

struct PieceRecipe {
    std::string title;
    Format format = Format::Xm;
    Key key{60, modes::ionian};
    int tempo = 80;
    int speed = 6;
    int beatsPerBar = 4;
    int rowsPerBeat = 4;
    int channels = 8;
    std::vector<int> channelPan; // IT only
    std::vector<Instrument> instruments;
    VoiceRecipe lead, echo, pad, arp, bass, counter, bells;
    int echoDelay = 3; // rows
    Motif motifA, motifB;
    int sequenceStep = -1;                   // scale steps between the first two bars of a phrase
    std::vector<int> arpPattern{0, 1, 2, 3}; // chord-tone indices, one per step
    int arpStep = 2;                         // rows per arpeggio note
    bool bassFifth = false;                  // bass adds the fifth mid-bar
    std::vector<Section> form;
    int globalVolume = 64;
};

// Lays out the piece: returns the song, looping from its last row back to order 0.
Song arrange(const PieceRecipe &piece);

// Playing time of one pass through the piece, in seconds.
double pieceSeconds(const PieceRecipe &piece);

} // namespace compose
