/*
 * Serializes a Song into an Impulse Tracker module image in one pass. writeIt checks the limits,
 * writes the header, channel settings and order list, then reserves an offset table. It then
 * writes instrument headers, sample headers and packed patterns, patching each block's start into
 * the table with put32. Sample data comes last, and each sample's offset is patched into its
 * header through the positions kept in sampleHeaderAt. packPattern turns cells into IT commands
 * through effectOf, and writeVolumeEnvelope converts envelope times to ticks with the tps derived
 * from the song tempo.
 */
#include "itwriter.h"

#include "bytes.h"
#include "xmwriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace compose {

namespace {

// Maps a cell's effect to IT's command number, where 1 is A, 2 is B and so on up to 24 for X. cmd
// stays 0 for Fx::None, which packPattern reads as an empty effect column.
void effectOf(const Cell &c, int &cmd, int &param) {
    cmd = 0;
    param = c.param;
    switch (c.effect) {
    case Fx::None:
        param = 0;
        break;
    case Fx::SetSpeed:
        cmd = 1;
        param = std::max<int>(c.param, 1);
        break; // Axx
    case Fx::SetTempo:
        cmd = 20;
        // Tempos below 32 are raised to 32, so Txx stays a plain tempo set rather than a tempo
        // slide.
        param = std::max<int>(c.param, 32);
        break; // Txx
    case Fx::PositionJump:
        cmd = 2;
        break; // Bxx
    case Fx::PatternBreak:
        cmd = 3;
        break; // Cxx, plain hex
    case Fx::VolumeSlide:
        cmd = 4;
        break; // Dxy
    case Fx::Vibrato:
        cmd = 8;
        break; // Hxy
    case Fx::SetPanning:
        cmd = 24;
        break; // Xxx
    case Fx::NoteDelay:
        cmd = 19;
        // S with D in the high nibble is the note delay, and the low nibble keeps the tick count:
        // a param of 3 becomes 0xD3.
        param = 0xD0 | (c.param & 0x0F);
        break; // SDx
    }
}

// Each cell with content is written in full with its own mask byte, and empty cells are skipped.
// No "same as last" mask bits are used, so nothing carries over between cells.
std::vector<std::uint8_t> packPattern(const Pattern &pat) {
    Bytes out;
    for (int row = 0; row < pat.rows; ++row) {
        for (int ch = 0; ch < pat.channels; ++ch) {
            const Cell &c = pat.at(row, ch);
            int cmd = 0, param = 0;
            effectOf(c, cmd, param);
            // Mask bits are 1 note, 2 instrument, 4 volume column and 8 effect. A negative volume
            // means the cell has no volume.
            int mask = (c.note != NoNote ? 1 : 0) | (c.instrument ? 2 : 0) |
                       (c.volume >= 0 ? 4 : 0) | (cmd ? 8 : 0);
            if (!mask)
                continue;
            // The channel number is 1-based, and bit 7 says a mask byte follows.
            out.u8((ch + 1) | 0x80);
            out.u8(mask);
            if (mask & 1)
                out.u8(c.note == NoteOff ? 255 : std::clamp(c.note, 0, 119));
            if (mask & 2)
                out.u8(c.instrument);
            if (mask & 4)
                out.u8(std::min(c.volume, 64));
            if (mask & 8) {
                out.u8(cmd);
                out.u8(param);
            }
        }
        // A zero ends the row. It is written even for empty rows, so the rows read back match
        // pat.rows.
        out.u8(0);
    }
    return out.take();
}

void writeVolumeEnvelope(Bytes &out, const Envelope &env, double tps) {
    int n = static_cast<int>(std::min<size_t>(env.points.size(), 25));
    // Bit 0 enables the envelope only when it has nodes, and bit 2 turns on the sustain loop.
    int flags = n > 0 ? 1 : 0;
    if (n > 0 && env.sustain >= 0)
        flags |= 4;
    out.u8(flags);
    out.u8(n);
    out.u8(0);
    out.u8(0);
    // The sustain loop begins and ends on one node, so the volume holds there until note-off. A
    // negative sustain writes 0 with the flag left clear.
    out.u8(std::max(env.sustain, 0));
    out.u8(std::max(env.sustain, 0));
    int lastTick = -1;
    for (int i = 0; i < 25; ++i) {
        if (i < n) {
            const EnvPoint &p = env.points[static_cast<size_t>(i)];
            // Node ticks must rise. With tps 40, times 0 and 0.01 s both round to tick 0, so the
            // second node is stored at tick 1.
            int tick = std::max(static_cast<int>(std::lround(p.time * tps)), lastTick + 1);
            lastTick = tick;
            out.u8(std::clamp(p.value, 0, 64));
            out.le16(tick);
        } else {
            out.zeros(3);
        }
    }
    out.u8(0);
}

void writeFlatEnvelope(Bytes &out) {
    // Disabled panning or pitch envelope with two neutral nodes.
    out.u8(0);
    out.u8(2);
    out.zeros(4);
    out.u8(0);
    out.le16(0);
    out.u8(0);
    out.le16(100);
    out.zeros(23 * 3);
    out.u8(0);
}

} // namespace

