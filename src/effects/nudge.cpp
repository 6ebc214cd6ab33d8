/*
 * Plays a short fading swing on an object, sideways or as a rotation. Both kinds go through
 * restart(), which records the resting place, and run(), which sets the pose from that place plus
 * an offset and so builds up no drift.
 */
#include "effects/nudge.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace {

// A sine whose size shrinks linearly to 0. For a shake at 0.02 s, u is 0.0625, a quarter of a
// swing, so the offset is 18 * 0.9375 = 16.875.
float fadingSwing(float t, float length, float swings, float size) {
    if (t <= 0 || t >= length) return 0;
    const float u = t / length;
    return size * (1 - u) * std::sin(u * swings * 2 * std::numbers::pi_v<float>);
}

}  // namespace

float Nudge::shakeOffset(float t) { return fadingSwing(t, kShakeLength, 4, 18); }
float Nudge::wobbleAngle(float t) { return fadingSwing(t, kWobbleLength, 2.5f, 12); }

void Nudge::shake() {
    restart();
    task_ = startTask(run(true));
}

void Nudge::wobble() {
    restart();
    task_ = startTask(run(false));
    if (hint.get()) {
        // An earlier hint's timer would otherwise hide the note too soon.
        stopTask(hintTask_);
        hintTask_ = startTask(showHint());
    }
}

engine::Task Nudge::showHint() {
    if (auto* note = hint.get()) note->setActive(true);
    co_await engine::waitSeconds(kHintLength);
    if (auto* note = hint.get()) note->setActive(false);
}

void Nudge::restart() {
    // Put back before the pose is read, or a mid-swing offset would be saved as the new resting
    // place.
    if (running_) {
        stopTask(task_);
        place(0, 0);
    }
    if (auto* rect = getComponent<engine::RectTransform>()) {
        const engine::Vec2 a = rect->anchoredPosition();
        rest_ = {a.x, a.y, 0};
    } else {
        rest_ = transform().localPosition();
    }
    restRotation_ = transform().localRotation();
    running_ = true;
}

void Nudge::place(float dx, float degrees) {
    if (auto* rect = getComponent<engine::RectTransform>())
        rect->setAnchoredPosition({rest_.x + dx, rest_.y});
    else
        transform().setLocalPosition({rest_.x + dx, rest_.y, rest_.z});
    transform().setLocalRotation(restRotation_ + degrees);
}

engine::Task Nudge::run(bool shaking) {
    const float length = shaking ? kShakeLength : kWobbleLength;
    float t = 0;
    while (t < length) {
        place(shaking ? shakeOffset(t) : 0, shaking ? 0 : wobbleAngle(t));
        co_await engine::endOfFrame();
        t += engine().time().deltaTime();
    }
    place(0, 0);
    running_ = false;
}
