/*
 * Converts between screen pixels and canvas units, with scaleFactor() as the shared basis, and
 * finds the topmost canvas above an object. awake() fetches the UiEvents that enabling and
 * disabling then register with.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/system_screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace engine {

void Canvas::awake() {
    RectTransform::of(gameObject()).canvas_ = this;
    events_ = &UiEvents::of(engine());
}

void Canvas::onEnable() {
    if (events_) events_->addCanvas(*this);
    static unsigned long long counter = 0;
    // The counter is shared by all canvases, so re-enabling one moves it behind the others of
    // equal sorting order.
    enableOrder_ = ++counter;
}

void Canvas::onDisable() {
    if (events_) events_->removeCanvas(*this);
}

namespace {

Vec2 screenSize() { return SystemScreen::size(); }

}  // namespace

float Canvas::scaleFactor() const {
    const Vec2 screen = screenSize();
    // The negated tests also catch NaN.
    if (!(reference_.x > 0) || !(reference_.y > 0)) return 1;
    // The smaller ratio makes the whole reference fit: 1080 x 1920 on a 540 x 1920 screen gives
    // min(0.5, 1) = 0.5, so size() is 1080 x 3840.
    const float k = std::min(screen.x / reference_.x, screen.y / reference_.y);
    return k > 0 ? k : 1;
}

Vec2 Canvas::size() const {
    const float k = scaleFactor();
    const Vec2 screen = screenSize();
    return {screen.x / k, screen.y / k};
}

Vec2 Canvas::screenToCanvas(Vec2 pixel) const {
    const float k = scaleFactor();
    const Vec2 screen = screenSize();
    return {(pixel.x - screen.x / 2) / k, (screen.y / 2 - pixel.y) / k};
}

Vec2 Canvas::canvasToScreen(Vec2 point) const {
    const float k = scaleFactor();
    const Vec2 screen = screenSize();
    return {screen.x / 2 + point.x * k, screen.y / 2 - point.y * k};
}

bool Canvas::isRootCanvas() const { return rootCanvasOf(gameObject()) == this; }

Canvas* Canvas::rootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // Climbs to the root without stopping at a match, so the outermost canvas wins.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->getComponent<Canvas>()) found = canvas;
    return found;
}

}  // namespace engine
