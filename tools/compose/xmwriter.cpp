/*
 * Serialises a Song into a FastTracker 2 XM byte stream. The stream is a fixed header with a
 * 256-entry order table, then each pattern compressed by packPattern, then each instrument with
 * its volume envelope from writeEnvelope, one sample header and delta-coded sample data. Limits
 * are checked in writeXm, which throws std::invalid_argument. A bad pattern shape is found only
 * once the writer reaches that pattern, so the partly written buffer is discarded. Envelope times
 * and fadeout are given in seconds and are turned into ticks with ticksPerSecond(song.tempo).
 */
#include "xmwriter.h"

#include "bytes.h"
#include "protracker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace compose {

namespace {

// Cells go row by row, channel by channel. A cell is either five raw bytes, or a byte with bit 7
// set whose low five bits say which of note, instrument, volume, effect and parameter follow. An
// empty cell is the single byte 0x80.
std::vector<std::uint8_t> packPattern(const Pattern &pat) {
    Bytes out;
    for (int row = 0; row < pat.rows; ++row)
        for (int ch = 0; ch < pat.channels; ++ch) {
            const Cell &c = pat.at(row, ch);
            int note = 0;
            if (c.note == NoteOff)
                note = 97;
            else if (c.note >= 0)
                note = std::clamp(c.note - 11, 1, 96); // note 49 (C-4) = MIDI 60
            int ins = c.instrument;
            // Volume column values 0x10..0x50 set volume 0..64, so volume 40 becomes 0x38. Volume
            // 0 becomes 0x10, which is non-zero, so it is still written.
            int vol = c.volume >= 0 ? 0x10 + std::min(c.volume, 64) : 0;
            int fx = 0, param = 0;
            protrackerEffect(c, fx, param);
            int mask =
                (note ? 1 : 0) | (ins ? 2 : 0) | (vol ? 4 : 0) | (fx ? 8 : 0) | (param ? 16 : 0);
            // When all five fields are present, the plain five-byte form is shorter than a mask
            // byte plus five. Its first byte, a note of at most 97, never has bit 7 set.
            if (mask == 31) {
                out.u8(note);
                out.u8(ins);
                out.u8(vol);
                out.u8(fx);
                out.u8(param);
                continue;
            }
            out.u8(0x80 | mask);
            if (note)
                out.u8(note);
            if (ins)
                out.u8(ins);
            if (vol)
                out.u8(vol);
            if (fx)
                out.u8(fx);
            if (param)
                out.u8(param);
        }
    return out.take();
}

// Always writes twelve points of four bytes each, zero-filling unused points and dropping any
// beyond twelve. At 50 ticks/s the times 0, 0.05, 0.3 and 0.8 become ticks 0, 3, 15 and 40. lround
// rounds 2.5 up.
void writeEnvelope(Bytes &out, const Envelope &env, double tps) {
    int n = static_cast<int>(std::min<size_t>(env.points.size(), 12));
    int lastTick = -1;
    for (int i = 0; i < 12; ++i) {
        if (i < n) {
            int tick = static_cast<int>(std::lround(env.points[static_cast<size_t>(i)].time * tps));
            tick = std::max(tick, lastTick + 1); // points must move forward
            lastTick = tick;
            out.le16(tick);
            out.le16(std::clamp(env.points[static_cast<size_t>(i)].value, 0, 64));
        } else {
            out.le16(0);
            out.le16(0);
        }
    }
}

} // namespace

