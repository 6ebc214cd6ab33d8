#pragma once
// The stage's letter bag, drawn from the engine's seeded random numbers so a
// seeded run always builds the same board.
#include <string>

namespace engine {
class Random;
}

class RandomMake {
public:
    // One capital letter as a one-letter string; one draw of random.between(0, 77).
    static std::string alphabet(engine::Random& random);

    RandomMake() = delete;
};
