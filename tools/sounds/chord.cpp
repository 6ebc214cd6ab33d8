/*
 * Keeps a chord as a root pitch class plus semitone intervals; voicing gets its notes from tone,
 * which stacks the intervals on root.
 */
#include "chord.h"

#include <stdexcept>
#include <string>

#include "pitch.h"

namespace sounds {

Chord::Chord(std::string_view symbol) {
    int used = 0;
    rootClass_ = Pitch::pitchClass(symbol, used);
    const std::string_view quality = symbol.substr(static_cast<std::size_t>(used));
    if (quality.empty()) intervals_ = {0, 4, 7};
    else if (quality == "m") intervals_ = {0, 3, 7};
    else if (quality == "7") intervals_ = {0, 4, 7, 10};
    else if (quality == "m7") intervals_ = {0, 3, 7, 10};
    else if (quality == "maj7") intervals_ = {0, 4, 7, 11};
    else if (quality == "sus4") intervals_ = {0, 5, 7};
    else throw std::invalid_argument("unknown chord: " + std::string(symbol));
}

int Chord::root(int low) const {
    // C++ remainders can be negative, hence the added 12: class 0 with low 40 gives -40 % 12 = -4,
    // then 8, so the root is 48.
    int r = low + ((rootClass_ - low) % 12 + 12) % 12;
    return r;
}

int Chord::tone(int n, int low) const {
    const int count = size();
    return root(low) + intervals_[static_cast<std::size_t>(n % count)] + 12 * (n / count);
}

std::vector<int> Chord::voicing(int low, int count) const {
    std::vector<int> notes;
    for (int n = 0; static_cast<int>(notes.size()) < count; ++n) {
        // Starting an octave down lets a chord begin on its third or fifth: a major triad of class
        // 0 with low 55 skips 48 and 52, then gives 55, 60, 64.
        const int note = tone(n, low - 12);
        if (note >= low) notes.push_back(note);
    }
    return notes;
}

}  // namespace sounds
