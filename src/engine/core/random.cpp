#include "engine/core/random.h"

#include <stdexcept>
#include <utility>

namespace engine {

int Random::between(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(generator_);
}

float Random::value() {
    // 24 random bits: every value is exact in a float and 1 is never reached.
    return static_cast<float>(generator_() >> 40) * (1.0f / 16777216.0f);
}

std::size_t Random::index(std::size_t count) {
    if (count == 0) throw std::invalid_argument("Random::index needs a count above 0");
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator_);
}

}  // namespace engine
