/*
 * Turns a note name into a MIDI number by adding the letter's semitones above C to twelve per
 * octave, and a MIDI number into hertz by equal temperament.
 */
#include "pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sounds {

int Pitch::pitchClass(std::string_view name, int& used) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a note: " + std::string(name));
    int pc = kLetters[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 first keeps the remainder from going negative: Cb goes from -1 to 11, and B# from
    // 12 to 0.
    return (pc + 12) % 12;
}

int Pitch::midi(std::string_view name) {
    int used = 0;
    const int pc = pitchClass(name, used);
    const std::string_view octave = name.substr(static_cast<std::size_t>(used));
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') throw std::invalid_argument("not a note: " + std::string(name));
    // Cb and B# belong to the neighbouring octave.
    int oct = octave[0] - '0';
    // The pitch class has already wrapped, so the octave must follow: Cb4 gives 12 * 4 + 11 = 59,
    // one below C4.
    if (name[0] == 'C' && used == 2 && name[1] == 'b') --oct;
    if (name[0] == 'B' && used == 2 && name[1] == '#') ++oct;
    return 12 * (oct + 1) + pc;
}

double Pitch::frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace sounds
