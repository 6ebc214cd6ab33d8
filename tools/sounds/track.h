#pragma once
// A mono buffer that voices add into. A looped track is a circle: whatever
// rings past its end (a note's tail, the echo, the reverb) comes back in at
// its start, so the last sample flows into the first as if the music had
// always been playing.
#include <cstddef>
#include <vector>

namespace sounds {

class Track {
public:
    Track(int rate, double seconds, bool looped);
    // A track of exactly `samples` samples.
    static Track ofSamples(int rate, std::size_t samples, bool looped);

    int rate() const { return rate_; }
    bool looped() const { return looped_; }
    std::size_t size() const { return samples_.size(); }
    long index(double seconds) const;

    // Adds v at sample i; a looped track wraps i, a plain one drops what
    // falls outside.
    void add(long i, float v);
    void mixIn(const Track& other, float gain);

    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // Runs a stateful effect over every sample, in place. On a looped track
    // the effect first hears the whole loop once, so its state at the start
    // is the state the end leaves behind and the join stays seamless.
    template <class Effect>
    void process(Effect&& effect) {
        if (looped_) {
            for (float s : samples_) effect(s);
        }
        for (float& s : samples_) s = effect(s);
    }

private:
    int rate_;
    bool looped_;
    std::vector<float> samples_;
};

}  // namespace sounds
