#pragma once
// Note names to MIDI numbers and frequencies: "C4" is 60, "A4" is 69 (440 Hz).
#include <string_view>

namespace sounds {

class Pitch {
public:
    // Pitch class of a letter with an optional '#' or 'b' ("F#" is 6); the
    // number of characters read goes to `used`. Throws on anything else.
    static int pitchClass(std::string_view name, int& used);
    // A full note name: letter, accidental, octave ("Bb3").
    static int midi(std::string_view name);
    static double frequency(double midi);
};

}  // namespace sounds
