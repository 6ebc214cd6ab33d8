#pragma once
// A value moving from `from` to `to` over `duration` seconds along an easing
// curve, advanced by the caller; and a frame task that runs one.
//
//   startTask(engine::tweenTask(engine().time(), 0.4f, engine::Ease::OutQuad,
//                               [img](float t) { if (img) img->setAlpha(t); }));
#include <functional>

#include "engine/anim/easing.h"
#include "engine/core/task.h"

namespace engine {

class Time;

struct Tween {
    float from = 0;
    float to = 1;
    float duration = 0;
    Ease curve = Ease::Linear;
    float elapsed = 0;

    float value() const;
    bool done() const { return elapsed >= duration; }
    // Moves on by dt seconds and returns the new value.
    float advance(float dt);
};

// Calls apply(eased progress) at once with 0, then once a frame in game time
// (or real time with unscaled) until it has called it with exactly 1.
Task tweenTask(const Time& time, float duration, Ease curve, std::function<void(float)> apply, bool unscaled = false);

}  // namespace engine
