/*
 * Converts between screen pixels and world units for an orthographic camera, and picks the main
 * camera. Both conversions use the camera's position but not its rotation or scale, and subtract
 * in y because pixels count downwards and world units upwards.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/system_screen.h"

namespace engine {

Rect Camera::pixelViewport() const {
    const Vec2 screen = SystemScreen::size();
    // The viewport is in fractions with y from the bottom: y 0 and height 0.25 on a 960-pixel
    // screen start at (1 - 0 - 0.25) * 960 = 720 from the top.
    return {viewport_.x * screen.x, (1 - viewport_.y - viewport_.h) * screen.y, viewport_.w * screen.x,
            viewport_.h * screen.y};
}

// The orthographic size is half the visible height: 960 pixels at size 5 give 96 pixels per unit.
float Camera::pixelsPerUnit() const { return pixelViewport().h / (2 * orthographicSize_); }

Vec3 Camera::screenToWorld(Vec2 pixel) const {
    const Rect vp = pixelViewport();
    const float ppu = pixelsPerUnit();
    const Vec3 eye = transform().position();
    // Avoids dividing by zero for an empty viewport, and catches NaN too.
    if (!(ppu > 0)) return {eye.x, eye.y, 0};
    const Vec2 c = vp.center();
    return {eye.x + (pixel.x - c.x) / ppu, eye.y - (pixel.y - c.y) / ppu, 0};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const Rect vp = pixelViewport();
    const float ppu = pixelsPerUnit();
    const Vec3 eye = transform().position();
    const Vec2 c = vp.center();
    return {c.x + (world.x - eye.x) * ppu, c.y - (world.y - eye.y) * ppu};
}

Camera* Camera::main(const Engine& engine) {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    engine.forEachObject([&](GameObject& object) {
        // The callback cannot stop the walk, so it does nothing for the objects after a tagged
        // camera.
        if (tagged) return;
        for (Camera* camera : object.getComponents<Camera>()) {
            if (!camera->isActiveAndEnabled()) continue;
            if (!first) first = camera;
            if (object.compareTag("MainCamera")) {
                tagged = camera;
                return;
            }
        }
    });
    return tagged ? tagged : first;
}

}  // namespace engine
