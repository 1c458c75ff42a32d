/*
 * Turns a PieceRecipe into a Song of tracker patterns that loops. Builder walks the form bar by
 * bar and produces timed note Events for pad, arpeggio, bass, counter line, bells and a lead
 * melody built from motifs in four-bar phrases, all worked out as scale degrees of the recipe's
 * Key. echo then copies the lead notes to the echo voice. arrange sorts the events by channel,
 * writes them into four-bar patterns, ends sustained looping notes with volume slides (Mod) or
 * note-offs, and puts a position jump on the last row. Builder keeps the lead degree, counter
 * degree and last pad voicing between calls, so sections must be fed in order.
 */
#include "arranger.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

namespace compose {

namespace {

int floorDiv(int a, int b) {
    // Floor division for positive b; plain / truncates toward zero. floorDiv(-1, 7) is -1 and
    // floorDiv(-8, 7) is -2.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int mod7(int d) {
    // Always gives 0–6, even for negative degrees: mod7(-1) is 6.
    return ((d % 7) + 7) % 7;
}

struct Event {
    // row counts from the start of the piece; volume ends up within 1–64 once it passes through
    // add.
    int channel, row, length, pitch, instrument, volume;
};

bool isChordDegree(const Chord &c, int d) {
    // Offsets are counted from the chord's root degree: 0, 2 and 4 make the triad, 6 is the
    // seventh when size ≥ 4, and 1 (the ninth) counts when size ≥ 5.
    int r = mod7(d - c.degree);
    return r == 0 || r == 2 || r == 4 || (c.size >= 4 && r == 6) || (c.size >= 5 && r == 1);
}

// Nearest chord tone to degree d, looking upwards first on ties.
int nearestChordDegree(const Chord &c, int d) {
    // Example: for a triad on degree 0 and d = 3, k = 1 tries 4 before 2, so 4 is returned.
    for (int k = 0; k < 7; ++k) {
        if (isChordDegree(c, d + k))
            return d + k;
        if (isChordDegree(c, d - k))
            return d - k;
    }
    return d;
}

Motif inverted(const Motif &m) {
    Motif r = m;
    // Negating steps mirrors the motif around its anchor degree.
    for (auto &n : r)
        n.step = -n.step;
    return r;
}

// First half of the motif at half speed.
Motif augmented(const Motif &m, int rowsPerBar) {
    // Example with 16 rows per bar: a note at onset 4 of length 2 becomes onset 8 of length 4, and
    // a note at onset 8 is dropped.
    Motif r;
    for (const auto &n : m)
        if (n.onset < rowsPerBar / 2)
            r.push_back({n.onset * 2, n.length * 2, n.step});
    return r;
}

// Fills thirds with passing notes and decorates repeated notes with an upper neighbour.
Motif ornamented(const Motif &m) {
    Motif r;
    for (size_t i = 0; i < m.size(); ++i) {
        MotifNote a = m[i];
        // The last note is compared with itself, so its gap is 0 and it gets the upper neighbour
        // if it is long enough.
        int next = i + 1 < m.size() ? m[i + 1].step : a.step;
        int gap = next - a.step;
        // Only notes of at least 4 rows split in two. Example: step 0 of length 4 followed by step
        // 2 becomes steps 0 and 1, each 2 rows long; followed by 0, it becomes 0 and 1.
        if (a.length >= 4 && (std::abs(gap) == 2 || gap == 0)) {
            int half = a.length / 2;
            r.push_back({a.onset, half, a.step});
            r.push_back(
                {a.onset + half, a.length - half, gap == 0 ? a.step + 1 : a.step + gap / 2});
        } else {
            r.push_back(a);
        }
    }
    return r;
}

class Builder {
  public:
    explicit Builder(const PieceRecipe &s) : m_s(s), m_rowsPerBar(s.beatsPerBar * s.rowsPerBeat) {
        // Lead and counter lines start on the degree nearest the middle of their ranges.
        m_degree = s.key.degreeNear((s.lead.low + s.lead.high) / 2);
        m_counter = s.key.degreeNear((s.counter.low + s.counter.high) / 2);
    }

