/*
 * Turns pointer presses and drags into a number and shows that number by moving anchors. Pointer
 * input passes through followPointer as a 0..1 fraction of the track, becomes a value in set, and
 * comes back through updateVisuals as the anchors of the fill and handle. Value changes meet in
 * set, which clamps, compares, stores, redraws and then notifies, so a listener reads the new
 * value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The bounds are sorted first because std::clamp needs the low one before the high one, so a range
// given as 10..0 works too.
float Slider::clampValue(float value) const {
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::set(float value, bool notify) {
    const float v = clampValue(value);
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged_.invoke(value_);
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    set(value_, true);
    // set returns early when the value survives the new range, yet its place moves: 5 sits at 0.5
    // in 0..10 but at 0.25 in 0..20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    updateVisuals();
}

float Slider::normalizedValue() const {
    if (min_ == max_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = fill;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
    handle_ = handle;
    updateVisuals();
}

// Moves the anchors along the slider's axis and keeps those across it. With t at 0.25, RightToLeft
// fills 0.75..1 and puts the handle at 0.75.
void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    const auto along = [a](Vec2 v, float f) {
        if (a == 0) v.x = f; else v.y = f;
        return v;
    };
    if (RectTransform* fill = fill_.get()) {
        Vec2 lo = along(fill->anchorMin(), reversed() ? 1 - t : 0);
        Vec2 hi = along(fill->anchorMax(), reversed() ? 1 : t);
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.get()) {
        const float f = reversed() ? 1 - t : t;
        handle->setAnchors(along(handle->anchorMin(), f), along(handle->anchorMax(), f));
    }
}

RectTransform& Slider::track() const {
    for (const auto* part : {&handle_, &fill_})
        if (RectTransform* r = part->get())
            if (RectTransform* parent = r->parentRect()) return *parent;
    return RectTransform::of(gameObject());
}

void Slider::followPointer(const PointerEventData& event) {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    if (!canvas) return;
    RectTransform& area = track();
    const Vec2 local = area.canvasToLocal(canvas->screenToCanvas(event.position));
    const Rect r = area.rect();
    const float length = axis() == 0 ? r.w : r.h;
    // A track without length would divide by zero; the negated test also stops NaN.
    if (!(length > 0)) return;
    float t = axis() == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (isInteractable()) followPointer(event);
}

// The thumb follows the finger from the first pixel.
void Slider::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& event) {
    if (isInteractable()) followPointer(event);
}

}  // namespace engine
