// Checks the module writers against libopenmpt and the eight shipped pieces as music:
// loadable, long enough, looping, unclipped, never silent for long, all different.
#include "arranger.h"
#include "pieces.h"
#include "synth.h"

#include "content/datafiles.h"

#include <libopenmpt/libopenmpt.hpp>

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <sstream>

using namespace compose;

namespace {

// One second of stereo at this rate is the window that render() measures in, and every buffer size
// in these tests is counted in its frames.
constexpr int kRenderRate = 22050;

// libopenmpt writes its load diagnostics into log, and the callers then pass log through
// problems(). If loading fails, the module constructor throws, which fails the test.
std::unique_ptr<openmpt::module> load(const std::vector<std::uint8_t> &bytes, std::ostream &log) {
    auto *begin = reinterpret_cast<const std::byte *>(bytes.data());
    return std::make_unique<openmpt::module>(begin, begin + bytes.size(), log);
}

// Lines of the libopenmpt log that report a problem with the file.
QString problems(const std::string &log) {
    // Every non-empty log line counts as a problem, so a clean load gives an empty string, which
    // is what the tests compare against.
    QStringList out;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            out << QString::fromStdString(line);
    return out.join('\n');
}

const char *formatName(Format f) {
    // Matches the "type" metadata that libopenmpt reports; any format other than Mod and Xm maps
    // to "it".
    return f == Format::Mod ? "mod" : f == Format::Xm ? "xm" : "it";
}

// A small song: two instruments, two patterns, three orders, notes with volumes.
Song smallSong(bool sixteenBit, int speed) {
    // The note loop writes every eighth row, moving one channel per step. For example, row 40 is
    // step 5: channel 1, note 65 + p, instrument 2, volume 40.
    Song s;
    s.name = "round trip";
    s.channels = 4;
    s.tempo = 125;
    s.speed = speed;
    ToneRecipe tone;
    tone.name = "tone";
    tone.baseNote = 72;
    tone.rate = 16726; // twice 8363 Hz: whole-octave tuning in every format
    tone.loopSeconds = 0.2;
    tone.harmonics = sawHarmonics(8, 3.0);
    tone.sixteenBit = sixteenBit;
    Instrument a;
    a.sample = loopedTone(tone);
    // Times are in seconds (the XM writer converts them to ticks). Sustain index 2 holds the note
    // at the (0.3, 40) point.
    a.envelope.points = {{0, 0}, {0.05, 64}, {0.3, 40}, {0.8, 0}};
    a.envelope.sustain = 2;
    Instrument b;
    // In aggregate order the fields are name, baseNote, rate, seconds 0.5, ratio 2.0, index 1.0,
    // decay 0.2 and sixteenBit.
    b.sample = bell({"bell", 72, 16726, 0.5, 2.0, 1.0, 0.2, sixteenBit});
    s.instruments = {a, b};
    for (int p = 0; p < 2; ++p) {
        s.patterns.emplace_back(64, 4);
        for (int row = 0; row < 64; row += 8) {
            Cell &c = s.patterns.back().at(row, row / 8 % 4);
            c.note = 60 + row / 8 + p;
            c.instrument = 1 + row / 8 % 2;
            c.volume = 20 + row / 2;
        }
    }
    // Order 2 reuses pattern 0, and roundTrip checks that the file keeps this.
    s.orders = {0, 1, 0};
    return s;
}

// A summary of one playback: levels are RMS or peak of interleaved float samples, and the wrap
// fields describe where playback stands two seconds after the piece has started again.
struct Rendered {
    double seconds = 0;
    double peak = 0;
    double rms = 0;
    double longestQuiet = 0; // seconds in a row below -50 dBFS (1 s windows)
    double endRms = 0;       // last two seconds of the pass
    double wrapRms = 0;      // two seconds after jumping back
    int orderAfterWrap = -1;
    int rowAfterWrap = -1;
};

double rmsOf(const std::vector<float> &buf) {
    double sum = 0;
    for (float v : buf)
        sum += double(v) * v;
    return buf.empty() ? 0 : std::sqrt(sum / buf.size());
}

// Reads one-second windows until the next one would pass the reported duration. It then reads the
// rest of the piece plus two seconds more, so the final read crosses the loop point.
Rendered render(openmpt::module &mod) {
    Rendered r;
    r.seconds = mod.get_duration_seconds();
    // A repeat count of -1 makes libopenmpt loop forever, so reading past the end jumps back
    // instead of returning no frames.
    mod.set_repeat_count(-1);
    const size_t window = kRenderRate;
    const long total = static_cast<long>(r.seconds * kRenderRate);
    // Holds window frames of interleaved left and right samples.
    std::vector<float> buf(window * 2);
    long done = 0;
    double sumSq = 0, quiet = 0;
    std::vector<float> last;
    while (done + static_cast<long>(window) <= total) {
        size_t n = mod.read_interleaved_stereo(kRenderRate, window, buf.data());
        for (size_t i = 0; i < 2 * n; ++i) {
            r.peak = std::max(r.peak, double(std::fabs(buf[i])));
            sumSq += double(buf[i]) * buf[i];
        }
        double w = rmsOf(buf);
        // 0.00316 is about -50 dBFS, since 10^(-50/20) ≈ 0.00316. quiet counts consecutive quiet
        // windows and resets on the first louder one.
        quiet = w < 0.00316 ? quiet + 1 : 0;
        r.longestQuiet = std::max(r.longestQuiet, quiet);
        last.insert(last.end(), buf.begin(), buf.end());
        // last is measured in floats, and two seconds is 4 * window. After the third second it
        // holds 6 * window, is trimmed to 4 * window, and so always keeps the latest two seconds.
        if (last.size() > 4 * window)
            last.erase(last.begin(), last.begin() + 2 * window);
        done += static_cast<long>(n);
    }
    // done counts frames, so the sample count is 2 * done. The max with 1 keeps the divisor
    // non-zero when no window fit in the duration.
    r.rms = std::sqrt(sumSq / (2.0 * std::max(done, 1L)));
    r.endRms = rmsOf(last);
    // Play across the end of the piece: it must carry on from its start.
    std::vector<float> rest(static_cast<size_t>(total - done + 2 * kRenderRate) * 2);
    mod.read_interleaved_stereo(kRenderRate, rest.size() / 2, rest.data());
    // The last 4 * kRenderRate floats are the two seconds played after the jump back to the start.
    std::vector<float> after(rest.end() - 4 * kRenderRate, rest.end());
    r.wrapRms = rmsOf(after);
    r.orderAfterWrap = mod.get_current_order();
    r.rowAfterWrap = mod.get_current_row();
    return r;
}

// Walks orders rather than patterns, so a repeated pattern adds its notes again in playback order.
// Only note values 1 to 119 are kept, and empty cells (0) are skipped.
std::vector<int> notesOf(openmpt::module &mod) {
    std::vector<int> notes;
    for (int o = 0; o < mod.get_num_orders(); ++o) {
        int p = mod.get_order_pattern(o);
        for (int row = 0; row < mod.get_pattern_num_rows(p); ++row)
            for (int ch = 0; ch < mod.get_num_channels(); ++ch) {
                int n =
                    mod.get_pattern_row_channel_command(p, row, ch, openmpt::module::command_note);
                if (n > 0 && n < 120)
                    notes.push_back(n);
            }
    }
    return notes;
}

} // namespace

