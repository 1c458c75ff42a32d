/*
 * Builds the eight piece recipes and ties them to the program's track table. Each recipe pushes
 * its instruments in order, so the 1-based numbers in its VoiceRecipes point at them. It then
 * assigns voices to channels and sets the motifs, arpeggio and form. sustained and struck build
 * instruments with or without a held envelope, while voice, chords and sec give short positional
 * forms of the recipe types. allTracks matches each table entry to a recipe by id, and writeSong
 * hands an arranged Song to the writer for its format.
 */
#include "pieces.h"

#include "itwriter.h"
#include "modwriter.h"
#include "synth.h"
#include "xmwriter.h"

#include "content/tracks.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace compose {

namespace {

// Sustained instrument: attack, a slight settle to the sustain point, release after note-off.
Instrument sustained(Sample s, int volume, int pan, double attack, double release) {
    // The envelope rises to 64 over the attack, eases to 54 1.5 s later and holds there at sustain
    // index 2, then falls to 0 over the release. With attack 0.12 and release 0.5 the nodes sit at
    // 0, 0.12, 1.62 and 2.12 s, and the fadeout lasts 1 s.
    Instrument ins;
    ins.sample = std::move(s);
    ins.volume = volume;
    ins.pan = pan;
    ins.envelope.points = {{0.0, 0}, {attack, 64}, {attack + 1.5, 54}, {attack + 1.5 + release, 0}};
    ins.envelope.sustain = 2;
    ins.fadeoutSeconds = release * 2;
    // The IT writer stores this as the new-note action, where 2 is note-off, so a replaced note
    // releases through its envelope.
    ins.newNoteAction = 2;
    return ins;
}

// Decaying instrument: the sample itself dies away; no envelope needed.
Instrument struck(Sample s, int volume, int pan, int newNoteAction = 0) {
    // With no envelope nodes and a fadeout of 0, the IT writer writes a disabled envelope and a
    // fade of 0.
    Instrument ins;
    ins.sample = std::move(s);
    ins.volume = volume;
    ins.pan = pan;
    ins.fadeoutSeconds = 0;
    // Default 0 cuts the old note. Recipes pass 1 (continue) for the piano, harp or guitar parts
    // that should ring under the next note.
    ins.newNoteAction = newNoteAction;
    return ins;
}

// Arguments in field order: instrument, channels, volume, low, high.
VoiceRecipe voice(int instrument, std::vector<int> channels, int volume, int low, int high) {
    return {instrument, std::move(channels), volume, low, high};
}

// All chords share one size, so chords({0, 3}, 4) gives sevenths on degrees 0 and 3.
std::vector<Chord> chords(std::initializer_list<int> degrees, int size = 3) {
    std::vector<Chord> out;
    for (int d : degrees)
        out.push_back({d, size});
    return out;
}

// pad, arp and bass keep the Section default of on. Only the listed fields are set.
Section sec(std::vector<Chord> c, Melody m, bool counter = false, bool bells = false, int dyn = 0,
            bool closing = false) {
    Section s;
    s.chords = std::move(c);
    s.melody = m;
    s.counter = counter;
    s.bells = bells;
    s.dynamics = dyn;
    s.closing = closing;
    return s;
}

// The channel plan shared by the XM and IT pieces: lead, echo, three pad voices on
// two channels each (so chord changes cross-fade), two arpeggio channels (so plucked
// notes ring on), bass, counter-melody, bells.
void thirteenChannels(PieceRecipe &p) {
    p.channels = 13;
    // There are thirteen pans, one per channel. Pad partners 2/10, 3/11 and 4/12 share 18, 32 and
    // 46, so a cross-fade stays in place. Bass on channel 7 is centred at 32.
    p.channelPan = {30, 40, 18, 32, 46, 22, 42, 32, 26, 38, 18, 32, 46};
}

// ---------------------------------------------------------------------------

PieceRecipe andante() {
    // G major at a walking pace; four Amiga channels: piano, harp, strings, plucked bass.
    PieceRecipe p;
    // writeMod throws unless channels is 4.
    p.format = Format::Mod;
    p.key = {55, modes::ionian};
    p.tempo = 84;
    p.channels = 4;
    // Twice 8363 Hz, so every sample gets shift 12 and finetune 0 under MOD tuning.
    const int rate = 16726;
    p.instruments.push_back(struck(softPiano({"Piano", 72, rate, 4.0, 0.9, false}), 50, 128));
    p.instruments.push_back(
        struck(pluck({"Harp", 72, rate, 2.5, 0.45, 0.997, 11, false}), 34, 128));
    ToneRecipe strings{
        "Strings", 60,  rate, 1.0,  sawHarmonics(24, 5.0), 3, 1, 5, 0.003, 1, 0.08, 0,
        0,         0.4, 21,   false};
    p.instruments.push_back(struck(loopedTone(strings), 30, 128));
    p.instruments.push_back(struck(pluck({"Bass", 48, rate, 3.0, 0.8, 0.998, 12, false}), 44, 128));
    // Against the piano's base note 72 with shift 12, the range 62..81 maps to period indices
    // 14..33. Bass 36..50 against 48 maps to 12..26, so both ranges stay inside the three octaves.
    p.lead = voice(1, {0}, 50, 62, 81);
    p.arp = voice(2, {1}, 30, 55, 81);
    p.counter = voice(3, {2}, 30, 52, 67);
    p.bass = voice(4, {3}, 44, 36, 50);
    // Each motif ends at row 16, one bar of 4 beats × 4 rows.
    p.motifA = {{0, 4, 0}, {4, 2, 1}, {6, 2, 2}, {8, 6, 4}, {14, 2, 3}};
    p.motifB = {{0, 8, 0}, {8, 4, -1}, {12, 4, -2}};
    p.sequenceStep = -1;
    // Eight steps of 2 rows fill one 16-row bar.
    p.arpPattern = {0, 2, 1, 2, 3, 2, 1, 2};
    p.arpStep = 2;
    p.bassFifth = true;
    // Every section turns the pad off, since this piece assigns no pad voice.
    auto s = [](std::initializer_list<int> d, Melody m, bool counter, int dyn = 0,
                bool closing = false) {
        Section x = sec(chords(d), m, counter, false, dyn, closing);
        x.pad = false;
        return x;
    };
    // The outer sections are four bars and the inner ones eight, keeping each a multiple of four
    // bars. The fifth section closes on the tonic.
    p.form = {s({0, 3, 0, 4}, Melody::None, true, -4),
              s({0, 5, 3, 4, 0, 3, 4, 0}, Melody::Statement, false),
              s({0, 2, 3, 0, 5, 1, 4, 0}, Melody::Sequence, true),
              s({3, 4, 2, 5, 3, 4, 1, 4}, Melody::Contrast, true, 4),
              s({0, 5, 3, 4, 0, 3, 4, 0}, Melody::Ornamented, true, 0, true),
              s({3, 0, 1, 4}, Melody::Fragment, true, -4)};
    return p;
}

PieceRecipe angelicEmbrace() {
    // D lydian in three; choir, FM bells, breathy flute.
    PieceRecipe p;
    p.key = {62, modes::lydian};
    p.tempo = 70;
    // Three beats of 4 rows give 12-row bars.
    p.beatsPerBar = 3;
    thirteenChannels(p);
    p.instruments.push_back(sustained(loopedTone({"Flute",
                                                  74,
                                                  44100,
                                                  1.0,
                                                  {1.0, 0.25, 0.12, 0.05, 0.02},
                                                  1,
                                                  1,
                                                  5,
                                                  0.004,
                                                  0,
                                                  0,
                                                  0.6,
                                                  0.15,
                                                  0.02,
                                                  31}),
                                      56, 128, 0.12, 0.5));
    p.instruments.push_back(
        sustained(loopedTone({"Choir", 62, 44100, 1.0, choirHarmonics(293.7, 30), 3, 1, 5, 0.003, 1,
                              0.1, 0.1, 0, 0.02, 32}),
                  40, 128, 0.9, 1.4));
    p.instruments.push_back(struck(bell({"Bell", 74, 44100, 3.0, 3.5, 1.6, 1.0}), 36, 128));
    p.instruments.push_back(sustained(
        loopedTone({"Bass", 50, 44100, 1.0, {1.0, 0.35, 0.1}, 1, 1, 0, 0, 0, 0, 0, 0, 0.02, 33}),
        48, 128, 0.06, 0.6));
    p.instruments.push_back(struck(bell({"Glass", 86, 44100, 4.0, 1.0, 0.8, 1.8}), 30, 128));
    // Instrument 1 is the flute, pushed first. The echo repeats it on channel 1, 6 rows (half a
    // bar) later.
    p.lead = voice(1, {0}, 46, 66, 86);
    p.echo = voice(1, {1}, 46, 66, 86);
    p.echoDelay = 6;
    p.pad = voice(2, {2, 3, 4, 10, 11, 12}, 24, 57, 74);
    p.arp = voice(3, {5, 6}, 24, 62, 88);
    p.bass = voice(4, {7}, 38, 38, 52);
    p.counter = voice(2, {8}, 22, 55, 67);
    p.bells = voice(5, {9}, 22, 79, 96);
    // Both motifs end at row 12, one bar in three.
    p.motifA = {{0, 6, 0}, {6, 2, 1}, {8, 4, 2}};
    p.motifB = {{0, 8, 2}, {8, 2, 1}, {10, 2, 0}};
    p.sequenceStep = -1;
    // Six steps of 2 rows fill one 12-row bar.
    p.arpPattern = {0, 2, 4, 5, 4, 2};
    p.arpStep = 2;
    // sec takes chords, melody, counter, bells, dynamics and closing in that order. The intro has
    // bells and plays 4 softer.
    p.form = {sec(chords({0, 1, 0, 1}), Melody::None, false, true, -4),
              sec(chords({0, 5, 1, 4, 0, 2, 1, 0}), Melody::Statement),
              sec(chords({5, 2, 1, 0, 5, 6, 1, 0}), Melody::Sequence, true),
              sec(chords({5, 6, 2, 1, 5, 2, 1, 4}), Melody::Contrast, true, true, 3),
              sec(chords({0, 5, 1, 4, 0, 2, 1, 0}), Melody::Ornamented, true, false, 0, true),
              sec(chords({0, 1, 5, 4}), Melody::Fragment, false, true, -4)};
    return p;
}

PieceRecipe angelsDream() {
    // A minor, slow; strings, harp, piano with its echo.
    PieceRecipe p;
    p.key = {57, modes::aeolian};
    p.tempo = 66;
    thirteenChannels(p);
    p.instruments.push_back(struck(softPiano({"Piano", 72, 44100, 4.0, 1.0}), 54, 128));
    p.instruments.push_back(sustained(loopedTone({"Strings", 60, 44100, 1.0, sawHarmonics(40, 7.0),
                                                  3, 1, 5, 0.003, 1, 0.06, 0, 0, 0.02, 41}),
                                      40, 128, 0.8, 1.2));
    // New-note action 1 lets each harp pluck ring under the next.
    p.instruments.push_back(struck(pluck({"Harp", 69, 44100, 3.0, 0.4, 0.997, 42}), 34, 128, 1));
    p.instruments.push_back(sustained(
        loopedTone(
            {"Bass", 45, 44100, 2.0, {1.0, 0.5, 0.2, 0.08}, 1, 1, 0, 0, 0, 0, 0, 0, 0.02, 43}),
        48, 128, 0.05, 0.5));
    p.instruments.push_back(sustained(loopedTone({"Cello", 48, 44100, 2.0, sawHarmonics(30, 4.0), 2,
                                                  1, 10, 0.004, 0, 0, 0, 0, 0.02, 44}),
                                      40, 128, 0.3, 0.6));
    p.lead = voice(1, {0}, 48, 64, 86);
    p.echo = voice(1, {1}, 48, 64, 86);
    // The echo follows the lead by 3 rows, under a beat.
    p.echoDelay = 3;
    p.pad = voice(2, {2, 3, 4, 10, 11, 12}, 22, 55, 72);
    p.arp = voice(3, {5, 6}, 28, 45, 76);
    p.bass = voice(4, {7}, 40, 33, 48);
    p.counter = voice(5, {8}, 26, 48, 62);
    p.motifA = {{0, 8, 0}, {8, 4, 1}, {12, 4, -1}};
    p.motifB = {{0, 4, 2}, {4, 4, 1}, {8, 8, 0}};
    p.sequenceStep = 2;
    p.arpPattern = {0, 1, 2, 3, 4, 3, 2, 1};
    p.arpStep = 2;
    p.form = {sec(chords({0, 5, 2, 6}), Melody::None, false, false, -4),
              sec(chords({0, 5, 2, 6, 0, 3, 4, 0}), Melody::Statement),
              sec(chords({3, 6, 2, 5, 3, 4, 0, 0}), Melody::Sequence, true),
              sec(chords({5, 6, 2, 0, 5, 6, 4, 4}), Melody::Contrast, true, false, 3),
              sec(chords({0, 5, 2, 6, 0, 3, 4, 0}), Melody::Ornamented, true, false, 0, true),
              sec(chords({5, 6, 3, 4}), Melody::Fragment, false, false, -4)};
    return p;
}

PieceRecipe loveTheme() {
    // F major with sevenths; piano arpeggios, singing strings, cello counter-line.
    PieceRecipe p;
    p.key = {53, modes::ionian};
    p.tempo = 76;
    thirteenChannels(p);
    // This piece has no echo and no bells voice, so channels 1 and 9 carry nothing.
    p.instruments.push_back(sustained(loopedTone({"Violin", 72, 44100, 1.0, sawHarmonics(18, 3.0),
                                                  2, 1, 6, 0.005, 0, 0, 0.1, 0, 0.02, 51}),
                                      50, 128, 0.15, 0.5));
    p.instruments.push_back(sustained(loopedTone({"Warm pad", 60, 44100, 1.0, sawHarmonics(20, 3.0),
                                                  3, 1, 0, 0, 2, 0.05, 0, 0, 0.02, 52}),
                                      40, 128, 1.0, 1.5));
    p.instruments.push_back(struck(softPiano({"Piano", 65, 44100, 4.0, 0.8}), 40, 128, 1));
    p.instruments.push_back(sustained(
        loopedTone({"Bass", 41, 44100, 2.0, {1.0, 0.4, 0.15}, 1, 1, 0, 0, 0, 0, 0, 0, 0.02, 53}),
        46, 128, 0.05, 0.5));
    p.instruments.push_back(sustained(loopedTone({"Cello", 53, 44100, 2.0, sawHarmonics(30, 4.0), 2,
                                                  1, 10, 0.004, 0, 0, 0, 0, 0.02, 54}),
                                      40, 128, 0.3, 0.7));
    p.lead = voice(1, {0}, 44, 65, 84);
    p.pad = voice(2, {2, 3, 4, 10, 11, 12}, 20, 53, 70);
    p.arp = voice(3, {5, 6}, 30, 53, 77);
    p.bass = voice(4, {7}, 40, 29, 45);
    p.counter = voice(5, {8}, 28, 48, 62);
    p.motifA = {{0, 4, 0}, {4, 4, 2}, {8, 6, 4}, {14, 2, 3}};
    p.motifB = {{0, 12, 4}, {12, 4, 3}};
    p.sequenceStep = -2;
    p.arpPattern = {0, 2, 3, 4, 5, 4, 3, 2};
    p.arpStep = 2;
    p.bassFifth = true;
    // Every chord in this form is a seventh (size 4).
    p.form = {sec(chords({0, 3, 0, 3}, 4), Melody::None, false, false, -4),
              sec(chords({0, 5, 3, 4, 1, 4, 0, 0}, 4), Melody::Statement),
              sec(chords({5, 2, 3, 0, 1, 4, 0, 0}, 4), Melody::Sequence, true),
              sec(chords({3, 4, 2, 5, 1, 4, 2, 5}, 4), Melody::Contrast, true, false, 3),
              sec(chords({0, 5, 3, 4, 1, 4, 0, 0}, 4), Melody::Ornamented, true, false, 0, true),
              sec(chords({3, 1, 4, 4}, 4), Melody::Fragment, false, false, -4)};
    return p;
}

PieceRecipe whenAngelsCry() {
    // E dorian in three, slow; choir, breathy flute with echo, glass bells, harp.
    PieceRecipe p;
    p.key = {64, modes::dorian};
    p.tempo = 60;
    p.beatsPerBar = 3;
    thirteenChannels(p);
    p.instruments.push_back(sustained(loopedTone({"Breath flute",
                                                  71,
                                                  44100,
                                                  1.0,
                                                  {1.0, 0.3, 0.1, 0.04},
                                                  1,
                                                  1,
                                                  5,
                                                  0.005,
                                                  0,
                                                  0,
                                                  1.0,
                                                  0.3,
                                                  0.02,
                                                  61}),
                                      56, 128, 0.18, 0.6));
    p.instruments.push_back(
        sustained(loopedTone({"Choir", 64, 44100, 1.0, choirHarmonics(329.6, 28), 3, 2, 4, 0.004, 1,
                              0.12, 0.15, 0, 0.02, 62}),
                  40, 128, 1.2, 1.6));
    p.instruments.push_back(struck(pluck({"Harp", 64, 44100, 3.5, 0.55, 0.998, 63}), 32, 128));
    p.instruments.push_back(sustained(
        loopedTone({"Bass", 40, 44100, 2.0, {1.0, 0.3, 0.1}, 1, 1, 0, 0, 0, 0, 0, 0, 0.02, 64}), 48,
        128, 0.08, 0.7));
    p.instruments.push_back(struck(bell({"Glass", 88, 44100, 4.0, 2.76, 1.0, 1.6}), 30, 128));
    p.lead = voice(1, {0}, 46, 64, 83);
    p.echo = voice(1, {1}, 46, 64, 83);
    // 6 rows is half of a 12-row bar.
    p.echoDelay = 6;
    p.pad = voice(2, {2, 3, 4, 10, 11, 12}, 24, 55, 71);
    p.arp = voice(3, {5, 6}, 26, 52, 79);
    p.bass = voice(4, {7}, 38, 28, 45);
    p.counter = voice(2, {8}, 20, 52, 64);
    p.bells = voice(5, {9}, 20, 83, 100);
    p.motifA = {{0, 4, 0}, {4, 4, 2}, {8, 4, 1}};
    p.motifB = {{0, 8, -1}, {8, 4, 0}};
    p.sequenceStep = 1;
    p.arpPattern = {0, 2, 4, 3, 2, 1};
    p.arpStep = 2;
    p.form = {sec(chords({0, 3, 0, 3}), Melody::None, false, true, -4),
              sec(chords({0, 6, 2, 3, 0, 6, 3, 0}), Melody::Statement),
              sec(chords({2, 6, 0, 3, 2, 4, 3, 0}), Melody::Sequence, true),
              sec(chords({2, 3, 6, 0, 2, 3, 4, 4}), Melody::Contrast, true, true, 3),
              sec(chords({0, 6, 2, 3, 0, 6, 3, 0}), Melody::Ornamented, true, false, 0, true),
              sec(chords({2, 3, 6, 6}), Melody::Fragment, false, true, -4)};
    return p;
}

PieceRecipe moonGoddess() {
    // C minor, dark and low; dull pad, FM bell arpeggios, low breathy lead, deep bass.
    PieceRecipe p;
    p.key = {60, modes::aeolian};
    p.tempo = 72;
    thirteenChannels(p);
    p.instruments.push_back(sustained(loopedTone({"Night wind",
                                                  67,
                                                  44100,
                                                  1.0,
                                                  {1.0, 0.4, 0.2, 0.1, 0.05},
                                                  2,
                                                  1,
                                                  4,
                                                  0.004,
                                                  0,
                                                  0,
                                                  0.8,
                                                  0.2,
                                                  0.02,
                                                  71}),
                                      54, 128, 0.25, 0.7));
    p.instruments.push_back(sustained(loopedTone({"Dark pad", 55, 44100, 2.0, sawHarmonics(24, 2.5),
                                                  3, 1, 0, 0, 1, 0.15, 0, 0, 0.02, 72}),
                                      44, 128, 1.4, 1.8));
    p.instruments.push_back(struck(bell({"Moon bell", 72, 44100, 3.5, 1.41, 2.2, 1.1}), 30, 128));
    p.instruments.push_back(sustained(
        loopedTone(
            {"Deep bass", 36, 44100, 2.0, {1.0, 0.25, 0.08}, 1, 1, 0, 0, 0, 0, 0, 0, 0.02, 73}),
        50, 128, 0.1, 0.8));
    p.instruments.push_back(struck(bell({"Chime", 84, 44100, 4.0, 3.5, 0.7, 1.5}), 28, 128));
    p.lead = voice(1, {0}, 46, 60, 79);
    p.echo = voice(1, {1}, 46, 60, 79);
    // 8 rows is half of a 16-row bar.
    p.echoDelay = 8;
    p.pad = voice(2, {2, 3, 4, 10, 11, 12}, 24, 48, 67);
    p.arp = voice(3, {5, 6}, 24, 60, 84);
    p.bass = voice(4, {7}, 40, 31, 46);
    p.counter = voice(2, {8}, 20, 50, 62);
    p.bells = voice(5, {9}, 20, 79, 96);
    p.motifA = {{0, 8, 0}, {8, 2, -1}, {10, 2, 0}, {12, 4, 2}};
    p.motifB = {{0, 6, 4}, {6, 2, 3}, {8, 8, 2}};
    p.sequenceStep = 1;
    p.arpPattern = {0, 1, 2, 1, 3, 2, 4, 2};
    p.arpStep = 2;
    p.form = {sec(chords({0, 5, 0, 5}), Melody::None, false, true, -4),
              sec(chords({0, 5, 2, 6, 0, 3, 4, 0}), Melody::Statement),
              sec(chords({5, 6, 0, 0, 5, 3, 4, 0}), Melody::Sequence, true),
              sec(chords({2, 6, 5, 3, 2, 6, 4, 4}), Melody::Contrast, true, true, 3),
              sec(chords({0, 5, 2, 6, 0, 3, 4, 0}), Melody::Ornamented, true, false, 0, true),
              sec(chords({5, 6, 5, 6}), Melody::Fragment, false, true, -4)};
    return p;
}

PieceRecipe crystalEternity() {
    // E-flat lydian, flowing; glass arpeggios, shimmering pad, bell lead with echo.
    PieceRecipe p;
    p.key = {63, modes::lydian};
    p.tempo = 90;
    thirteenChannels(p);
    // A struck bell carries the lead and its echo, so their notes decay without an envelope.
    p.instruments.push_back(struck(bell({"Crystal bell", 75, 44100, 3.0, 2.0, 1.2, 1.3}), 52, 128));
    p.instruments.push_back(
        sustained(loopedTone({"Shimmer pad", 63, 44100, 1.0, sawHarmonics(36, 9.0), 3, 2, 0, 0, 3,
                              0.12, 0, 0.05, 0.02, 81}),
                  36, 128, 1.0, 1.4));
    p.instruments.push_back(struck(bell({"Glass", 87, 44100, 2.5, 4.0, 0.6, 0.8}), 30, 128));
    p.instruments.push_back(sustained(
        loopedTone({"Bass", 39, 44100, 2.0, {1.0, 0.3, 0.12}, 1, 1, 0, 0, 0, 0, 0, 0, 0.02, 82}),
        46, 128, 0.05, 0.5));
    p.instruments.push_back(struck(pluck({"Celesta", 87, 44100, 2.0, 0.2, 0.995, 83}), 28, 128));
    p.lead = voice(1, {0}, 48, 67, 87);
    p.echo = voice(1, {1}, 48, 67, 87);
    p.echoDelay = 3;
    p.pad = voice(2, {2, 3, 4, 10, 11, 12}, 20, 55, 75);
    p.arp = voice(3, {5, 6}, 22, 67, 94);
    p.bass = voice(4, {7}, 38, 31, 46);
    p.counter = voice(2, {8}, 18, 55, 67);
    p.bells = voice(5, {9}, 20, 82, 99);
    // The motif's last note ends at row 16, filling the bar.
    p.motifA = {{0, 2, 0}, {2, 2, 2}, {4, 4, 4}, {8, 4, 3}, {12, 4, 1}};
    p.motifB = {{0, 6, 2}, {6, 2, 1}, {8, 8, -1}};
    p.sequenceStep = -1;
    p.arpPattern = {0, 1, 2, 3, 4, 5, 4, 3};
    p.arpStep = 2;
    p.form = {sec(chords({0, 1, 0, 1}), Melody::None, false, true, -4),
              sec(chords({0, 1, 5, 4, 0, 1, 4, 0}), Melody::Statement),
              sec(chords({5, 6, 1, 0, 2, 1, 4, 0}), Melody::Sequence, true),
              sec(chords({5, 2, 1, 0, 5, 2, 1, 4}), Melody::Contrast, true, true, 3),
              sec(chords({0, 1, 5, 4, 0, 1, 4, 0}), Melody::Ornamented, true, false, 0, true),
              sec(chords({0, 1, 5, 4}), Melody::Fragment, false, true, -4)};
    return p;
}

PieceRecipe soloNelVento() {
    // B dorian in three; a lone breathy wind voice over guitar, air pad and a low drone.
    PieceRecipe p;
    // The only IT piece, so thirteenChannels' channelPan is written into its header.
    p.format = Format::It;
    p.key = {59, modes::dorian};
    p.tempo = 64;
    p.beatsPerBar = 3;
    thirteenChannels(p);
    p.instruments.push_back(sustained(loopedTone({"Wind",
                                                  71,
                                                  44100,
                                                  1.0,
                                                  {1.0, 0.15, 0.08, 0.03},
                                                  1,
                                                  1,
                                                  5,
                                                  0.006,
                                                  1,
                                                  0.05,
                                                  1.3,
                                                  0.4,
                                                  0.02,
                                                  91}),
                                      56, 128, 0.25, 0.8));
    p.instruments.push_back(sustained(loopedTone({"Air pad", 59, 44100, 2.0, sawHarmonics(16, 2.0),
                                                  3, 1, 0, 0, 1, 0.2, 0.3, 0.05, 0.02, 92}),
                                      36, 128, 1.6, 2.0));
    // The guitar uses new-note action 1, so plucked notes keep sounding.
    p.instruments.push_back(struck(pluck({"Guitar", 59, 44100, 3.5, 0.5, 0.998, 93}), 34, 128, 1));
    p.instruments.push_back(sustained(
        loopedTone(
            {"Drone", 35, 44100, 2.0, {1.0, 0.4, 0.2, 0.1}, 2, 1, 0, 0, 1, 0.1, 0, 0, 0.02, 94}),
        46, 128, 0.5, 1.5));
    p.instruments.push_back(
        struck(bell({"Distant bell", 83, 44100, 4.0, 1.41, 0.9, 1.6}), 26, 128));
    p.lead = voice(1, {0}, 56, 62, 83);
    p.echo = voice(1, {1}, 56, 62, 83);
    // 9 rows is three quarters of a 12-row bar.
    p.echoDelay = 9;
    p.pad = voice(2, {2, 3, 4, 10, 11, 12}, 20, 50, 69);
    p.arp = voice(3, {5, 6}, 24, 47, 74);
    p.bass = voice(4, {7}, 40, 28, 43);
    p.counter = voice(2, {8}, 18, 50, 62);
    p.bells = voice(5, {9}, 16, 78, 95);
    p.motifA = {{0, 6, 0}, {6, 3, 1}, {9, 3, 2}};
    p.motifB = {{0, 3, 4}, {3, 3, 3}, {6, 6, 2}};
    p.sequenceStep = -1;
    // Three steps of 4 rows fill one 12-row bar.
    p.arpPattern = {0, 2, 3};
    p.arpStep = 4;
    p.form = {sec(chords({0, 3, 0, 3}), Melody::None, false, false, -4),
              sec(chords({0, 6, 3, 0, 0, 2, 6, 0}), Melody::Statement),
              sec(chords({2, 3, 0, 0, 6, 3, 4, 0}), Melody::Sequence, true),
              sec(chords({2, 6, 3, 0, 2, 6, 4, 4}), Melody::Contrast, true, true, 3),
              sec(chords({0, 6, 3, 0, 0, 2, 6, 0}), Melody::Ornamented, true, false, 0, true),
              sec(chords({2, 3, 6, 6}), Melody::Fragment, false, true, -4)};
    return p;
}

} // namespace

