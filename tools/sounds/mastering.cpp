/*
 * Measures sample buffers and edits them in place. The levels from measure set the gain in
 * normaliseLoudness and the silence threshold in trimTail, so both adapt to the signal they are
 * given.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

namespace {
// Zero has no finite logarithm, so silence becomes -200 dB, the value normaliseLoudness tests for
// before it scales.
double toDb(double v) { return v > 0 ? 20.0 * std::log10(v) : -200.0; }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }
void scale(std::vector<float>& samples, double gain) {
    for (float& s : samples) s = static_cast<float>(s * gain);
}
}  // namespace

Levels Mastering::measure(const std::vector<float>& samples) {
    double peak = 0, sum = 0;
    for (float s : samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sum += static_cast<double>(s) * s;
    }
    const double rms = samples.empty() ? 0 : std::sqrt(sum / samples.size());
    return {toDb(peak), toDb(rms)};
}

void Mastering::removeDc(std::vector<float>& samples) {
    if (samples.empty()) return;
    double sum = 0;
    for (float s : samples) sum += s;
    const float mean = static_cast<float>(sum / samples.size());
    for (float& s : samples) s -= mean;
}

void Mastering::normaliseLoudness(std::vector<float>& samples, double rmsDb, double peakDb) {
    const Levels l = measure(samples);
    if (l.peakDb <= -200) return;
    // The smaller gain wins so the peak limit holds: at rms -25 and peak -6, targets of -19 and -3
    // allow min(6, 3) = 3 dB.
    scale(samples, fromDb(std::min(rmsDb - l.rmsDb, peakDb - l.peakDb)));
}

void Mastering::trimTail(std::vector<float>& samples, int rate, double floorDb, double fadeSeconds) {
    const double floor = fromDb(measure(samples).peakDb + floorDb);
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < floor) --end;
    const std::size_t fade = static_cast<std::size_t>(fadeSeconds * rate);
    samples.resize(std::min(samples.size(), end + fade));
    // The fade normally covers just the quiet samples kept after the last loud one; when fewer
    // than that remain, it reaches back into the louder part.
    const std::size_t n = std::min(fade, samples.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i + 1) / n;  // 1/n .. 1 toward the end
        samples[samples.size() - n + i] *= static_cast<float>(0.5 * (1.0 + std::cos(std::numbers::pi * x)));
    }
}

}  // namespace sounds
