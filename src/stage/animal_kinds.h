#pragma once
// The three animal kinds of a stage: fixed for levels 1 to 10, drawn at each
// start for every other level from weighted pools, all three different.
#include <array>
#include <cstdint>
#include <functional>

class AnimalKinds {
public:
    // A uniform integer in [lo, hi], both ends included.
    using UniformInt = std::function<int(int lo, int hi)>;

    // First, second and third kind (each an even picture index 4..40).
    static std::array<int32_t, 3> forLevel(int32_t level, const UniformInt& uniform);

    AnimalKinds() = delete;
};
