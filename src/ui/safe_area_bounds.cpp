/*
 * Turns the screen's safe rectangle into fractions of the screen size and clamps both anchors of
 * the object's own rectangle to that range.
 */
#include "ui/safe_area_bounds.h"

#include <algorithm>


void SafeAreaBounds::awake() {
    // Must come before ApplySafeArea, which returns early while the handle is empty.
    target = &engine::RectTransform::of(gameObject());
    ApplySafeArea();
}

void SafeAreaBounds::ApplySafeArea() {
    engine::RectTransform* rect = target.get();
    const float width = static_cast<float>(screen_->width());
    const float height = static_cast<float>(screen_->height());
    // A screen with no size has no fractions to clamp to.
    if (!rect || !(width > 0) || !(height > 0)) return;
    const engine::Rect safe = screen_->safeArea();
    const engine::Vec2 lo{safe.x / width, safe.y / height};
    // On a screen 1000 wide with a safe x of 50 and width of 900, lo.x is 0.05 and hi.x is 0.95,
    // so an anchor at 0 moves to 0.05.
    const engine::Vec2 hi{(safe.x + safe.w) / width, (safe.y + safe.h) / height};
    const auto clamp = [&](engine::Vec2 a) {
        // std::clamp requires its upper bound not to be below the lower one; std::max ensures that
        // even for a negative safe size.
        return engine::Vec2{std::clamp(a.x, lo.x, std::max(lo.x, hi.x)), std::clamp(a.y, lo.y, std::max(lo.y, hi.y))};
    };
    rect->setAnchors(clamp(rect->anchorMin()), clamp(rect->anchorMax()));
}
