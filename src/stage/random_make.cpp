/*
 * Adapts the engine's generator to the callback through which LetterBag::draw asks for numbers.
 */
#include "stage/random_make.h"

#include "engine/core/random.h"
#include "stage/letter_bag.h"

std::string RandomMake::alphabet(engine::Random& random) {
    return std::string(1, LetterBag::draw([&random](int lo, int hi) { return random.between(lo, hi); }));
}
