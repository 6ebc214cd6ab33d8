// Sections: shared helpers, harp, magical, button, block tap, cancel, popup.
// The kitten's meow has its own file.
#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "echo.h"
#include "noise.h"
#include "oscillator.h"
#include "pitch.h"
#include "reverb.h"
#include "state_variable_filter.h"
#include "track.h"
#include "voices.h"

namespace sounds::effects {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double rise(double t, double seconds) {
    return t >= seconds ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

void addReverb(Track& t, float wet, float room, float damp) {
    Track tail = t;
    Reverb reverb(t.rate(), room, damp);
    tail.process([&](float s) { return reverb.process(s); });
    t.mixIn(tail, wet);
}

// From `from` seconds on, everything fades by e every `seconds`.
void fadeAfter(Track& t, double from, double seconds) {
    std::vector<float>& s = t.samples();
    const long start = t.index(from);
    Decay fade(seconds, t.rate());
    for (std::size_t i = static_cast<std::size_t>(std::max(0L, start)); i < s.size(); ++i) {
        s[i] = static_cast<float>(s[i] * fade.next());
    }
}

void addEcho(Track& t, double delay, float feedback, float wet) {
    Track repeats = t;
    Echo echo(t.rate(), delay, feedback);
    repeats.process([&](float s) { return echo.process(s); });
    t.mixIn(repeats, wet);
}

// A sine whose frequency follows freq(t); amplitude env(t); for `seconds`.
template <class Freq, class Env>
void glide(Track& out, double start, double seconds, float gain, Freq freq, Env env, double second = 0.0) {
    const int rate = out.rate();
    const long s0 = out.index(start);
    const long n = static_cast<long>(seconds * rate);
    double phase = 0;
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        phase += kTwoPi * freq(t) / rate;
        const double v = std::sin(phase) + second * std::sin(2 * phase);
        out.add(s0 + j, static_cast<float>(gain * env(t) * v));
    }
}

double note(const char* name) { return Pitch::frequency(Pitch::midi(name)); }

}  // namespace

std::vector<float> harp() {
    Track t(kRate, 3.0, false);
    const char* notes[] = {"C5", "E5", "G5", "C6", "E6", "G6", "C7"};
    for (int i = 0; i < 7; ++i) {
        voices::harp(t, 0.045 * i, note(notes[i]), 1.0, static_cast<float>(0.5 + 0.05 * i));
    }
    // Short: the strings are let go soon after the last one is plucked.
    fadeAfter(t, 0.45, 0.25);
    addReverb(t, 0.25f, 0.6f, 0.4f);
    return t.samples();
}

std::vector<float> magical() {
    Track t(kRate, 4.0, false);
    // Bells climb a pentatonic scale, closer and closer together.
    const char* scale[] = {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"};
    double at = 0;
    for (int i = 0; i < 11; ++i) {
        voices::celesta(t, at, note(scale[i]), 0.5, 0.45f);
        voices::celesta(t, at + 0.03, note(scale[i]) * 2, 0.5, 0.12f);
        at += 0.13 * std::pow(0.9, i);
    }
    // It lands on a shining chord.
    for (const char* n : {"C6", "E6", "G6", "C7"}) voices::celesta(t, at + 0.05, note(n), 1.0, 0.3f);
    // A shimmer sweeping up under the bells, trembling.
    glide(
        t, 0.0, 1.6, 0.08f, [](double s) { return 600.0 * std::pow(2.0, s * 1.3); },
        [](double s) { return rise(s, 0.5) * (1.0 - s / 1.6) * (0.6 + 0.4 * std::sin(kTwoPi * 14 * s)); });
    // Glitter: tiny high pings, thickening as the sweep climbs.
    Noise dice(1648);
    for (int i = 0; i < 40; ++i) {
        const double when = 1.5 * std::sqrt((dice.next() + 1.0) / 2.0);
        const double freq = 3000.0 + 2500.0 * (dice.next() + 1.0) / 2.0;
        glide(
            t, when, 0.2, 0.05f, [freq](double) { return freq; },
            [](double s) { return rise(s, 0.002) * std::exp(-s / 0.03); });
    }
    addEcho(t, 0.12, 0.35f, 0.35f);
    addReverb(t, 0.35f, 0.8f, 0.3f);
    fadeAfter(t, 1.7, 0.3);
    return t.samples();
}

std::vector<float> button() {
    Track t(kRate, 0.5, false);
    // A droplet: the pitch jumps up quickly as the sound dies away.
    glide(
        t, 0.0, 0.3, 0.8f, [](double s) { return 380.0 + 420.0 * (1.0 - std::exp(-s / 0.012)); },
        [](double s) { return rise(s, 0.0015) * std::exp(-s / 0.045); }, 0.15);
    addReverb(t, 0.08f, 0.3f, 0.5f);
    return t.samples();
}

std::vector<float> blockTap() {
    Track t(kRate, 0.6, false);
    const int rate = t.rate();
    const double f = note("G5");
    Oscillator body(f, rate), overtone(f * 3.93, rate);
    Decay bodyEnv(0.07, rate), overtoneEnv(0.018, rate), clickEnv(0.003, rate);
    Noise noise(784);
    StateVariableFilter click(rate, 3200, 0.8);
    for (long j = 0; j < static_cast<long>(0.5 * rate); ++j) {
        const double s = static_cast<double>(j) / rate;
        double v = 0.8 * body.next() * bodyEnv.next() + 0.22 * overtone.next() * overtoneEnv.next();
        v += 0.25 * clickEnv.next() * click.process(noise.next()).band;
        t.add(j, static_cast<float>(rise(s, 0.0008) * v));
    }
    addReverb(t, 0.06f, 0.3f, 0.5f);
    return t.samples();
}

std::vector<float> cancel() {
    Track t(kRate, 0.6, false);
    glide(
        t, 0.0, 0.4, 0.7f, [](double s) { return 370.0 + 370.0 * std::exp(-s / 0.06); },
        [](double s) { return rise(s, 0.004) * std::exp(-s / 0.05); }, 0.12);
    addReverb(t, 0.08f, 0.3f, 0.5f);
    return t.samples();
}

std::vector<float> popup() {
    Track t(kRate, 0.8, false);
    const int rate = t.rate();
    // Whoosh: noise through a band that sweeps upward, swelling and fading.
    Noise noise(2016);
    StateVariableFilter band(rate, 500, 1.2);
    const double whoosh = 0.24;
    for (long j = 0; j < static_cast<long>(whoosh * rate); ++j) {
        const double s = static_cast<double>(j) / rate;
        band.setCutoff(500.0 * std::pow(6.0, s / whoosh));
        const double env = std::pow(std::sin(std::numbers::pi * s / whoosh), 2.0);
        t.add(j, static_cast<float>(0.6 * env * band.process(noise.next()).band));
    }
    // ...and the pop as the popup lands.
    glide(
        t, 0.15, 0.3, 0.5f, [](double s) { return 520.0 + 360.0 * (1.0 - std::exp(-s / 0.015)); },
        [](double s) { return rise(s, 0.002) * std::exp(-s / 0.05); }, 0.1);
    addReverb(t, 0.1f, 0.4f, 0.5f);
    return t.samples();
}

}  // namespace sounds::effects
