// Sample synthesis. Every generator is deterministic: the same parameters give the
// same PCM. Sustained tones are built from partials that complete a whole number of
// cycles within the loop, so their loops join without a click.
#pragma once

#include "song.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compose {

double midiToHz(double note);

// Small deterministic generator (xorshift32); std distributions differ between libraries.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double uniform() { return next() / 4294967296.0; } // [0, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; } // [-1, 1)
    int below(int n) { return static_cast<int>(uniform() * n); }

  private:
    std::uint32_t m_state;
};

// A looped tone made of harmonic partials, with detuned voices, vibrato and breath.
struct ToneRecipe {
    std::string name;
    int baseNote = 60;
    int rate = 44100;
    double loopSeconds = 1.0;
    std::vector<double> harmonics{1.0}; // amplitude of harmonic 1, 2, ...
    int voices = 1;                     // detuned copies, one loop cycle apart each
    int detuneCycles = 1;
    int vibratoCycles = 0; // vibrato periods per loop
    double vibratoDepth = 0.0;
    int shimmerCycles = 0; // slow amplitude movement per loop
    double shimmerDepth = 0.0;
    double breath = 0.0; // narrow noise bands around the harmonics
    double hiss = 0.0;   // broad noise above the harmonics
    double attackSeconds = 0.02;
    std::uint32_t seed = 1;
    bool sixteenBit = true;
};
Sample loopedTone(const ToneRecipe &piece);

// Saw-like spectrum rolled off above `brightness` harmonics.
std::vector<double> sawHarmonics(int count, double brightness);
// Harmonics weighted by vowel formants (an open "ah").
std::vector<double> choirHarmonics(double f0, int count);

struct PluckRecipe {
    std::string name;
    int baseNote = 60;
    int targetRate = 44100;
    double seconds = 3.0;
    double damping = 0.5; // 0 bright .. 1 dull
    double decay = 0.996; // loss per period
    std::uint32_t seed = 1;
    bool sixteenBit = true;
};
// Karplus-Strong plucked string; the rate is chosen so the delay line is exact.
Sample pluck(const PluckRecipe &piece);

struct BellRecipe {
    std::string name;
    int baseNote = 72;
    int rate = 44100;
    double seconds = 3.0;
    double ratio = 3.5; // modulator / carrier frequency
    double index = 2.0; // modulation index at the strike
    double decay = 1.2; // amplitude time constant, seconds
    bool sixteenBit = true;
};
// Two-operator FM bell.
Sample bell(const BellRecipe &piece);

struct PianoRecipe {
    std::string name;
    int baseNote = 60;
    int rate = 44100;
    double seconds = 4.0;
    double hardness = 1.0;
    bool sixteenBit = true;
};
// Struck string: decaying, slightly stretched partials from two detuned strings.
Sample softPiano(const PianoRecipe &piece);

} // namespace compose
