// Sections: envelope helpers, struck voices (marimba, celesta), strings
// (pluck, harp), electric piano, held voices (flute, bass, pad).
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "noise.h"
#include "oscillator.h"
#include "state_variable_filter.h"

namespace sounds::voices {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Raised-cosine rise from 0 to 1 over `seconds`: no corner, no click.
double rise(double t, double seconds) {
    // This test also keeps a zero-length rise from dividing by zero, since t starts at 0 and the
    // function returns 1 at once.
    if (t >= seconds) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

// 1 until `from`, then a raised-cosine fall to 0 over `seconds`.
double release(double t, double from, double seconds) {
    if (t <= from) return 1.0;
    // Needed because the cosine below would climb back towards 1 after its half turn.
    if (t >= from + seconds) return 0.0;
    return 0.5 + 0.5 * std::cos(std::numbers::pi * (t - from) / seconds);
}

// Stops just short of half the sample rate, above which a partial would fold back as a false lower
// tone. At 44100 the limit is 19845 Hz.
bool audible(double freq, int rate) { return freq < 0.45 * rate; }

// A partial: a sine with its own level and decay time.
struct Partial {
    double ratio, level, decay;
};

// Sum of decaying partials, the shape of every struck or plucked voice.
// `damp` (seconds after start, <0 for never) ends the note with a short fade.
void struck(Track& out, double start, double freq, float gain, const Partial* partials, int count,
            double attack, double damp) {
    const int rate = out.rate();
    double longest = 0;
    for (int i = 0; i < count; ++i) longest = std::max(longest, partials[i].decay);
    double seconds = longest * 6.9;  // down to -60 dB
    // The 0.1 matches the fade passed to release below, so the loop ends where the fade reaches
    // zero. Changing one alone would cut the note off or render silence.
    if (damp >= 0) seconds = std::min(seconds, damp + 0.1);
    const long n = static_cast<long>(seconds * rate);
    const long s0 = out.index(start);

    struct Running {
        Oscillator osc;
        Decay env;
        double level;
    };
    std::vector<Running> run;
    for (int i = 0; i < count; ++i) {
        const double f = freq * partials[i].ratio;
        // Partials too high for the rate are dropped here, so a high note may run with fewer than
        // `count`.
        if (audible(f, rate)) run.push_back({Oscillator(f, rate), Decay(partials[i].decay, rate), partials[i].level});
    }
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        double v = 0;
        // Each next() call moves its oscillator or envelope on by one sample, so both must be
        // called exactly once per pass.
        for (Running& r : run) v += r.level * r.osc.next() * r.env.next();
        double env = rise(t, attack);
        if (damp >= 0) env *= release(t, damp, 0.1);
        out.add(s0 + j, static_cast<float>(gain * env * v));
    }
}

// Lower notes ring longer, as on a real bar or string.
double ringFor(double freq, double atA4, double lo, double hi) {
    // `atA4` is the ring at 440 Hz, and two octaves down doubles it: marimba's 0.32 becomes 0.64
    // at 110 Hz. The frequency must be above zero.
    return std::clamp(atA4 * std::sqrt(440.0 / freq), lo, hi);
}

}  // namespace

void marimba(Track& out, double start, double freq, double, float gain) {
    const double ring = ringFor(freq, 0.32, 0.12, 0.9);
    // The upper ratios are not whole numbers and their decays are far shorter, so they colour the
    // strike and leave the fundamental to ring.
    const Partial p[] = {{1.0, 0.8, ring}, {3.93, 0.18, ring * 0.22}, {9.2, 0.05, 0.008}};
    struck(out, start, freq, gain, p, 3, 0.0015, -1);
}

void celesta(Track& out, double start, double freq, double, float gain) {
    const double ring = ringFor(freq, 1.1, 0.45, 1.6);
    const Partial p[] = {{1.0, 0.75, ring}, {2.0, 0.08, ring * 0.5}, {4.0, 0.14, ring * 0.25}, {6.9, 0.04, 0.05}};
    struck(out, start, freq, gain, p, 4, 0.002, -1);
}

namespace {
// String partials: the pluck point (fraction of the string) shapes the
// spectrum; higher partials die away sooner.
void string(Track& out, double start, double freq, float gain, double pluckPoint, int count, double ring,
            double damp) {
    // Room for 16 partials and no check, so `count` must stay within that; the callers pass 8 and
    // 12.
    Partial p[16];
    double sum = 0;
    for (int n = 1; n <= count; ++n) {
        // A harmonic with a node at the pluck point is barely excited. At harp's 0.14 the 7th
        // gives sin(0.98 pi), about 0.06, and nearly vanishes.
        const double level = std::fabs(std::sin(std::numbers::pi * n * pluckPoint)) / std::pow(n, 1.4);
        p[n - 1] = {static_cast<double>(n), level, ring / (1.0 + 0.45 * (n - 1))};
        sum += level;
    }
    // Levels then add up to 1/0.6, about 1.67, whatever the pluck point or count.
    for (int n = 0; n < count; ++n) p[n].level /= sum * 0.6;
    struck(out, start, freq, gain, p, count, 0.0015, damp);
}
}  // namespace

void pluck(Track& out, double start, double freq, double length, float gain) {
    // Damping begins 0.05 s after `length` and fades for 0.1 s, so a 1 s note is silent by 1.15 s
    // unless its own decay ends it sooner.
    string(out, start, freq, gain, 0.22, 8, ringFor(freq, 0.9, 0.3, 2.0), length + 0.05);
}