    void section(const Section &sec, int bar0) {
        const int bars = static_cast<int>(sec.chords.size());
        for (int b = 0; b < bars; ++b) {
            const Chord &c = sec.chords[static_cast<size_t>(b)];
            int row = (bar0 + b) * m_rowsPerBar;
            if (sec.pad)
                pad(c, row, sec.dynamics);
            else
                m_padLast.clear();
            if (sec.arp)
                arp(c, row, sec.dynamics);
            if (sec.bass)
                bass(c, row, sec.dynamics);
            if (sec.counter)
                counter(c, row, sec.dynamics);
            // Bells sound for two bars, so they start only on even bars, and their turn alternates
            // between bell bars.
            if (sec.bells && b % 2 == 0)
                bells(c, row, sec.dynamics, b / 2);
        }
        if (sec.melody != Melody::None)
            for (int p = 0; p * 4 < bars; ++p)
                phrase(sec, bar0 + 4 * p, &sec.chords[static_cast<size_t>(4 * p)], p % 2 == 1,
                       sec.closing && (p + 1) * 4 >= bars);
    }

    void echo() {
        if (!m_s.echo.instrument)
            return;
        // Lead notes are collected first because add appends to m_events while the loop runs.
        std::vector<Event> leads;
        for (const Event &e : m_events)
            if (e.instrument == m_s.lead.instrument && isLeadChannel(e.channel))
                leads.push_back(e);
        for (const Event &e : leads)
            add(m_s.echo, e.row + m_s.echoDelay, e.length, e.pitch, e.volume * 45 / 100 - 4);
    }

    std::vector<Event> &events() { return m_events; }

  private:
    bool isLeadChannel(int ch) const {
        return std::find(m_s.lead.channels.begin(), m_s.lead.channels.end(), ch) !=
               m_s.lead.channels.end();
    }

    int fold(int pitch, const VoiceRecipe &v) const {
        // Moves the pitch by octaves into the voice's range.
        while (pitch > v.high)
            pitch -= 12;
        while (pitch < v.low)
            pitch += 12;
        return pitch;
    }

    void add(const VoiceRecipe &v, int row, int length, int pitch, int volume, int channel = -1) {
        // A voice with no instrument or no channels produces nothing.
        if (!v.instrument || v.channels.empty())
            return;
        if (channel < 0) {
            // With no channel given, each voice cycles through its own channels: with {4, 5},
            // notes go to 4, 5, 4. The counter is keyed by the voice's address in the recipe.
            int &turn = m_turn[&v];
            channel = v.channels[static_cast<size_t>(turn % static_cast<int>(v.channels.size()))];
            ++turn;
        }
        m_events.push_back(
            {channel, row, length, fold(pitch, v), v.instrument, std::clamp(volume, 1, 64)});
    }

    std::vector<int> chordPitchClasses(const Chord &c) const {
        std::vector<int> pcs;
        for (int i = 0; i < c.size; ++i)
            pcs.push_back(((m_s.key.pitch(c.degree + 2 * i) % 12) + 12) % 12);
        return pcs;
    }

