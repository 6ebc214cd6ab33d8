#pragma once
// The letter bag: one capital letter drawn with fixed weights out of 78, so
// vowels and everyday consonants come up more often than J, Q, V, X or Z.
// Layout "?" cells and dropped blocks both draw from it. The caller brings the
// random source, so the stage and the level checker draw exactly alike.
#include <functional>
#include <string_view>

class LetterBag {
public:
    // A uniform integer in [lo, hi], both ends included (engine::Random::between fits).
    using UniformInt = std::function<int(int lo, int hi)>;

    // Each letter as often as its weight; one draw picks one character uniformly.
    static constexpr std::string_view kLetters =
        "AAAAAAABBCCCDDDEEEEEEEFFGGGHHHIIIIIIJKKKLLLMMMNNNOOOOPPQRRRSSSTTTUUUUUVWWXYYYZ";

    // One draw: a single call uniform(0, 77).
    static char draw(const UniformInt& uniform);
    // How many of the 78 characters show this letter (0 for anything but A-Z).
    static int weight(char letter);
};
