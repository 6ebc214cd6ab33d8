/*
 * Keeps the sample buffer and the rule for its edges: voices add at a sample index, which wraps on
 * a looped track and is dropped outside a plain one.
 */
#include "track.h"

#include <cmath>
#include <stdexcept>

namespace sounds {

Track::Track(int rate, double seconds, bool looped)
    : rate_(rate), looped_(looped), samples_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

Track Track::ofSamples(int rate, std::size_t samples, bool looped) {
    Track t(rate, 0.0, looped);
    t.samples_.assign(samples, 0.0f);
    return t;
}

long Track::index(double seconds) const { return std::lround(seconds * rate_); }

void Track::add(long i, float v) {
    const long n = static_cast<long>(samples_.size());
    if (n == 0) return;
    if (looped_) {
        i %= n;
        // The remainder keeps the sign of i, so with n = 100 an index of -1 stays -1 and becomes
        // 99 here.
        if (i < 0) i += n;
    } else if (i < 0 || i >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(i)] += v;
}

void Track::mixIn(const Track& other, float gain) {
    if (other.size() != size()) throw std::logic_error("mixIn: tracks of different lengths");
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += gain * other.samples_[i];
}

}  // namespace sounds
