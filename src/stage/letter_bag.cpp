/*
 * Draws a letter by picking a uniform position in a fixed string, so a letter written n times
 * there has n chances in 78.
 */
#include "stage/letter_bag.h"

#include <algorithm>
#include <stdexcept>
#include <string>

static_assert(LetterBag::kLetters.size() == 78);

char LetterBag::draw(const UniformInt& uniform) {
    const int last = static_cast<int>(kLetters.size()) - 1;
    const int i = uniform(0, last);
    // The caller supplies the random source, so its number is checked before it indexes the
    // string.
    if (i < 0 || i > last)
        throw std::out_of_range("LetterBag::draw: the random source gave " + std::to_string(i) +
                                ", outside 0.." + std::to_string(last));
    return kLetters[static_cast<size_t>(i)];
}

int LetterBag::weight(char letter) {
    return static_cast<int>(std::count(kLetters.begin(), kLetters.end(), letter));
}
