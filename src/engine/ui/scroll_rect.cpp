/*
 * Scrolls by writing the content's anchored position, with limits that offsetAfter() derives from
 * the content's and the view's bounds in viewport space. onBeginDrag() records where pointer and
 * content started, and onDrag() places the content relative to that start. Meanwhile lateUpdate()
 * measures the speed into velocity_, and once dragging_ is cleared it spends that speed as glide
 * or spring. It ends by comparing with the previous frame to decide whether to call the listeners.
 */
#include "engine/ui/scroll_rect.h"

// Sections: bounds · normalised position · dragging · the glide after release.

#include <algorithm>
#include <cmath>

#include "engine/math/smooth_damp.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled `over` units past its edge actually goes: ever less.
float rubber(float over, float viewSize) {
    if (!(viewSize > 0)) return 0;
    // Approaches viewSize but never reaches it: in a view of 400, a pull of 100 moves about 48 and
    // a pull of 400 about 142.
    const float pulled = (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -pulled : pulled;
}

}  // namespace

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return *v;
    return RectTransform::of(gameObject());
}

// ---- bounds ----

Rect ScrollRect::viewBounds() const { return viewport().rect(); }

Rect ScrollRect::contentBounds() const {
    const RectTransform* content = content_.get();
    if (!content) return {};
    Rect bounds = content->boundsIn(viewport());
    const Rect view = viewBounds();
    const Vec2 pivot = content->pivot();
    // Content smaller than the view is padded around its pivot, which decides where it rests: with
    // pivot y 1 the growth below goes downwards, so a short list stays at the top.
    if (const float excess = view.w - bounds.w; excess > 0) {
        bounds.x -= excess * pivot.x;
        bounds.w = view.w;
    }
    if (const float excess = view.h - bounds.h; excess > 0) {
        bounds.y -= excess * pivot.y;
        bounds.h = view.h;
    }
    return bounds;
}

Vec2 ScrollRect::offsetAfter(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    const Rect view = viewBounds();
    const Rect c = contentBounds();
    // View 0 to 400, content 0 to 1000: a delta of 30 leaves a gap on the left and gives -30; a
    // delta of -700 puts the right edge at 300 and gives 100. Content is at least as large as the
    // view here, so both sides cannot gap at once.
    const float minX = c.x + delta.x, maxX = c.right() + delta.x;
    // y points up, so bottom(), the larger y, is the upper edge here.
    const float minY = c.y + delta.y, maxY = c.bottom() + delta.y;
    if (horizontal_) {
        if (minX > view.x)
            offset.x = view.x - minX;
        else if (maxX < view.right())
            offset.x = view.right() - maxX;
    }
    if (vertical_) {
        if (maxY < view.bottom())
            offset.y = view.bottom() - maxY;
        else if (minY > view.y)
            offset.y = view.y - minY;
    }
    return offset;
}

void ScrollRect::setContentPosition(Vec2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Vec2 now = content->anchoredPosition();
    // A locked axis keeps its current coordinate, whatever the drag or glide worked out for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) content->setAnchoredPosition(position);
}

// ---- normalised position ----

float ScrollRect::normalizedPosition(int axis) const {
    const Rect view = viewBounds();
    const Rect c = contentBounds();
    const float viewMin = axis == 0 ? view.x : view.y;
    const float contentMin = axis == 0 ? c.x : c.y;
    const float hidden = axis == 0 ? c.w - view.w : c.h - view.h;
    // Nothing to scroll, and dividing by `hidden` would blow up, so the answer is one end or the
    // other.
    if (hidden <= 0.0001f) return viewMin > contentMin + 0.0001f ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::setNormalizedPosition(int axis, float value) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Rect view = viewBounds();
    const Rect c = contentBounds();
    const float viewMin = axis == 0 ? view.x : view.y;
    const float contentMin = axis == 0 ? c.x : c.y;
    const float hidden = axis == 0 ? c.w - view.w : c.h - view.h;
    // With 600 hidden, a value of 0.25 puts the content's low edge 150 before the view's. Values
    // outside 0 to 1 are not clamped, and a locked axis moves too, since setContentPosition() is
    // bypassed.
    const float wantedMin = viewMin - value * hidden;
    Vec2 position = content->anchoredPosition();
    const float moved = at(position, axis) + wantedMin - contentMin;
    if (std::fabs(moved - at(position, axis)) > 0.01f) {
        at(position, axis) = moved;
        content->setAnchoredPosition(position);
        at(velocity_, axis) = 0;
    }
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedPosition(0, position.x);
    setNormalizedPosition(1, position.y);
}

// ---- dragging ----

bool ScrollRect::pointerInViewport(const PointerEventData& event, Vec2& local) const {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    if (!canvas) return false;
    local = viewport().canvasToLocal(canvas->screenToCanvas(event.position));
    return true;
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& event) {
    RectTransform* content = content_.get();
    if (!content || !pointerInViewport(event, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
    RectTransform* content = content_.get();
    Vec2 local;
    if (!dragging_ || !content || !pointerInViewport(event, local)) return;
    // Measured from the start of the drag, not the last frame, so the rubber resistance is not
    // applied on top of itself.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = offsetAfter(position - content->anchoredPosition());
    position = position + offset;
    if (movement_ == MovementType::Elastic) {
        const Rect view = viewBounds();
        // The position now sits on the edge; this lets it out again by the damped amount. Pulled
        // 100 past in a view of 400, offset.x is -100 and the content ends about 48 past.
        if (offset.x != 0) position.x -= rubber(offset.x, view.w);
        if (offset.y != 0) position.y -= rubber(offset.y, view.h);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

// ---- the glide after release ----

void ScrollRect::lateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    const float dt = engine().time().unscaledDeltaTime();
    const Vec2 offset = offsetAfter({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = at(velocity_, axis);
            if (movement_ == MovementType::Elastic && at(offset, axis) != 0) {
                const float from = at(position, axis);
                // The spring takes over the glide's own velocity through `v`, so a fling past the
                // edge slows and turns back without a jump.
                at(position, axis) = smoothDamp(from, from + at(offset, axis), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The power makes the slowing independent of frame rate: at 0.135, a speed of 1000
                // is 135 after one second.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                at(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped) position = position + offsetAfter(position - content->anchoredPosition());
        setContentPosition(position);
    }
    const Vec2 now = content->anchoredPosition();
    if (dragging_ && inertia_ && dt > 0 && hasPrevious_) {
        const Vec2 fresh = (now - prevPosition_) * (1 / dt);
        // Blends over several frames: at dt 0.02 a fifth of the new speed is taken, so one jerky
        // frame does not set the glide, and holding still before release lets it die down.
        const float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (fresh - velocity_) * k;
    }
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    if (hasPrevious_ && (view != prevView_ || bounds != prevContent_ || now != prevPosition_))
        onValueChanged_.invoke(normalizedPosition());
    // These values were read before the callback ran, so content moved by a listener counts as a
    // change next frame.
    hasPrevious_ = true;
    prevView_ = view;
    prevContent_ = bounds;
    prevPosition_ = now;
}

}  // namespace engine
