/*
 * Renders each drum stroke sample by sample and adds it into the caller's track, so overlapping
 * hits sum. Kick and congas are settings of skin, the shaker is a setting of hiss, and the brush
 * layers both; the wood block mixes two oscillators of its own. Envelopes, filters and noise are
 * created anew for each stroke, so no state carries over from one hit to the next.
 */
#include "drums.h"

#include <cmath>
#include <numbers>

#include "noise.h"
#include "oscillator.h"
#include "state_variable_filter.h"

namespace sounds::drums {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Half-cosine rise from 0 to 1, giving 0.5 midway, so a stroke starts without the jump that would
// be heard as a click.
double attack(double t, double seconds) {
    return t >= seconds ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

// A skin: a sine whose pitch drops from `freq * (1 + bend)` to `freq`.
void skin(Track& out, double start, float gain, double freq, double bend, double bendTime, double decay,
          double slap) {
    const int rate = out.rate();
    const long n = static_cast<long>(decay * 6.9 * rate);
    const long s0 = out.index(start);
    Noise noise(static_cast<std::uint32_t>(s0) ^ 0x5EEDu);
    StateVariableFilter slapTone(rate, 1800, 0.9);
    Decay env(decay, rate), bendEnv(bendTime, rate), slapEnv(0.008, rate), overtoneEnv(decay * 0.35, rate);
    double phase = 0;
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        const double f = freq * (1.0 + bend * bendEnv.next());
        // Phase is summed step by step because the frequency changes on each sample; computing
        // sin(2 pi f t) from the current f would distort the sweep. The overtone at 1.6 times this
        // phase bends along with it.
        phase += kTwoPi * f / rate;
        double v = env.next() * (std::sin(phase) + 0.3 * overtoneEnv.next() * std::sin(1.6 * phase));
        v += slap * slapEnv.next() * slapTone.process(noise.next()).band;
        out.add(s0 + j, static_cast<float>(gain * attack(t, 0.001) * v));
    }
}

// Filtered noise with a quick rise and an exponential fall.
void hiss(Track& out, double start, float gain, double cutoff, double q, bool highPass, double rise,
          double decay) {
    const int rate = out.rate();
    const long n = static_cast<long>((rise + decay * 6.9) * rate);
    const long s0 = out.index(start);
    // The constant differs from the one in skin, so the two get different seeds even for the same
    // start index.
    Noise noise(static_cast<std::uint32_t>(s0) ^ 0xA11Cu);
    StateVariableFilter filter(rate, cutoff, q);
    Decay env(decay, rate);
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        const auto y = filter.process(noise.next());
        // The decay envelope is not advanced during the rise, so the fall starts from its
        // beginning once the rise ends; n counts both stretches.
        const double e = t < rise ? attack(t, rise) : env.next();
        out.add(s0 + j, static_cast<float>(gain * e * (highPass ? y.high : y.band * 1.6)));
    }
}

}  // namespace

// With a bend of 1.5 the sweep starts from 50 * 2.5 = 125 Hz.
void kick(Track& out, double start, float gain) { skin(out, start, gain, 50, 1.5, 0.03, 0.14, 0.0); }

void brush(Track& out, double start, float gain) {
    hiss(out, start, gain * 0.8f, 2600, 0.7, false, 0.004, 0.07);
    skin(out, start, gain * 0.25f, 190, 0.3, 0.01, 0.04, 0.0);
}

void shaker(Track& out, double start, float gain) { hiss(out, start, gain * 1.5f, 5000, 0.7, true, 0.008, 0.035); }

void congaLow(Track& out, double start, float gain) { skin(out, start, gain, 190, 0.2, 0.015, 0.16, 0.25); }

void congaHigh(Track& out, double start, float gain) { skin(out, start, gain, 300, 0.18, 0.012, 0.12, 0.3); }

void woodBlock(Track& out, double start, float gain) {
    const int rate = out.rate();
    const long s0 = out.index(start);
    const long n = static_cast<long>(0.25 * rate);
    // The 2.71 ratio is not a whole number, so the upper partial is inharmonic; its shorter decay
    // leaves the lower one to ring on.
    Oscillator a(1050, rate), b(1050 * 2.71, rate);
    Decay ea(0.035, rate), eb(0.012, rate);
    for (long j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / rate;
        const double v = 0.8 * a.next() * ea.next() + 0.2 * b.next() * eb.next();
        out.add(s0 + j, static_cast<float>(gain * attack(t, 0.001) * v));
    }
}

}  // namespace sounds::drums
