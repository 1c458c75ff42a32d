/*
 * Serializes a four-channel Song into a ProTracker "M.K." module. writeMod first writes the 31
 * sample headers, converting each sample to even-length 8-bit data and computing its Tuning with
 * tuningOf. Then come the order table and the signature, followed by the pattern cells, where
 * notes become periods through periodIndex and kPeriods. The sample bodies are written last, in
 * header order. The tunings must be complete before the patterns are written, because each note's
 * period looks up its instrument's entry. effectOf puts volumes into the effect column, and the
 * first row of the first ordered pattern also receives inserted Fxx tempo and speed commands.
 */
#include "modwriter.h"

#include "bytes.h"
#include "protracker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace compose {

namespace {

// Periods of ProTracker octaves 1..3 at finetune 0; index 12 (period 428) plays 8363 Hz.
constexpr int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                              428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                              214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

struct Tuning {
    int shift;    // semitones added to (note - baseNote) to get the period index minus 12
    int finetune; // -8..7, eighths of a semitone
};

// Splits the rate's distance from 8363 Hz into whole semitones and eighths. For example, 16726 Hz
// is exactly twice 8363, so x is 12, giving shift 12 and finetune 0.
Tuning tuningOf(const Sample &s) {
    double x = semitonesAbove8363(s.rate);
    int whole = static_cast<int>(std::lround(x));
    int fine = static_cast<int>(std::lround((x - whole) * 8.0));
    if (fine > 7) {
        ++whole;
        fine -= 8;
    }
    return {whole, fine};
}

int periodIndex(int note, const Sample &s, const Tuning &t) {
    // For a 16726 Hz sample with base note 72, note 62 gives index 14 (period 381) and note 72
    // gives 24 (period 214).
    int idx = note - s.baseNote + t.shift + 12;
    while (idx < 0)
        idx += 12;
    while (idx > 35)
        idx -= 12;
    return idx;
}

// MOD has no volume column: a cell without an effect carries its volume, or the
// silence of a note-off, as a Cxx command.
void effectOf(const Cell &c, int &fx, int &param) {
    protrackerEffect(c, fx, param);
    // A cell with an effect keeps it and loses its volume, because the single effect column cannot
    // hold both.
    if (c.effect != Fx::None)
        return;
    if (c.note == NoteOff) {
        fx = 0xC;
        param = 0;
    } else if (c.volume >= 0) {
        fx = 0xC;
        param = std::min(c.volume, 64);
    }
}

} // namespace