    void pad(const Chord &c, int row, int dyn) {
        const VoiceRecipe &v = m_s.pad;
        if (!v.instrument)
            return;
        std::vector<int> pcs = chordPitchClasses(c);
        // The third is pcs[1], so the chord needs at least two tones.
        int third = pcs[1];
        int seventh = pcs.size() >= 4 ? pcs[3] : -1;
        std::vector<int> cand;
        for (int p = v.low; p <= v.high; ++p)
            if (std::find(pcs.begin(), pcs.end(), p % 12) != pcs.end())
                cand.push_back(p);
        // With twice as many channels as voices, a moving voice changes channel so the
        // old note releases while the new one swells (XM has no new-note actions).
        const int channels = static_cast<int>(v.channels.size());
        // Example: 6 channels give 3 voices, voice i owning channels i and i + 3. With 4 channels
        // there are 4 voices and no switching.
        const int n = channels >= 6 ? channels / 2 : channels;
        std::vector<int> best;
        int bestCost = 1 << 30;
        // Small search over close voicings that keep the third (and the seventh).
        std::vector<int> idx(static_cast<size_t>(n));
        // A voicing is rejected if it spans more than 14 semitones, repeats a pitch class, or
        // lacks the third or seventh. Its cost is the total movement from the last voicing, or
        // else how far its outer notes' centre lies from the range's centre. The first voicing
        // found wins on ties.
        auto consider = [&](const std::vector<int> &ps) {
            if (ps.back() - ps.front() > 14)
                return;
            bool hasThird = false, hasSeventh = seventh < 0;
            for (size_t i = 0; i < ps.size(); ++i) {
                if (ps[i] % 12 == third)
                    hasThird = true;
                if (ps[i] % 12 == seventh)
                    hasSeventh = true;
                for (size_t j = 0; j < i; ++j)
                    if (ps[i] % 12 == ps[j] % 12)
                        return;
            }
            if (!hasThird || !hasSeventh)
                return;
            int cost = 0;
            if (m_padLast.size() == ps.size())
                for (size_t i = 0; i < ps.size(); ++i)
                    cost += std::abs(ps[i] - m_padLast[i]);
            else
                cost = std::abs(ps.front() + ps.back() - v.low - v.high);
            if (cost < bestCost) {
                bestCost = cost;
                best = ps;
            }
        };
        std::vector<int> ps;
        // Enumerates every ascending n-note combination of candidates, so front and back are the
        // lowest and highest notes.
        std::function<void(size_t)> rec = [&](size_t from) {
            if (static_cast<int>(ps.size()) == n) {
                consider(ps);
                return;
            }
            for (size_t i = from; i < cand.size(); ++i) {
                ps.push_back(cand[i]);
                rec(i + 1);
                ps.pop_back();
            }
        };
        rec(0);
        // If no voicing fits, the bar has no pad and the previous voicing is kept.
        if (best.empty())
            return;
        for (int i = 0; i < n; ++i) {
            bool held = m_padLast.size() == best.size() &&
                        m_padLast[static_cast<size_t>(i)] == best[static_cast<size_t>(i)];
            auto it = m_padEvent.find(i);
            // A voice on the same pitch whose event ends exactly at this row is extended by a bar
            // instead of being struck again. m_padEvent stores indices, which stay valid as
            // m_events grows.
            if (held && it != m_padEvent.end() &&
                m_events[it->second].row + m_events[it->second].length == row) {
                m_events[it->second].length += m_rowsPerBar;
                continue;
            }
            int &flip = m_padFlip[i];
            // Switching happens only when there are spare channels: voice 1 of 6 channels
            // alternates between 1 and 4.
            if (channels > n)
                flip = 1 - flip;
            int ch = v.channels[static_cast<size_t>(i + n * flip)];
            m_padEvent[i] = m_events.size();
            // Lower voices are louder, by 2 per voice.
            add(v, row, m_rowsPerBar, best[static_cast<size_t>(i)], v.volume + dyn - 2 * i, ch);
        }
        m_padLast = best;
    }

    void arp(const Chord &c, int row, int dyn) {
        const VoiceRecipe &v = m_s.arp;
        int base = c.degree;
        // These two loops leave the root's pitch within [low, low + 12).
        while (m_s.key.pitch(base) < v.low)
            base += 7;
        while (m_s.key.pitch(base) - 12 >= v.low)
            base -= 7;
        std::vector<int> tones;
        // Up to four chord tones per octave over three octaves, so a triad gives 9 tones.
        int per = std::min(c.size, 4);
        for (int o = 0; o < 3; ++o)
            for (int i = 0; i < per; ++i)
                tones.push_back(m_s.key.pitch(base + 7 * o + 2 * i));
        const int steps = m_rowsPerBar / m_s.arpStep;
        for (int t = 0; t < steps; ++t) {
            int idx = m_s.arpPattern[static_cast<size_t>(t) % m_s.arpPattern.size()];
            int pitch =
                tones[static_cast<size_t>(std::clamp(idx, 0, static_cast<int>(tones.size()) - 1))];
            // Example with 4 rows per beat and arpStep 2: step 0 gets +4, step 2 (row 4) gets +1,
            // and step 1 gets -2.
            int accent = t == 0 ? 4 : (t * m_s.arpStep) % m_s.rowsPerBeat == 0 ? 1 : -2;
            // Each note lasts two steps, so it overlaps the next one.
            add(v, row + t * m_s.arpStep, m_s.arpStep * 2, pitch, v.volume + dyn + accent);
        }
    }

