/*
 * Splits a signal into low, band and high outputs from two integrator states. Changing the cutoff
 * recomputes the coefficients but keeps those states, so a sweep carries on from the sound so far.
 */
#include "state_variable_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

StateVariableFilter::StateVariableFilter(int rate, double cutoff, double q) : rate_(rate), k_(1.0 / q) {
    setCutoff(cutoff);
}

void StateVariableFilter::setCutoff(double cutoff) {
    // The tangent below grows without bound towards half the sample rate; at 44100 the cutoff
    // stops at 19845.
    const double f = std::clamp(cutoff, 10.0, 0.45 * rate_);
    const double g = std::tan(std::numbers::pi * f / rate_);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Output StateVariableFilter::process(float in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k_ * v1 - v2)};
}

}  // namespace sounds