std::vector<std::uint8_t> writeMod(const Song &song) {
    if (song.channels != 4)
        throw std::invalid_argument("MOD needs 4 channels");
    if (song.instruments.size() > 31 || song.orders.empty() || song.orders.size() > 128 ||
        song.patterns.size() > 64)
        throw std::invalid_argument("MOD limits exceeded");

    Bytes out;
    out.text(song.name, 20);

    std::vector<std::vector<std::uint8_t>> data;
    std::vector<Tuning> tunings;
    // All 31 headers are written. Slots past the song's instruments are empty, with repeat length
    // 1 as the no-loop form, and add no entry to data or tunings.
    for (size_t i = 0; i < 31; ++i) {
        if (i >= song.instruments.size()) {
            out.zeros(22);
            out.be16(0);
            out.u8(0);
            out.u8(0);
            out.be16(0);
            out.be16(1);
            continue;
        }
        const Instrument &ins = song.instruments[i];
        const Sample &s = ins.sample;
        std::vector<std::uint8_t> pcm;
        for (std::int16_t v : s.pcm)
            pcm.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(to8bit(v))));
        // Lengths are counted in two-byte words, so an odd length gets a zero pad byte.
        if (pcm.size() % 2)
            pcm.push_back(0);
        // 131070 bytes is 65535 words, the most the 16-bit length field holds.
        if (pcm.size() > 131070)
            throw std::invalid_argument("MOD sample too long");
        Tuning t = tuningOf(s);
        tunings.push_back(t);
        out.text(s.name, 22);
        out.be16(static_cast<int>(pcm.size() / 2));
        // Finetune goes into the low nibble as two's complement, so -2 becomes 0x0E.
        out.u8(t.finetune & 0x0F);
        out.u8(std::clamp(ins.volume, 0, 64));
        if (s.loop && s.loopEnd > s.loopStart) {
            // Word-aligned loop; the writers' callers keep loops even so nothing shifts.
            std::uint32_t start = s.loopStart / 2;
            std::uint32_t len = (s.loopEnd - s.loopStart) / 2;
            out.be16(static_cast<int>(start));
            out.be16(static_cast<int>(len));
        } else {
            out.be16(0);
            out.be16(1);
        }
        data.push_back(std::move(pcm));
    }

    out.u8(static_cast<int>(song.orders.size()));
    out.u8(127);
    // The 128-entry order table is padded with pattern 0.
    for (size_t i = 0; i < 128; ++i)
        out.u8(i < song.orders.size() ? song.orders[i] : 0);
    out.text("M.K.", 4);

    // One past the highest pattern the orders name, and at least patterns.size(). A pattern
    // counted here but without data is written as 1024 zero bytes (64 rows × 4 channels × 4
    // bytes).
    int patternCount = *std::max_element(song.orders.begin(), song.orders.end()) + 1;
    patternCount = std::max(patternCount, static_cast<int>(song.patterns.size()));
    // ProTracker has no tempo or speed in its header: the first row sets them, on
    // channels without an effect (preferring ones that need no volume command either).
    const int firstPattern = song.orders.front();
    int tempoChannel = -1, speedChannel = -1;
    // Pass 0 takes only channels whose first cell has no effect, volume or note-off, because an
    // inserted command drops that cell's Cxx. Pass 1 accepts any channel without an effect. Tempo
    // is placed first, and speed gets a channel only when it is not 6. If no channel qualifies,
    // the command is left out.
    for (int pass = 0; pass < 2; ++pass)
        for (int ch = 0; ch < 4; ++ch) {
            const Cell &c = song.patterns[static_cast<size_t>(firstPattern)].at(0, ch);
            if (c.effect != Fx::None || ch == tempoChannel || ch == speedChannel ||
                (pass == 0 && (c.volume >= 0 || c.note == NoteOff)))
                continue;
            if (tempoChannel < 0)
                tempoChannel = ch;
            else if (speedChannel < 0 && song.speed != 6)
                speedChannel = ch;
        }

    for (int p = 0; p < patternCount; ++p) {
        if (static_cast<size_t>(p) >= song.patterns.size()) {
            out.zeros(64 * 16);
            continue;
        }
        const Pattern &pat = song.patterns[static_cast<size_t>(p)];
        if (pat.rows != 64)
            throw std::invalid_argument("MOD patterns have 64 rows");
        for (int row = 0; row < 64; ++row)
            for (int ch = 0; ch < 4; ++ch) {
                Cell c = pat.at(row, ch);
                if (p == firstPattern && row == 0 && ch == tempoChannel) {
                    c.effect = Fx::SetTempo;
                    c.param = static_cast<std::uint8_t>(std::clamp(song.tempo, 32, 255));
                    c.volume = -1;
                }
                if (p == firstPattern && row == 0 && ch == speedChannel) {
                    c.effect = Fx::SetSpeed;
                    c.param = static_cast<std::uint8_t>(std::clamp(song.speed, 1, 31));
                    c.volume = -1;
                }
                int sampleNo = c.instrument;
                int period = 0;
                if (c.note >= 0) {
                    // A note with no instrument is tuned by instrument 1's sample and tuning.
                    int ins = c.instrument > 0 ? c.instrument : 1;
                    const Sample &s = song.instruments[static_cast<size_t>(ins - 1)].sample;
                    period =
                        kPeriods[periodIndex(c.note, s, tunings[static_cast<size_t>(ins - 1)])];
                }
                int fx = 0, param = 0;
                effectOf(c, fx, param);
                // The cell is four bytes: sample high nibble with period bits 8..11, then period
                // low byte, then sample low nibble with the effect number, then the parameter.
                out.u8((sampleNo & 0xF0) | ((period >> 8) & 0x0F));
                out.u8(period & 0xFF);
                out.u8(((sampleNo & 0x0F) << 4) | fx);
                out.u8(param);
            }
    }
    for (const auto &d : data)
        out.append(d);
    return out.take();
}

} // namespace compose