    void bass(const Chord &c, int row, int dyn) {
        const VoiceRecipe &v = m_s.bass;
        int root = m_s.key.pitch(c.degree);
        if (m_s.bassFifth) {
            // In triple time the root holds two beats and the lower note the last beat; otherwise
            // each takes half a bar. The second note is the degree four above the root, taken down
            // an octave.
            int half = m_s.beatsPerBar == 3 ? 2 * m_s.rowsPerBeat : m_rowsPerBar / 2;
            add(v, row, half, root, v.volume + dyn);
            add(v, row + half, m_rowsPerBar - half, m_s.key.pitch(c.degree + 4) - 12,
                v.volume + dyn - 6);
        } else {
            add(v, row, m_rowsPerBar, root, v.volume + dyn);
        }
    }

    void counter(const Chord &c, int row, int dyn) {
        const VoiceRecipe &v = m_s.counter;
        const int notes = m_s.beatsPerBar == 4 ? 2 : 1;
        const int len = m_rowsPerBar / notes;
        for (int k = 0; k < notes; ++k) {
            // Move by the smallest step to a chord tone other than the root.
            int best = m_counter, bestDist = 99;
            // Staying put costs as much as moving two degrees, so a one-step neighbour beats
            // holding. The scan runs upward with a strict <, so ties go to the lower degree. If no
            // chord tone lies within 3, the line stays where it is.
            for (int d = m_counter - 3; d <= m_counter + 3; ++d) {
                if (!isChordDegree(c, d) || mod7(d - c.degree) == 0)
                    continue;
                int dist = std::abs(d - m_counter) + (d == m_counter ? 2 : 0);
                if (dist < bestDist) {
                    bestDist = dist;
                    best = d;
                }
            }
            m_counter = best;
            while (m_s.key.pitch(m_counter) > v.high)
                m_counter -= 7;
            while (m_s.key.pitch(m_counter) < v.low)
                m_counter += 7;
            add(v, row + k * len, len, m_s.key.pitch(m_counter), v.volume + dyn - 3 * k);
        }
    }

    void bells(const Chord &c, int row, int dyn, int turn) {
        const VoiceRecipe &v = m_s.bells;
        // Bell bars alternate between the fifth (+4) and the octave (+7). The second note, an
        // octave-up third (+9), starts a bar and a half in and is 8 quieter.
        int d = c.degree + (turn % 2 ? 4 : 7);
        add(v, row, 2 * m_rowsPerBar, m_s.key.pitch(d), v.volume + dyn);
        add(v, row + m_rowsPerBar + m_rowsPerBar / 2, m_rowsPerBar, m_s.key.pitch(c.degree + 9),
            v.volume + dyn - 8);
    }

    int clampDegree(int d) const {
        // Moves the degree by octaves until its pitch lies in the lead's range.
        while (m_s.key.pitch(d) > m_s.lead.high)
            d -= 7;
        while (m_s.key.pitch(d) < m_s.lead.low)
            d += 7;
        return d;
    }

