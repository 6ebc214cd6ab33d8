/*
 * Keeps a graphic's tint and moves it over time. Both cross-fades go through startFade(), which
 * records the start and end colours, and update() then blends between them each frame until the
 * duration is used up.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    // The cached handle is looked up again when it is empty or its object is waiting to be
    // destroyed.
    if (RectTransform* r = rect_.get(); r && !r->gameObject().destroyQueued()) return *r;
    RectTransform& r = RectTransform::of(gameObject());
    rect_ = &r;
    return r;
}

void Graphic::setTint(Color tint) {
    // Stops a running fade, whose next update would otherwise overwrite the tint set here.
    fade_.active = false;
    tint_ = tint;
}

void Graphic::setTintAlpha(float alpha) {
    fade_.active = false;
    tint_.a = alpha;
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    startFade(target, duration, ignoreTimeScale, true, useAlpha);
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    startFade(tint_.withAlpha(alpha), duration, ignoreTimeScale, false, true);
}

void Graphic::startFade(Color target, float duration, bool ignoreTimeScale, bool useRgb, bool useAlpha) {
    Color to = tint_;
    if (useRgb) to = {target.r, target.g, target.b, to.a};
    if (useAlpha) to.a = target.a;
    // Written as a negation so that NaN, like zero and negative durations, applies the tint at
    // once; update() divides by the duration.
    if (!(duration > 0)) {
        setTint(to);
        return;
    }
    // A fade that replaces another starts from the tint reached so far, so the colour does not
    // jump.
    fade_ = {true, tint_, to, duration, 0, ignoreTimeScale, useRgb, useAlpha, engine().time().frameCount()};
}

void Graphic::update() {
    const Time& time = engine().time();
    // The starting frame is skipped because its delta time covers time before the fade began.
    if (!fade_.active || time.frameCount() == fade_.startFrame) return;
    fade_.elapsed += fade_.unscaled ? time.unscaledDeltaTime() : time.deltaTime();
    // Capped at 1 so a long frame cannot overshoot: 0.05 s into a 0.1 s fade t is 0.5, and at 0.3
    // s it is 1.
    const float t = std::min(fade_.elapsed / fade_.duration, 1.0f);
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    const Color& a = fade_.from;
    const Color& b = fade_.to;
    tint_ = {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
    if (t >= 1) fade_.active = false;
}

Color Graphic::drawnColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::alphaOf(gameObject());
    return c;
}

}  // namespace engine
