#pragma once
// An animal kind: an even number 4 to 40, which is also the index of the
// animal's picture in a block's sprite list (the blinking picture is kind + 1).
// Only 4 to 24 have names; several names share a value.
#include <cstdint>

enum class AnimalType : int32_t {
    BIRD = 4,
    KAERU = 6,
    RABBIT = 8,
    NEKO1 = 4,
    NEKO2 = 6,
    NEKO3 = 8,
    NEKO4 = 10,
    NEKO5 = 12,
    NEKO6 = 14,
    NEKO7 = 16,
    NEKO8 = 18,
    NEKO9 = 20,
    NEKO10 = 22,
    NEKO11 = 24,
};

constexpr int32_t kAnimalKindMin = 4;
constexpr int32_t kAnimalKindMax = 40;