// Throws std::invalid_argument when a count is over the limits checked here, or when a pattern's
// channels differ from song.channels or its rows fall outside 1..200.
std::vector<std::uint8_t> writeIt(const Song &song) {
    if (song.channels < 1 || song.channels > 64 || song.orders.empty() ||
        song.orders.size() > 255 || song.instruments.size() > 99 || song.patterns.size() > 200)
        throw std::invalid_argument("IT limits exceeded");
    const double tps = ticksPerSecond(song.tempo);
    // One more order than the song has, to hold the 255 end marker written after the list.
    const int ordNum = static_cast<int>(song.orders.size()) + 1;
    const int insNum = static_cast<int>(song.instruments.size());
    const int patNum = static_cast<int>(song.patterns.size());

    Bytes out;
    out.text("IMPM", 4);
    out.text(song.name, 26);
    out.u8(4); // row highlight: minor
    out.u8(16);
    out.le16(ordNum);
    out.le16(insNum);
    out.le16(insNum); // one sample per instrument
    out.le16(patNum);
    out.le16(0x0214);
    out.le16(0x0214);
    out.le16(0x01 | 0x04 | 0x08); // stereo, instruments, linear slides
    out.le16(0);
    // IT global volume runs 0..128, so it is doubled: the default 64 writes 128.
    out.u8(std::clamp(song.globalVolume * 2, 0, 128));
    out.u8(48); // mixing volume
    out.u8(song.speed);
    out.u8(song.tempo);
    out.u8(128); // full stereo separation
    out.u8(0);
    out.le16(0);
    out.le32(0);
    out.le32(0);
    for (int ch = 0; ch < 64; ++ch) {
        // Channels past channelPan's end sit at centre 32. Channels past song.channels get bit 7,
        // which disables them.
        int pan = ch < static_cast<int>(song.channelPan.size()) ? song.channelPan[ch] : 32;
        out.u8(ch < song.channels ? std::clamp(pan, 0, 64) : (32 | 0x80));
    }
    for (int ch = 0; ch < 64; ++ch)
        out.u8(64);
    for (int o : song.orders)
        out.u8(o);
    out.u8(255);

    const size_t offsetTable = out.size();
    // Reserves insNum instrument offsets, then insNum sample offsets, then patNum pattern offsets,
    // 4 bytes each. The loops below fill each slot as its block starts.
    out.zeros(static_cast<size_t>(4 * (insNum * 2 + patNum)));

    std::vector<size_t> sampleHeaderAt;
    for (int i = 0; i < insNum; ++i) {
        const Instrument &ins = song.instruments[static_cast<size_t>(i)];
        out.put32(offsetTable + 4 * i, static_cast<std::uint32_t>(out.size()));
        out.text("IMPI", 4);
        out.text("", 12);
        out.u8(0);
        out.u8(ins.newNoteAction);
        out.u8(0);
        out.u8(0);
        // Fadeout is subtracted from 1024 each tick, so silence after fadeoutSeconds needs 1024 /
        // (seconds × tps). For example, 1 s at tps 40 gives 26.
        int fade = ins.fadeoutSeconds > 0
                       ? static_cast<int>(std::lround(1024.0 / (ins.fadeoutSeconds * tps)))
                       : 0;
        out.le16(std::clamp(fade, 0, 256));
        out.u8(0);
        out.u8(60);
        out.u8(128);
        // Quarters the 0..255 pan to IT's 0..64, so 128 becomes 32.
        out.u8(std::clamp(ins.pan / 4, 0, 64)); // default pan, in use
        out.u8(0);
        out.u8(0);
        out.le16(0x0214);
        out.u8(1);
        out.u8(0);
        out.text(ins.sample.name, 26);
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.le16(0);
        // Every one of the 120 notes plays at its own pitch on this instrument's sample, i + 1.
        for (int n = 0; n < 120; ++n) {
            out.u8(n);
            out.u8(i + 1);
        }
        writeVolumeEnvelope(out, ins.envelope, tps);
        writeFlatEnvelope(out);
        writeFlatEnvelope(out);
        out.zeros(4);
    }

    for (int i = 0; i < insNum; ++i) {
        const Instrument &ins = song.instruments[static_cast<size_t>(i)];
        const Sample &s = ins.sample;
        out.put32(offsetTable + 4 * (insNum + i), static_cast<std::uint32_t>(out.size()));
        sampleHeaderAt.push_back(out.size());
        const std::uint32_t frames = static_cast<std::uint32_t>(s.pcm.size());
        // The loop is written only when its end lies after its start and within the frames.
        // Otherwise both points are 0 and flag 0x10 stays clear.
        bool loop = s.loop && s.loopEnd > s.loopStart && s.loopEnd <= frames;
        out.text("IMPS", 4);
        out.text("", 12);
        out.u8(0);
        out.u8(64);
        out.u8(0x01 | (s.sixteenBit ? 0x02 : 0) | (loop ? 0x10 : 0));
        out.u8(std::clamp(ins.volume, 0, 64));
        out.text(s.name, 26);
        out.u8(0x01); // signed samples
        out.u8(32);   // sample panning not used
        out.le32(frames);
        out.le32(loop ? s.loopStart : 0);
        out.le32(loop ? s.loopEnd : 0);
        // IT tunes by the rate that plays note 60. A 44100 Hz sample with baseNote 72 sounds note
        // 60 at 22050 Hz.
        double c5 = s.rate * std::pow(2.0, (60 - s.baseNote) / 12.0);
        out.le32(static_cast<std::uint32_t>(std::lround(c5)));
        out.le32(0);
        out.le32(0);
        out.le32(0); // data offset, filled below
        out.zeros(4);
    }

    for (int p = 0; p < patNum; ++p) {
        const Pattern &pat = song.patterns[static_cast<size_t>(p)];
        if (pat.channels != song.channels || pat.rows < 1 || pat.rows > 200)
            throw std::invalid_argument("IT pattern shape");
        out.put32(offsetTable + 4 * (2 * insNum + p), static_cast<std::uint32_t>(out.size()));
        std::vector<std::uint8_t> packed = packPattern(pat);
        out.le16(static_cast<int>(packed.size()));
        out.le16(pat.rows);
        out.zeros(4);
        out.append(packed);
    }

    for (int i = 0; i < insNum; ++i) {
        const Sample &s = song.instruments[static_cast<size_t>(i)].sample;
        // The data offset sits 0x48 bytes into the sample header, and this sample's data begins
        // here.
        out.put32(sampleHeaderAt[static_cast<size_t>(i)] + 0x48,
                  static_cast<std::uint32_t>(out.size()));
        // Sixteen-bit frames are written as little-endian words. Otherwise to8bit rounds each
        // frame to its high byte, capped at 127.
        for (std::int16_t v : s.pcm) {
            if (s.sixteenBit)
                out.le16(static_cast<std::uint16_t>(v));
            else
                out.u8(to8bit(v) & 0xFF);
        }
    }
    return out.take();
}

} // namespace compose
