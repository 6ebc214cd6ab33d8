/*
 * Advances a damped spring by one step, with the caller keeping the velocity between calls.
 */
#include "engine/math/smooth_damp.h"

#include <algorithm>

namespace engine {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Written so that NaN is refused along with zero and negative steps; the division by dt below
    // relies on it.
    if (!(dt > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A cheap, accurate stand-in for exp(-x).
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // The result has just been set to target, so this leaves a velocity of 0.
        velocity = (result - target) / dt;
    }
    return result;
}

}  // namespace engine