// Each track's recipe, under its menu name in the program's track table.
constexpr std::pair<std::string_view, PieceRecipe (*)()> kRecipes[] = {
    {"Andante", andante},
    {"Angelic_Embrace", angelicEmbrace},
    {"An_Angels_Dream", angelsDream},
    {"Love_Theme", loveTheme},
    {"When_Angels_Cry", whenAngelsCry},
    {"Moon_Goddess", moonGoddess},
    {"Crystal_Eternity", crystalEternity},
    {"Solo_nel_Vento", soloNelVento},
};

// Tracks come out in the order of content::tracks(), with each recipe built fresh. A kRecipes
// entry whose id is not in the table is never used.
std::vector<Track> allTracks() {
    std::vector<Track> tracks;
    for (const content::Track &t : content::tracks()) {
        const auto *recipe = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                          [&](const auto &r) { return r.first == t.id; });
        // A table track without a matching id stops the build here.
        if (recipe == std::end(kRecipes))
            throw std::runtime_error("no recipe for the track " + std::string(t.id));
        PieceRecipe piece = recipe->second();
        piece.title = std::string(t.caption); // the module's title is the menu's caption
        // The caption serves as both the track's title and the piece's title.
        tracks.push_back({std::string(t.caption), std::string(t.file), std::move(piece)});
    }
    return tracks;
}

std::vector<std::uint8_t> writeSong(const Song &song, Format format) {
    switch (format) {
    case Format::Mod:
        return writeMod(song);
    case Format::Xm:
        return writeXm(song);
    case Format::It:
        return writeIt(song);
    }
    // Reached only for a value outside Format's three members, and it returns no bytes.
    return {};
}

} // namespace compose