void harp(Track& out, double start, double freq, double, float gain) {
    string(out, start, freq, gain, 0.14, 12, ringFor(freq, 1.3, 0.5, 2.5), -1);
}

void electricPiano(Track& out, double start, double freq, double length, float gain) {
    const int rate = out.rate();
    const double relTime = 0.18;
    const long n = static_cast<long>((std::min(length, 4.0) + relTime) * rate);
    const long s0 = out.index(start);
    Oscillator mod(freq, rate);
    Decay index(0.35, rate), body(ringFor(freq, 2.0, 0.8, 3.0), rate), tine(0.04, rate);
    Oscillator tineOsc(freq * 7.0, rate);
    // The tine sits at seven times the note, so at 44100 it drops out from 2835 Hz upwards.
    const bool tineOn = audible(freq * 7.0, rate);
    const double w = kTwoPi * freq / rate;
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        // Modulation depth sinks towards 0.12 rather than 0, so a trace of overtones remains in
        // the tail.
        const double i = 1.1 * index.next() + 0.12;
        double v = std::sin(w * j + i * mod.next());
        const double tv = tineOsc.next() * tine.next();
        if (tineOn) v += 0.12 * tv;
        const double env = rise(t, 0.003) * body.next() * release(t, length, relTime);
        out.add(s0 + j, static_cast<float>(gain * 0.8 * env * v));
    }
}

void flute(Track& out, double start, double freq, double length, float gain) {
    const int rate = out.rate();
    // Capping the attack at half the length lets short notes reach full level before the release:
    // a 0.05 s note rises in 0.025 s.
    const double attack = std::min(0.06, length * 0.5), relTime = 0.15;
    const long n = static_cast<long>((length + relTime) * rate);
    const long s0 = out.index(start);
    // Taken from the start position, so rendering the same note again gives the same breath.
    Noise noise(static_cast<std::uint32_t>(s0));
    StateVariableFilter breath(rate, freq * 2.0, 1.5);
    Oscillator vibrato(5.2, rate);
    double phase = 0;
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        // Vibrato enters at 0.2 s and is full at 0.5 s. Without the max, the cosine would mirror
        // for negative times and the wobble would be there from the onset.
        const double depth = 0.0035 * rise(std::max(0.0, t - 0.2), 0.3);
        // Phase is summed step by step because the pitch varies; multiplying time by a changing
        // frequency would make the phase jump.
        phase += kTwoPi * freq * (1.0 + depth * vibrato.next()) / rate;
        double v = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.07 * std::sin(3 * phase);
        const double air = breath.process(noise.next()).band;
        v += air * (0.05 + 0.2 * std::exp(-t / 0.05));
        const double env = rise(t, attack) * (0.9 + 0.1 * std::exp(-t / 0.3)) * release(t, length, relTime);
        out.add(s0 + j, static_cast<float>(gain * 0.8 * env * v));
    }
}

void bass(Track& out, double start, double freq, double length, float gain) {
    const int rate = out.rate();
    const double relTime = 0.07;
    const long n = static_cast<long>((length + relTime) * rate);
    const long s0 = out.index(start);
    Oscillator h1(freq, rate), h2(freq * 2, rate), h3(freq * 3, rate), h4(freq * 4, rate);
    Decay body(1.4, rate), bright(0.18, rate);
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        const double b = bright.next();
        // The upper harmonics fade with b while the fundamental stays: the second weighs 0.65 at b
        // = 1 and 0.35 at b = 0.
        const double v =
            h1.next() + (0.35 + 0.3 * b) * h2.next() + (0.1 + 0.25 * b) * h3.next() + 0.12 * b * h4.next();
        // The body never falls below 0.55, so a held note sustains and only the release silences
        // it.
        const double env = rise(t, 0.008) * (0.55 + 0.45 * body.next()) * release(t, length, relTime);
        out.add(s0 + j, static_cast<float>(gain * 0.6 * env * v));
    }
}

void pad(Track& out, double start, double freq, double length, float gain) {
    const int rate = out.rate();
    const double attack = std::min(0.4, length * 0.5), relTime = 0.8;
    const long n = static_cast<long>((length + relTime) * rate);
    const long s0 = out.index(start);
    // The outer voices lie 0.35% off the middle one, so they beat slowly: about 0.77 Hz against it
    // at 220 Hz.
    const double detune[] = {0.9965, 1.0, 1.0035};
    std::vector<Oscillator> osc;
    for (int d = 0; d < 3; ++d) {
        // Push order matters: the mixing loop finds voice d's fundamental at d * 3, with its
        // second and third harmonics in the next two slots.
        osc.emplace_back(freq * detune[d], rate, d * 2.1);
        osc.emplace_back(freq * detune[d] * 2, rate, d * 1.3);
        osc.emplace_back(freq * detune[d] * 3, rate, d * 0.7);
    }
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        double v = 0;
        for (int d = 0; d < 3; ++d) v += osc[d * 3].next() + 0.15 * osc[d * 3 + 1].next() + 0.05 * osc[d * 3 + 2].next();
        const double env = rise(t, attack) * release(t, length, relTime);
        out.add(s0 + j, static_cast<float>(gain * 0.3 * env * v));
    }
}

}  // namespace sounds::voices
