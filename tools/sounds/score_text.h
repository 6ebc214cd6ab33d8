#pragma once
// A line of music as text: "E5:0.5 G5:0.5 C6:1 -:2 | A5:4 |". Each token is
// a name (a note, a chord symbol, or "-" for a rest) and a length in beats;
// "|" marks a bar line, and a bar line that does not fall on a whole bar is
// an error, so a miscounted bar is caught where it was written.
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

struct ScoreEvent {
    double beat;    // from the start of the line
    double length;  // in beats
    std::string name;
};

class ScoreText {
public:
    // Rests are left out of the events; `length` gets the line's total.
    // Throws std::invalid_argument naming the bad token or bar.
    static std::vector<ScoreEvent> parse(std::string_view text, int beatsPerBar, double& length);
    // `bars` whole bars of rest, bar lines included.
    static std::string rests(int bars, int beatsPerBar);
};

}  // namespace sounds