class TestCompose : public QObject {
    Q_OBJECT

  private slots:
    // Writes each track once. m_bytes[i] belongs to m_tracks[i], and the other tests index both
    // vectors in parallel.
    void initTestCase() {
        m_tracks = allTracks();
        for (const Track &t : m_tracks)
            m_bytes.push_back(writeSong(arrange(t.piece), t.piece.format));
    }

    // The same run writes the same bytes.
    void deterministic() {
        // A second, independent allTracks() call. Matching the bytes from initTestCase shows that
        // arranging and writing give identical output each time.
        std::vector<Track> again = allTracks();
        QCOMPARE(again.size(), size_t(8));
        for (size_t i = 0; i < again.size(); ++i)
            QVERIFY2(writeSong(arrange(again[i].piece), again[i].piece.format) == m_bytes[i],
                     again[i].file.c_str());
    }

    // MOD rows stay 8-bit, while XM and IT are tried at both sample widths. The speeds differ so
    // that the duration formula is checked at several values.
    void roundTrip_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("sixteenBit");
        QTest::addColumn<int>("speed");
        QTest::newRow("mod") << int(Format::Mod) << false << 6;
        QTest::newRow("mod speed 4") << int(Format::Mod) << false << 4;
        QTest::newRow("xm 16-bit") << int(Format::Xm) << true << 6;
        QTest::newRow("xm 8-bit") << int(Format::Xm) << false << 5;
        QTest::newRow("it 16-bit") << int(Format::It) << true << 6;
        QTest::newRow("it 8-bit") << int(Format::It) << false << 3;
    }

    // Write a small song, load it back and compare what libopenmpt reports.
    void roundTrip() {
        QFETCH(int, format);
        QFETCH(bool, sixteenBit);
        QFETCH(int, speed);
        const Format f = Format(format);
        Song song = smallSong(sixteenBit, speed);
        std::vector<std::uint8_t> bytes = writeSong(song, f);
        std::ostringstream log;
        auto mod = load(bytes, log);
        QCOMPARE(problems(log.str()), QString());
        QCOMPARE(QString::fromStdString(mod->get_metadata("type")), QString(formatName(f)));
        QCOMPARE(QString::fromStdString(mod->get_metadata("title")), QString("round trip"));
        QCOMPARE(mod->get_num_channels(), 4);
        QCOMPARE(mod->get_num_patterns(), 2);
        QCOMPARE(mod->get_num_orders(), 3);
        QCOMPARE(mod->get_order_pattern(2), 0);
        // MOD always has 31 sample slots and no instruments.
        QCOMPARE(mod->get_num_samples(), f == Format::Mod ? 31 : 2);
        QCOMPARE(mod->get_num_instruments(), f == Format::Mod ? 0 : 2);
        std::vector<std::string> names = mod->get_sample_names();
        QCOMPARE(QString::fromStdString(names.at(0)), QString("tone"));
        QCOMPARE(QString::fromStdString(names.at(1)), QString("bell"));
        // Three orders of 64 rows at the song's speed, tempo 125.
        QVERIFY(std::fabs(mod->get_duration_seconds() - 3 * 64 * speed * 2.5 / 125) < 0.05);
        for (int p = 0; p < 2; ++p)
            for (int row = 0; row < 64; ++row)
                for (int ch = 0; ch < 4; ++ch) {
                    const Cell &c = song.patterns[size_t(p)].at(row, ch);
                    int note = mod->get_pattern_row_channel_command(p, row, ch,
                                                                    openmpt::module::command_note);
                    int ins = mod->get_pattern_row_channel_command(
                        p, row, ch, openmpt::module::command_instrument);
                    QCOMPARE(note, c.note >= 0 ? c.note + 1 : 0); // libopenmpt: C-5 = 61
                    QCOMPARE(ins, c.instrument);
                    // Volumes sit in the volume column, or in a Cxx effect in MOD files.
                    int vol = mod->get_pattern_row_channel_command(
                        p, row, ch,
                        f == Format::Mod ? openmpt::module::command_parameter
                                         : openmpt::module::command_volume);
                    // Only cells that set a volume are compared. The first row of MOD pattern 0 is
                    // left out of this check, so its effect parameter may hold a value other than
                    // the volume.
                    if (c.volume >= 0 && !(f == Format::Mod && p == 0 && row == 0))
                        QCOMPARE(vol, c.volume);
                }
        // Sound comes out and the looped tone keeps sounding.
        std::vector<float> buf(2 * kRenderRate);
        // Reads one second of stereo. The RMS must exceed 0.01, so both instruments' samples
        // loaded with audible data.
        mod->read_interleaved_stereo(kRenderRate, kRenderRate, buf.data());
        QVERIFY(rmsOf(buf) > 0.01);
    }

    // Each data tag is a shipped file name. tracks() compares it with m_tracks at the same index,
    // so allTracks() and madeByCompose must list the files in the same order.
    void tracks_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(datafiles::madeByCompose.size()); ++i)
            QTest::newRow(datafiles::madeByCompose[i].data()) << i;
    }

    // Each shipped piece: loads cleanly in its format, plays at least 90 s, jumps back to
    // its start without a change of level, never clips and is never silent for long.
    void tracks() {
        QFETCH(int, index);
        const Track &t = m_tracks[size_t(index)];
        QCOMPARE(QString::fromStdString(t.file), QString(QTest::currentDataTag()));
        std::ostringstream log;
        auto mod = load(m_bytes[size_t(index)], log);
        QCOMPARE(problems(log.str()), QString());
        QString ext = QString::fromStdString(t.file).section('.', -1);
        QCOMPARE(QString::fromStdString(mod->get_metadata("type")), ext);
        QCOMPARE(QString::fromStdString(mod->get_metadata("title")),
                 QString::fromStdString(t.title));

        Rendered r = render(*mod);
        qInfo("%s: %.1f s, peak %.3f, rms %.4f, longest quiet %.0f s, end %.4f, after loop %.4f",
              t.file.c_str(), r.seconds, r.peak, r.rms, r.longestQuiet, r.endRms, r.wrapRms);
        QVERIFY(r.seconds >= 90.0);
        // Peak stays below 0.99 of full scale, average RMS above 0.02, and no run of quiet windows
        // reaches three seconds.
        QVERIFY(r.peak < 0.99);
        QVERIFY(r.rms > 0.02);
        QVERIFY(r.longestQuiet < 3);
        QCOMPARE(r.orderAfterWrap, 0);
        // Two seconds after the jump, playback must be in order 0 within its first 32 rows.
        QVERIFY(r.rowAfterWrap < 32);
        // A ratio between 0.33 and 3 allows about ±9.5 dB between the last two seconds and the
        // first two after the loop.
        const double ratio = r.wrapRms / r.endRms;
        QVERIFY2(ratio > 0.33 && ratio < 3.0, "level jumps at the loop point");
    }

    // The pieces are different music, not one piece in eight files.
    void tracksDiffer() {
        std::vector<std::vector<int>> notes;
        for (const auto &bytes : m_bytes) {
            std::ostringstream log;
            auto mod = load(bytes, log);
            notes.push_back(notesOf(*mod));
        }
        for (size_t i = 0; i < notes.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                // Notes are compared position by position, up to the shorter list. With n = 100,
                // at most 49 matching positions are allowed.
                size_t n = std::min(notes[i].size(), notes[j].size());
                size_t same = 0;
                for (size_t k = 0; k < n; ++k)
                    same += notes[i][k] == notes[j][k];
                QVERIFY2(same < n / 2, qPrintable(QString("tracks %1 and %2 alike").arg(i).arg(j)));
            }
        std::map<int, int> tempos;
        for (const Track &t : m_tracks)
            ++tempos[t.piece.tempo * 10 + t.piece.beatsPerBar];
        QVERIFY(tempos.size() == m_tracks.size());
    }

    // The build wrote the same bytes into the data folder.
    void shippedFiles() {
        // The data folder comes from VELWYN_DATA_DIR. The test is skipped when the variable is
        // unset or the folder lacks the crystalEternity file.
        const QByteArray dir = qgetenv("VELWYN_DATA_DIR");
        if (dir.isEmpty() || !QFile::exists(QString(dir) + "/" + datafiles::crystalEternity.data()))
            QSKIP("data folder not built");
        for (size_t i = 0; i < m_tracks.size(); ++i) {
            const Track &t = m_tracks[i];
            QFile f(QString(dir) + "/" + QString::fromStdString(t.file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray data = f.readAll();
            const std::vector<std::uint8_t> &bytes = m_bytes[i];
            // Byte-for-byte comparison of the shipped file with the bytes this run wrote.
            QVERIFY2(data == QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                        qsizetype(bytes.size())),
                     t.file.c_str());
        }
    }

  private:
    // m_tracks and m_bytes are filled together in initTestCase and share indices.
    std::vector<Track> m_tracks;
    std::vector<std::vector<std::uint8_t>> m_bytes;
};

QTEST_GUILESS_MAIN(TestCompose)
#include "test_compose.moc"