    void phrase(const Section &sec, int bar0, const Chord *ch, bool consequent, bool closing) {
        const Melody kind = sec.melody;
        const Motif &base = kind == Melody::Contrast ? m_s.motifB : m_s.motifA;
        // Bar 0 starts from the current lead degree. Bar 1 moves by the sequence step, downward in
        // an answering phrase. Bar 2 moves up by 1, or by 2 for Contrast.
        const int shift[3] = {0, consequent ? -m_s.sequenceStep : m_s.sequenceStep,
                              kind == Melody::Contrast ? 2 : 1};
        const int vol = m_s.lead.volume + sec.dynamics;
        int prevAnchor = m_degree;
        for (int b = 0; b < 3; ++b) {
            Motif m = base;
            if (b == 2) {
                if (kind == Melody::Contrast)
                    m = augmented(base, m_rowsPerBar);
                else if (consequent || kind == Melody::Sequence)
                    m = inverted(base);
            }
            if (kind == Melody::Ornamented)
                m = ornamented(m);
            if (kind == Melody::Fragment && b > 0)
                m = {{0, m_rowsPerBar, 0}};
            // Each bar restates the motif from the previous bar's starting note, moved by
            // the sequence step, so the phrase keeps one clear contour.
            int anchor =
                clampDegree(nearestChordDegree(ch[b], (b == 0 ? m_degree : prevAnchor) + shift[b]));
            prevAnchor = anchor;
            int row = (bar0 + b) * m_rowsPerBar;
            for (const MotifNote &n : m) {
                int d = anchor + n.step;
                // Downbeats and held notes rest on the harmony; short notes between them
                // may pass through the scale.
                if (n.onset == 0 || n.length > m_s.rowsPerBeat)
                    d = nearestChordDegree(ch[b], d);
                d = clampDegree(d);
                add(m_s.lead, row + n.onset, n.length, m_s.key.pitch(d),
                    vol + (n.onset == 0 ? 3 : 0) - (n.length < m_s.rowsPerBeat ? 3 : 0));
                // m_degree follows the last note, so the cadence and the next phrase continue from
                // it.
                m_degree = d;
            }
        }
        // Cadence bar: a long chord tone (the root to close a period), then a pickup.
        const Chord &c = ch[3];
        int target = nearestChordDegree(c, m_degree);
        // An answering or closing phrase ends on the nearest root, checking downward first.
        // Example: chord on 0 and m_degree 3 give target 0. Otherwise the nearest chord tone is
        // used, moved up to the third if it is the root, so the phrase stays open.
        if (consequent || closing) {
            target = m_degree;
            for (int k = 0; k < 7; ++k) {
                if (mod7(m_degree - k - c.degree) == 0) {
                    target = m_degree - k;
                    break;
                }
                if (mod7(m_degree + k - c.degree) == 0) {
                    target = m_degree + k;
                    break;
                }
            }
        } else if (mod7(target - c.degree) == 0) {
            target += 2;
        }
        target = clampDegree(target);
        int row = (bar0 + 3) * m_rowsPerBar;
        if (kind == Melody::Fragment) {
            add(m_s.lead, row, m_rowsPerBar, m_s.key.pitch(target), vol - 4);
        } else {
            // The cadence note holds all but the last beat, then a pickup one degree away: down
            // after an answering phrase, up otherwise.
            int held = m_rowsPerBar - m_s.rowsPerBeat;
            add(m_s.lead, row, held, m_s.key.pitch(target), vol);
            int pickup = clampDegree(target + (consequent ? -1 : 1));
            add(m_s.lead, row + held, m_s.rowsPerBeat, m_s.key.pitch(pickup), vol - 6);
            target = pickup;
        }
        m_degree = target;
    }

