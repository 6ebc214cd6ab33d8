#pragma once
// A chord symbol ("C", "Am", "G7", "F#m7", "Dmaj7", "Asus4") as a root and
// the intervals above it.
#include <string_view>
#include <vector>

namespace sounds {

class Chord {
public:
    // Throws on a symbol it does not know.
    explicit Chord(std::string_view symbol);

    // The root's MIDI number in [low, low + 12).
    int root(int low) const;
    // The n-th chord tone (0 root, 1 third, 2 fifth, 3 seventh if any),
    // counted up from the root in [low, low + 12); n past the last tone
    // climbs into the next octave.
    int tone(int n, int low) const;
    // `count` chord tones ascending from the first one at or above `low`.
    std::vector<int> voicing(int low, int count) const;
    int size() const { return static_cast<int>(intervals_.size()); }

private:
    int rootClass_;
    std::vector<int> intervals_;
};

}  // namespace sounds
