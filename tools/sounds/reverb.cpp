#include "reverb.h"

#include <cmath>

namespace sounds {

namespace {
// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes never line up.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};

std::size_t scaled(int length, int rate) {
    return static_cast<std::size_t>(std::lround(length * rate / 44100.0));
}
}  // namespace

Reverb::Reverb(int rate, float room, float damp) : feedback_(0.7f + 0.28f * room), damp_(0.4f * damp) {
    for (int len : kCombLengths) combs_.push_back({std::vector<float>(scaled(len, rate), 0.0f)});
    for (int len : kAllpassLengths) allpasses_.push_back({std::vector<float>(scaled(len, rate), 0.0f)});
}

float Reverb::process(float in) {
    const float input = in * 0.015f;
    float out = 0;
    for (Comb& c : combs_) {
        const float y = c.line[c.pos];
        c.store = y * (1.0f - damp_) + c.store * damp_;
        c.line[c.pos] = input + c.store * feedback_;
        if (++c.pos == c.line.size()) c.pos = 0;
        out += y;
    }
    for (Allpass& a : allpasses_) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = out + buffered * 0.5f;
        if (++a.pos == a.line.size()) a.pos = 0;
        out = buffered - out;
    }
    // Scaled so that wet level 1 is about as loud as the dry signal.
    return out * 3.0f;
}

}  // namespace sounds
