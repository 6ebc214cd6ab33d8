#pragma once
// A sine at a fixed frequency by rotating a unit vector: four multiplies a
// sample instead of a call to sin, which keeps thousands of notes cheap.
#include <cmath>
#include <numbers>

namespace sounds {

class Oscillator {
public:
    Oscillator(double frequency, int rate, double phase = 0.0)
        : c_(std::cos(2.0 * std::numbers::pi * frequency / rate)),
          s_(std::sin(2.0 * std::numbers::pi * frequency / rate)),
          re_(std::cos(phase)),
          im_(std::sin(phase)) {}

    // The current value, then one step on.
    double next() {
        const double out = im_;
        const double re = re_ * c_ - im_ * s_;
        im_ = re_ * s_ + im_ * c_;
        re_ = re;
        return out;
    }

private:
    double c_, s_, re_, im_;
};

// A value that shrinks by e every `seconds`: one multiply per sample.
class Decay {
public:
    Decay(double seconds, int rate) : step_(std::exp(-1.0 / (seconds * rate))) {}
    double next() {
        const double out = value_;
        value_ *= step_;
        return out;
    }

private:
    double step_;
    double value_ = 1.0;
};

}  // namespace sounds
