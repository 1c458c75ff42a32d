/*
 * Synthesises instrument samples from recipe structs: a seamlessly looped tone built from sine
 * partials, a plucked string from a delay-line feedback loop, a frequency-modulated bell and a
 * two-string piano. Each generator renders floating-point audio, shapes its onset and tail, then
 * makeSample normalises it into 16-bit PCM and copies the recipe's name, bit depth and base note.
 * The looped tone counts every partial, vibrato and shimmer in whole cycles per loop, so all of
 * them return to their starting phase at the loop end. The pluck chooses its own sample rate so
 * the delay length gives the pitch.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace compose {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Divides by the largest magnitude so the loudest sample lands at peak of full scale, e.g. ±29490
// for 0.9; m starts at 1e-9 so a silent or empty buffer never divides by zero.
std::vector<std::int16_t> toPcm(const std::vector<double> &x, double peak = 0.9) {
    double m = 1e-9;
    for (double v : x)
        m = std::max(m, std::fabs(v));
    std::vector<std::int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(x[i] / m * peak * 32767.0));
    return out;
}

// A sample from rendered float samples, normalised into 16-bit PCM.
template <typename Params>
Sample makeSample(const Params &s, const std::vector<double> &x, int rate) {
    Sample out;
    out.name = s.name;
    out.pcm = toPcm(x);
    out.sixteenBit = s.sixteenBit;
    out.rate = rate;
    out.baseNote = s.baseNote;
    return out;
}

// Raised-cosine fade of the last `frames` samples to silence.
void fadeTail(std::vector<double> &x, size_t frames) {
    frames = std::min(frames, x.size());
    for (size_t i = 0; i < frames; ++i) {
        // The gain falls from just under 1 to cos(pi) = 0 at the last frame, so the sample ends in
        // exact silence.
        double g = 0.5 + 0.5 * std::cos(3.141592653589793 * (i + 1) / frames);
        x[x.size() - frames + i] *= g;
    }
}

// One sine partial of the looped tone; cycles is a whole number of periods per loop, which keeps
// its phase continuous across the loop point.
struct Osc {
    double cycles; // per loop
    double amp;
    double phase;
};

} // namespace

double midiToHz(double note) {
    // Equal temperament from A4 = 440 Hz at note 69, so note 60 gives about 261.63 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::vector<double> sawHarmonics(int count, double brightness) {
    std::vector<double> h;
    for (int n = 1; n <= count; ++n)
        h.push_back(1.0 / n * std::exp(-(n - 1) / brightness));
    return h;
}

// Each harmonic of f0 gets a 1/n floor plus three resonance peaks; above 5000 Hz its amplitude
// falls by a factor of e every 1500 Hz.
std::vector<double> choirHarmonics(double f0, int count) {
    struct Formant {
        double hz, width, gain;
    };
    const Formant formants[] = {{730, 90, 1.0}, {1090, 110, 0.5}, {2440, 160, 0.25}};
    std::vector<double> h;
    for (int n = 1; n <= count; ++n) {
        double f = n * f0;
        double a = 0.15 / n;
        for (const Formant &fm : formants) {
            double d = (f - fm.hz) / fm.width;
            a += fm.gain / (1.0 + d * d);
        }
        if (f > 5000)
            a *= std::exp(-(f - 5000) / 1500);
        h.push_back(a);
    }
    return h;
}

Sample loopedTone(const ToneRecipe &s) {
    const double f0 = midiToHz(s.baseNote);
    // Whole fundamental cycles in the loop, at least one; middle C with 0.5 s gives 131.
    const int k0 = std::max(1, static_cast<int>(std::lround(f0 * s.loopSeconds)));
    // Even loop length so the MOD writer can keep the loop word-aligned.
    const int loopLen = 2 * static_cast<int>(std::lround(k0 * s.rate / f0 / 2.0));
    const int attack = 2 * static_cast<int>(std::lround(s.attackSeconds * s.rate / 2.0));
    const int total = attack + loopLen;
    // At 0.45 × loopLen cycles per loop a partial sits at 0.45 of the sample rate.
    const double nyquistCycles = 0.45 * loopLen; // keep partials clear of aliasing
    Rng rng(s.seed);

    std::vector<Osc> oscs;
    for (int v = 0; v < s.voices; ++v) {
        // Voices are spread in whole-cycle steps around zero, e.g. three voices at -1, 0 and +1
        // times detuneCycles; two voices are forced to ±detuneCycles.
        int offset = (v - (s.voices - 1) / 2) * s.detuneCycles;
        if (s.voices == 2)
            offset = v == 0 ? -s.detuneCycles : s.detuneCycles;
        double vGain = 1.0 / std::sqrt(static_cast<double>(s.voices));
        for (size_t n = 0; n < s.harmonics.size(); ++n) {
            double c = (n + 1.0) * (k0 + offset);
            // Partials only rise with n, so once one reaches the limit every later one would too.
            if (c >= nyquistCycles || c <= 0)
                break;
            oscs.push_back({c, s.harmonics[n] * vGain, kTwoPi * rng.uniform()});
        }
    }
    if (s.breath > 0) {
        // Breath adds 24 random partials near each of the first eight harmonics, within ±3% and at
        // least ±2 cycles.
        for (size_t n = 0; n < std::min<size_t>(s.harmonics.size(), 8); ++n) {
            double centre = (n + 1.0) * k0;
            int width = std::max(2, static_cast<int>(centre * 0.03));
            for (int j = 0; j < 24; ++j) {
                double c = centre + rng.below(2 * width + 1) - width;
                if (c <= 0 || c >= nyquistCycles)
                    continue;
                oscs.push_back({c, s.breath * s.harmonics[n] / 5.0, kTwoPi * rng.uniform()});
            }
        }
    }
    if (s.hiss > 0) {
        for (int j = 0; j < 160; ++j) {
            // Hiss: 160 partials between 2 and 16 times k0, floored to whole cycles, quieter as
            // they go higher.
            double c = std::floor(k0 * (2.0 + 14.0 * rng.uniform()));
            if (c >= nyquistCycles)
                continue;
            oscs.push_back({c, s.hiss * 0.08 * k0 / c, kTwoPi * rng.uniform()});
        }
    }

    std::vector<double> x(static_cast<size_t>(total), 0.0);
    for (int t = 0; t < total; ++t) {
        // u is negative during the attack; because every term is periodic in u, the attack flows
        // straight into the loop.
        double u = static_cast<double>(t - attack) / loopLen; // loop fraction, periodic
        double vib = s.vibratoCycles > 0 ? -s.vibratoDepth / s.vibratoCycles *
                                               std::cos(kTwoPi * s.vibratoCycles * u)
                                         : 0.0;
        double sum = 0;
        for (const Osc &o : oscs) {
            // Phase of a partial whose frequency swings by vibratoDepth: the vibrato term
            // integrates to zero over whole vibrato periods, so the loop stays seamless.
            double ph = kTwoPi * o.cycles * u + o.cycles * vib + o.phase;
            sum += o.amp * std::sin(ph);
        }
        // Shimmer is an amplitude wobble with whole cycles per loop, so it also repeats
        // seamlessly.
        if (s.shimmerCycles > 0)
            sum *= 1.0 + s.shimmerDepth * std::sin(kTwoPi * s.shimmerCycles * u);
        x[static_cast<size_t>(t)] = sum;
    }
    // Only the unlooped attack is faded in; the loop body keeps its full level.
    for (int t = 0; t < attack; ++t)
        x[static_cast<size_t>(t)] *= 0.5 - 0.5 * std::cos(3.141592653589793 * t / attack);

    Sample out = makeSample(s, x, s.rate);
    out.loop = true;
    out.loopStart = static_cast<std::uint32_t>(attack);
    out.loopEnd = static_cast<std::uint32_t>(total);
    return out;
}

Sample pluck(const PluckRecipe &s) {
    const double f0 = midiToHz(s.baseNote);
    // Delay N plus the half-sample delay of the two-point average gives the period.
    const int n = std::max(8, static_cast<int>(std::lround(s.targetRate / f0 - 0.5)));
    const int rate = static_cast<int>(std::lround(f0 * (n + 0.5)));
    const size_t total = static_cast<size_t>(s.seconds * rate);
    Rng rng(s.seed);

    std::vector<double> line(static_cast<size_t>(n) + 1);
    // Pre-filtered noise burst: softer pluck for higher damping.
    // Two one-pole passes: a duller burst for a softer, less clicky pluck.
    double lp = 0, lp2 = 0;
    // Damping 0 gives k = 1 and no filtering; damping 1 gives 0.2, a dull burst.
    const double k = 1.0 - s.damping * 0.8;
    for (auto &v : line) {
        lp += k * (rng.bipolar() - lp);
        lp2 += k * (lp - lp2);
        v = lp2;
    }
    // Removing the mean keeps a constant offset from circulating in the feedback loop.
    double mean = 0;
    for (double v : line)
        mean += v;
    mean /= line.size();
    for (auto &v : line)
        v -= mean;

    std::vector<double> x(total);
    size_t pos = 0;
    double prev = line[0];
    // Each value read out is replaced by the decayed average of itself and its predecessor, so
    // high frequencies die away faster than low ones.
    for (size_t t = 0; t < total; ++t) {
        double cur = line[pos];
        double y = s.decay * (0.5 * (cur + prev));
        prev = cur;
        line[pos] = y;
        pos = (pos + 1) % line.size();
        x[t] = cur;
    }
    // Gentle body low-pass and a soft onset against the click of the burst.
    double z = 0;
    for (size_t t = 0; t < total; ++t) {
        z += 0.6 * (x[t] - z);
        // Linear fade-in over the first 4 ms.
        x[t] = z * std::min(1.0, t / (0.004 * rate));
    }
    fadeTail(x, total / 6);

    return makeSample(s, x, rate);
}

Sample bell(const BellRecipe &s) {
    const double f0 = midiToHz(s.baseNote);
    const size_t total = static_cast<size_t>(s.seconds * s.rate);
    std::vector<double> x(total);
    for (size_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / s.rate;
        // Exponential decay after a 3 ms linear onset; the modulation index decays twice as fast,
        // so the tone grows purer as it rings.
        double env = std::exp(-t / s.decay) * std::min(1.0, t / 0.003);
        double idx = s.index * std::exp(-t / (0.5 * s.decay));
        double mod = std::sin(kTwoPi * f0 * s.ratio * t);
        double main = std::sin(kTwoPi * f0 * t + idx * mod);
        // A quieter partial a hair sharp of the octave gives the slow beat of a real bell.
        double upper = 0.25 * std::exp(-t / (0.6 * s.decay)) * std::sin(kTwoPi * f0 * 2.003 * t);
        x[i] = env * (main + upper);
    }
    fadeTail(x, total / 8);
    return makeSample(s, x, s.rate);
}

Sample softPiano(const PianoRecipe &s) {
    const double f0 = midiToHz(s.baseNote);
    const size_t total = static_cast<size_t>(s.seconds * s.rate);
    const double b = 0.0003; // string stiffness: partials slightly sharp
    std::vector<double> x(total, 0.0);
    for (int n = 1; n <= 16; ++n) {
        // Stiffness sharpens upper partials, e.g. the tenth by about 1.5%; partials above 0.45 of
        // the rate are dropped.
        double f = n * f0 * std::sqrt(1.0 + b * n * n);
        if (f > 0.45 * s.rate)
            break;
        double amp = std::pow(n, -1.4) * std::exp(-(n - 1) / (3.0 * s.hardness));
        // Higher partials die sooner: about 1.85 s for the fundamental, 0.56 s for the tenth.
        double tau = 2.5 / (1.0 + 0.35 * n);
        for (int str = 0; str < 2; ++str) {
            // Two strings 0.06% flat and sharp beat slowly against each other.
            double fd = f * (str ? 1.0006 : 0.9994);
            double w = kTwoPi * fd / s.rate;
            for (size_t i = 0; i < total; ++i) {
                double t = static_cast<double>(i) / s.rate;
                x[i] += amp * std::exp(-t / tau) * std::sin(w * static_cast<double>(i));
            }
        }
    }
    for (size_t i = 0; i < total; ++i)
        x[i] *= std::min(1.0, static_cast<double>(i) / (0.004 * s.rate));
    fadeTail(x, total / 6);
    return makeSample(s, x, s.rate);
}

} // namespace compose