    const PieceRecipe &m_s;
    const int m_rowsPerBar;
    std::vector<Event> m_events;
    // Round-robin position for each voice, keyed by the address of the voice inside m_s.
    std::map<const VoiceRecipe *, int> m_turn;
    std::map<int, size_t> m_padEvent; // voice -> its sounding event
    std::map<int, int> m_padFlip;     // voice -> which of its two channels
    // Ascending pitches of the last sounding pad voicing; empty after a bar without pad.
    std::vector<int> m_padLast;
    int m_degree;
    int m_counter;
};

} // namespace

int Key::pitch(int degree) const {
    // Degree 7 is the tonic an octave up. Degree -1 gives steps[6] - 12, one octave below the
    // seventh step.
    return tonic + steps[static_cast<size_t>(mod7(degree))] + 12 * floorDiv(degree, 7);
}

int Key::degreeNear(int midi) const {
    int best = 0, bestDist = 1 << 30;
    // Searches four octaves either way; the first closest degree wins, so ties go to the lower
    // degree.
    for (int d = -28; d <= 28; ++d) {
        int dist = std::abs(pitch(d) - midi);
        if (dist < bestDist) {
            bestDist = dist;
            best = d;
        }
    }
    return best;
}

double pieceSeconds(const PieceRecipe &piece) {
    int bars = 0;
    for (const Section &s : piece.form)
        bars += static_cast<int>(s.chords.size());
    // Each row lasts speed ticks of 2.5 / tempo seconds. Example: 32 bars of 4 beats × 4 rows at
    // speed 6 and tempo 125 give 32 × 16 × 6 × 2.5 / 125 = 61.44 s.
    return bars * piece.beatsPerBar * piece.rowsPerBeat * piece.speed * 2.5 / piece.tempo;
}

Song arrange(const PieceRecipe &piece) {
    const int rowsPerBar = piece.beatsPerBar * piece.rowsPerBeat;
    Builder builder(piece);
    int bars = 0;
    for (const Section &sec : piece.form) {
        if (sec.chords.size() % 4)
            throw std::invalid_argument("sections are whole four-bar phrases");
        builder.section(sec, bars);
        bars += static_cast<int>(sec.chords.size());
    }
    // Echo runs after every section, so it sees all lead notes.
    builder.echo();

    Song song;
    song.name = piece.title;
    song.channels = piece.channels;
    song.speed = piece.speed;
    song.tempo = piece.tempo;
    song.globalVolume = piece.globalVolume;
    song.channelPan = piece.channelPan;
    song.instruments = piece.instruments;
    // One pattern holds four bars, and the patterns are played in order.
    const int patternRows = 4 * rowsPerBar;
    const int patterns = bars / 4;
    const int totalRows = bars * rowsPerBar;
    for (int p = 0; p < patterns; ++p) {
        song.patterns.emplace_back(patternRows, piece.channels);
        song.orders.push_back(p);
    }
    auto cell = [&](int row, int ch) -> Cell & {
        // Rows wrap modulo the piece's length, so echoes and note endings past the end land at the
        // start.
        row = ((row % totalRows) + totalRows) % totalRows;
        return song.patterns[static_cast<size_t>(row / patternRows)].at(row % patternRows, ch);
    };

    // The copy is sorted by channel, then row. The stable sort keeps build order within a row, so
    // the event added first takes the cell.
    std::vector<Event> events = builder.events();
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.channel != b.channel ? a.channel < b.channel : a.row < b.row;
    });
    // Notes first, so that the ends of sustained notes never hide a later start.
    for (const Event &e : events) {
        Cell &c = cell(e.row, e.channel);
        // A later event for a cell that already holds a note is dropped.
        if (c.note != NoNote)
            continue;
        c.note = e.pitch;
        c.instrument = e.instrument;
        c.volume = e.volume;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const Event &e = events[i];
        // Instrument numbers are 1-based.
        const Instrument &ins = song.instruments[static_cast<size_t>(e.instrument - 1)];
        if (!ins.sample.loop)
            continue; // decaying sounds end by themselves
        // The next note on this channel; after the last one, the channel's first note
        // once the piece has looped.
        int next = -1;
        for (size_t j = i + 1; j < events.size() && events[j].channel == e.channel; ++j)
            if (events[j].row > e.row) {
                next = events[j].row;
                break;
            }
        if (next < 0)
            for (const Event &f : events)
                if (f.channel == e.channel) {
                    // For the channel's last note, the next start is its first note one loop later
                    // (totalRows + its row); sorting makes the first match the earliest.
                    next = totalRows + f.row;
                    break;
                }
        int end = e.row + e.length;
        // A note that lasts up to the next start needs no ending.
        if (end >= next)
            continue;
        if (piece.format == Format::Mod) {
            // No envelopes: fade the note out over two rows.
            int step =
                std::clamp((e.volume + 2 * (piece.speed - 1) - 1) / (2 * (piece.speed - 1)), 1, 15);
            for (int r = end; r < std::min(end + 2, next); ++r) {
                Cell &c = cell(r, e.channel);
                // The slide is written only into empty cells, so no note or effect is overwritten.
                if (c.note == NoNote && c.effect == Fx::None) {
                    c.effect = Fx::VolumeSlide;
                    c.param = static_cast<std::uint8_t>(step);
                }
            }
        } else {
            Cell &c = cell(end, e.channel);
            // XM ends the note with a note-off, unless another note already sits in that cell.
            if (c.note == NoNote)
                c.note = NoteOff;
        }
    }
    // The last row jumps back to the start.
    Pattern &last = song.patterns.back();
    int jumpChannel = 0;
    for (int pass = 0; pass < 2; ++pass) {
        bool found = false;
        // The first pass looks from the highest channel down for a last-row cell with no effect,
        // note or volume. The second pass accepts any cell without an effect. If neither finds
        // one, channel 0 is used.
        for (int ch = piece.channels - 1; ch >= 0 && !found; --ch) {
            const Cell &c = last.at(last.rows - 1, ch);
            if (c.effect == Fx::None && (pass == 1 || (c.volume < 0 && c.note == NoNote))) {
                jumpChannel = ch;
                found = true;
            }
        }
        if (found)
            break;
    }
    Cell &jump = last.at(last.rows - 1, jumpChannel);
    jump.effect = Fx::PositionJump;
    // Parameter 0 jumps back to the first order, so the piece loops.
    jump.param = 0;
    return song;
}

} // namespace compose
