/*
 * Delays samples through a ring buffer: the slot just read is overwritten with the input plus the
 * smoothed, scaled delayed signal.
 */
#include "echo.h"

#include <algorithm>
#include <cmath>

namespace sounds {

// At least one slot, so process has an element to read.
Echo::Echo(int rate, double delaySeconds, float feedback)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(delaySeconds * rate))), 0.0f),
      feedback_(feedback) {}

float Echo::process(float in) {
    const float delayed = line_[pos_];
    tone_ += 0.5f * (delayed - tone_);
    line_[pos_] = in + tone_ * feedback_;
    if (++pos_ == line_.size()) pos_ = 0;
    return tone_;
}

}  // namespace sounds
