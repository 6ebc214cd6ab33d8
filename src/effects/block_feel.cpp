/*
 * Plays a short scale curve on the object, one at a time. pop() and dropBack() hand their curve
 * and length to play(), which stops a running motion and starts run(); that multiplies the resting
 * scale by the curve each frame.
 */
#include "effects/block_feel.h"

#include <algorithm>

#include "engine/core/engine.h"

float BlockFeel::popScale(float t) {
    constexpr float up = 0.06f;
    if (t <= 0 || t >= kPopLength) return 1;
    // Both pieces meet at 1.2 when t is 0.06; at 0.12 the scale is back to 1.1.
    if (t < up) return 1 + 0.2f * (t / up);
    return 1 + 0.2f * (1 - (t - up) / (kPopLength - up));
}

float BlockFeel::dropScale(float t) {
    // down to 0.86, a small overshoot to 1.04, then rest
    if (t <= 0 || t >= kDropLength) return 1;
    // The pieces join at 0.86 and 1.04, so the scale never jumps between them.
    if (t < 0.08f) return 1 - 0.14f * (t / 0.08f);
    if (t < 0.16f) return 0.86f + 0.18f * ((t - 0.08f) / 0.08f);
    return 1.04f - 0.04f * ((t - 0.16f) / (kDropLength - 0.16f));
}

void BlockFeel::pop() { play(&BlockFeel::popScale, kPopLength); }
void BlockFeel::dropBack() { play(&BlockFeel::dropScale, kDropLength); }

void BlockFeel::play(float (*curve)(float), float length) {
    if (running_) {
        stopTask(task_);
        // The resting scale must be put back before it is read again below, or a pop cut short at
        // 1.2 would leave the block larger for good.
        transform().setLocalScale(rest_);
    }
    rest_ = transform().localScale();
    running_ = true;
    task_ = startTask(run(curve, length));
}

engine::Task BlockFeel::run(float (*curve)(float), float length) {
    float t = 0;
    while (t < length) {
        const float k = curve(t);
        transform().setLocalScale({rest_.x * k, rest_.y * k, rest_.z});
        co_await engine::endOfFrame();
        t += engine().time().deltaTime();
    }
    transform().setLocalScale(rest_);
    running_ = false;
}
