#pragma once
// An orthographic 2D camera looking at the world from the front (y up).
//
// It shows 2 x orthographicSize world units of height around its object's
// position, inside its viewport on the screen; the width follows the
// viewport's aspect (640 at 9:16 shows 720 x 1280). Screen pixels have the
// origin top-left, y down (as pointer positions); the viewport is given in
// fractions of the screen with the origin bottom-left, as screen fitting
// computes it. The screen is SystemScreen::size() (configured when headless).
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/core/component.h"

namespace engine {

class Engine;

class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 640;

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) {
        if (size > 0) orthographicSize_ = size;
    }
    Rect viewport() const { return viewport_; }
    void setViewport(Rect fractions) { viewport_ = fractions; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    bool clearsBackground() const { return clears_; }
    void setClearsBackground(bool clears) { clears_ = clears; }
    // Cameras draw in order of depth, lower first.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

    // The viewport in screen pixels (origin top-left) and the scale to it.
    Rect pixelViewport() const;
    float pixelsPerUnit() const;

    // A screen pixel to the world plane z = 0, and a world point to pixels.
    Vec3 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec3 world) const;

    // The camera of an object tagged "MainCamera", else the first active camera; null if none.
    static Camera* main(const Engine& engine);

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Rect viewport_{0, 0, 1, 1};
    Color backgroundColor_ = Color::bytes(49, 77, 121);
    bool clears_ = true;
    int depth_ = 0;
};

}  // namespace engine
