// The kitten's meow: a bright voice (a harmonic series on a gliding pitch)
// shaped by three vocal resonances that move from "i" through "a" to "u",
// which is what turns a tone into "mi-a-ow". The mouth opens from a nasal
// "m", the pitch leaps up then sinks, and the voice fades out on the "ow".
#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"
#include "sound_effects.h"
#include "state_variable_filter.h"
#include "track.h"

namespace sounds::effects {

namespace {

constexpr double kDuration = 0.56;

struct Key {
    double at;  // 0..1 through the meow
    double values[3];
};

// Cosine-eased value between the two keys around u.
double follow(const Key* keys, int count, double u, int which) {
    if (u <= keys[0].at) return keys[0].values[which];
    for (int i = 1; i < count; ++i) {
        if (u <= keys[i].at) {
            const double x = (u - keys[i - 1].at) / (keys[i].at - keys[i - 1].at);
            const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * x);
            return keys[i - 1].values[which] + (keys[i].values[which] - keys[i - 1].values[which]) * eased;
        }
    }
    return keys[count - 1].values[which];
}

// Pitch in Hz: up from "m" to the top of "i-a", then sinking.
constexpr Key kPitch[] = {{0.0, {640}}, {0.28, {940}}, {0.6, {860}}, {1.0, {560}}};
// Resonances F1, F2, F3 in Hz (a kitten's small mouth puts them high).
constexpr Key kFormants[] = {
    {0.00, {400, 1900, 3000}}, {0.18, {550, 2300, 3300}}, {0.45, {1050, 1750, 3100}},
    {0.72, {750, 1200, 2900}}, {1.00, {500, 950, 2700}},
};
constexpr double kBandwidth[] = {160, 230, 320};
constexpr double kFormantGain[] = {1.0, 0.9, 0.5};

double resonance(double f, const double formants[3]) {
    double h = 0.01;
    for (int i = 0; i < 3; ++i) {
        const double x = (f - formants[i]) / (kBandwidth[i] / 2);
        h += kFormantGain[i] / std::sqrt(1.0 + x * x);
    }
    return h;
}

double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace

std::vector<float> kittenMeow() {
    Track t(kRate, kDuration + 0.05, false);
    const int rate = t.rate();
    const long n = static_cast<long>(kDuration * rate);
    Noise noise(1648);
    StateVariableFilter breath(rate, 2000, 2.0);
    double phase = 0;
    for (long j = 0; j < n; ++j) {
        const double s = static_cast<double>(j) / rate;
        const double u = s / kDuration;
        const double vibrato = 1.0 + 0.012 * smooth((s - 0.08) / 0.1) * std::sin(2 * std::numbers::pi * 7 * s);
        const double f0 = follow(kPitch, 4, u, 0) * vibrato;
        phase += 2 * std::numbers::pi * f0 / rate;

        double formants[3];
        for (int i = 0; i < 3; ++i) formants[i] = follow(kFormants, 5, u, i);
        // The lips part over the first sixth: until then the highs are held back.
        const double open = smooth(u / 0.16);
        double v = 0;
        for (int k = 1; k * f0 < 9000; ++k) {
            const double f = k * f0;
            const double nasal = open + (1 - open) / (1 + std::pow(f / 700, 4));
            v += std::sin(k * phase) * resonance(f, formants) * nasal / std::pow(k, 0.6);
        }
        breath.setCutoff(formants[1]);
        v += 0.08 * breath.process(noise.next()).band;

        const double env = smooth(u / 0.2) * (1 - smooth((u - 0.62) / 0.38)) * (0.75 + 0.25 * open);
        t.add(j, static_cast<float>(0.3 * env * v));
    }
    return t.samples();
}

}  // namespace sounds::effects
