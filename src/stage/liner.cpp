/*
 * Moves an object to a target over a number of seconds worked out from the cells to cross. Both
 * kinds of move record the start, raise iMove and start one task, which steps once a frame and
 * differs only in how time maps to position.
 */
#include "stage/liner.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace {

// first + first * 0.4 + first * 0.4^2 + ... for k terms of 0.4^i, i from `from`
float geometric(int from, int k) {
    float sum = 0;
    float term = 1;
    for (int i = 0; i < from; ++i) term *= 0.4f;
    for (int i = 0; i < k; ++i) {
        sum += term;
        term *= 0.4f;
    }
    return sum;
}

}  // namespace

float Liner::fallDuration(int k) { return geometric(0, k); }
float Liner::riseDuration(int k) { return geometric(1, k); }

float Liner::BounceOut(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // At p = 1/2.75 this piece reaches 7.5625 / 7.5625 = 1, the target; the later pieces dip to
    // 0.75, 0.9375 and 0.984375 and come back to 1.
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

void Liner::OnStart(engine::Vec3 toPos, int k) { begin(toPos, fallDuration(k), true); }
void Liner::OnUpper(engine::Vec3 toPos, int k) { begin(toPos, riseDuration(k), false); }

void Liner::begin(engine::Vec3 toPos, float duration, bool drop) {
    iMove = true;
    const engine::Vec3 here = transform().localPosition();
    startPosition = {here.x, here.y};
    // The path starts at z 0; the object's own z is not carried over.
    startTask(MoveTo({here.x, here.y, 0}, toPos, duration, drop));
}

engine::Task Liner::MoveTo(engine::Vec3 fromPos, engine::Vec3 toPos, float duration, bool drop) {
    if (!(duration > 0)) duration = 1e-6f;  // no time to take: arrive in the first step
    float t = 0;
    for (;;) {
        // While held, the loop keeps running with t unchanged, so the move resumes where it stood.
        if (!held) t = std::min(t + engine().time().deltaTime() / duration, 1.0f);
        if (t >= 1) {
            transform().setLocalPosition(toPos);  // exactly on target, whatever the float rounding
            break;
        }
        const float p = drop ? BounceOut(t) : t;
        transform().setLocalPosition(fromPos + (toPos - fromPos) * p);
        co_await engine::endOfFrame();
    }
    iMove = false;
}
