#pragma once
// White noise from a fixed seed: the same seed gives the same hiss on every
// build, so the generated files never change unless the code does.
#include <cstdint>

namespace sounds {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0) state_ = 1;
    }

    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace sounds