std::vector<std::uint8_t> writeXm(const Song &song) {
    // 256 is the size of the order table and 32 is the channel limit. Checking before any output
    // means invalid songs produce no bytes.
    if (song.channels < 1 || song.channels > 32 || song.orders.empty() ||
        song.orders.size() > 256 || song.instruments.size() > 128)
        throw std::invalid_argument("XM limits exceeded");
    // Tempo 125 gives 50 ticks per second.
    const double tps = ticksPerSecond(song.tempo);

    Bytes out;
    out.text("Extended Module: ", 17);
    out.text(song.name, 20);
    out.u8(0x1A);
    out.text("Velwyn compose", 20);
    out.le16(0x0104);
    out.le32(276);
    out.le16(static_cast<int>(song.orders.size()));
    out.le16(song.restart);
    out.le16(song.channels);
    out.le16(static_cast<int>(song.patterns.size()));
    out.le16(static_cast<int>(song.instruments.size()));
    out.le16(1); // linear frequency table
    out.le16(song.speed);
    out.le16(song.tempo);
    // The order table is always 256 bytes, with zeros after the last order.
    for (size_t i = 0; i < 256; ++i)
        out.u8(i < song.orders.size() ? song.orders[i] : 0);

    for (const Pattern &pat : song.patterns) {
        if (pat.channels != song.channels || pat.rows < 1 || pat.rows > 256)
            throw std::invalid_argument("XM pattern shape");
        std::vector<std::uint8_t> packed = packPattern(pat);
        // Each pattern header gives its length (9), packing type 0, the row count and the packed
        // data size in bytes.
        out.le32(9);
        out.u8(0);
        out.le16(pat.rows);
        out.le16(static_cast<int>(packed.size()));
        out.append(packed);
    }

    for (const Instrument &ins : song.instruments) {
        const Sample &s = ins.sample;
        // The instrument header size is followed by its name, type, sample count 1 and the 40-byte
        // sample header size.
        out.le32(263);
        out.text(s.name, 22);
        out.u8(0);
        out.le16(1);
        out.le32(40);
        out.zeros(96); // every note plays sample 0
        writeEnvelope(out, ins.envelope, tps);
        // The panning envelope is written from an empty Envelope, so it is twelve zero points.
        writeEnvelope(out, Envelope{}, tps);
        // Matches the twelve-point cut in writeEnvelope, so the point count never exceeds the
        // points written.
        int points = static_cast<int>(std::min<size_t>(ins.envelope.points.size(), 12));
        out.u8(points);
        out.u8(0);
        out.u8(std::max(ins.envelope.sustain, 0));
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.u8(0);
        int volType = 0;
        if (points > 0)
            volType = 1 | (ins.envelope.sustain >= 0 ? 2 : 0);
        out.u8(volType);
        out.u8(0);
        out.zeros(4); // no auto-vibrato
        // Volume starts at 32768 and drops by fade per tick, reaching zero after about
        // fadeoutSeconds. For example, 2 s at 50 ticks/s gives 32768 / 100 ≈ 328.
        int fade = ins.fadeoutSeconds > 0
                       ? static_cast<int>(std::lround(32768.0 / (ins.fadeoutSeconds * tps)))
                       : 0;
        out.le16(std::clamp(fade, 0, 0xFFF));
        out.zeros(22);

        // Sample header.
        const int bytesPer = s.sixteenBit ? 2 : 1;
        const std::uint32_t frames = static_cast<std::uint32_t>(s.pcm.size());
        // Length, loop start and loop length are in bytes, so for 16-bit samples each is frames
        // times 2.
        out.le32(frames * bytesPer);
        // The loop is written only when its range is non-empty and inside the sample. Otherwise
        // start, length and the loop flag are all zero.
        bool loop = s.loop && s.loopEnd > s.loopStart && s.loopEnd <= frames;
        out.le32(loop ? s.loopStart * bytesPer : 0);
        out.le32(loop ? (s.loopEnd - s.loopStart) * bytesPer : 0);
        out.u8(std::clamp(ins.volume, 0, 64));
        // x is the pitch shift in semitones. Its nearest integer becomes the relative note and the
        // remainder becomes finetune in 1/128 semitone, so x = -0.3 gives relative note 0 and
        // finetune -38.
        double x = 60 - s.baseNote + semitonesAbove8363(s.rate);
        int rel = static_cast<int>(std::lround(x));
        int fine = std::clamp(static_cast<int>(std::lround((x - rel) * 128.0)), -128, 127);
        out.u8(static_cast<std::uint8_t>(static_cast<std::int8_t>(fine)));
        // Bit 0 is a forward loop and bit 4 marks 16-bit data.
        out.u8((loop ? 1 : 0) | (s.sixteenBit ? 0x10 : 0));
        out.u8(std::clamp(ins.pan, 0, 255));
        out.u8(static_cast<std::uint8_t>(static_cast<std::int8_t>(std::clamp(rel, -96, 95))));
        out.u8(0);
        out.text(s.name, 22);

        // Delta-coded sample data.
        if (s.sixteenBit) {
            // Each value is stored as its difference from the previous one, wrapping through
            // uint16. For example, 100 then 90 are written as 100 and 0xFFF6.
            std::int16_t prev = 0;
            for (std::int16_t v : s.pcm) {
                out.le16(static_cast<std::uint16_t>(v - prev));
                prev = v;
            }
        } else {
            int prev = 0;
            for (std::int16_t v : s.pcm) {
                // 8-bit deltas are taken after conversion with to8bit, modulo 256.
                int b = to8bit(v);
                out.u8((b - prev) & 0xFF);
                prev = b;
            }
        }
    }
    return out.take();
}

} // namespace compose
