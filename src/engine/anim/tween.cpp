/*
 * Turns elapsed time into eased progress, either on request in Tween or frame by frame in a
 * coroutine.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

float Tween::value() const {
    // A zero duration counts as finished, which also avoids dividing by it.
    const float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    return from + (to - from) * ease(curve, t);
}

float Tween::advance(float dt) {
    if (dt > 0) elapsed += dt;
    return value();
}

// The coroutine keeps time by reference, so that object must outlive the task.
Task tweenTask(const Time& time, float duration, Ease curve, std::function<void(float)> apply, bool unscaled) {
    if (!apply) co_return;
    float elapsed = 0;
    apply(duration > 0 ? ease(curve, 0) : 1.0f);
    while (elapsed < duration) {
        co_await nextFrame();
        elapsed += unscaled ? time.unscaledDeltaTime() : time.deltaTime();
        apply(ease(curve, std::min(elapsed / duration, 1.0f)));
    }
}

}  // namespace engine
