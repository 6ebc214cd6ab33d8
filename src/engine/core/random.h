#pragma once
// The engine's random numbers: deterministic for a given seed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }

    // Uniform over [min, max], both ends included (the ends are swapped if reversed).
    int between(int min, int max);
    // Uniform over [0, 1).
    float value();
    // Uniform over [0, count); count must be above 0.
    std::size_t index(std::size_t count);

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
