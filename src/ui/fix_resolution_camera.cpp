/*
 * Makes sure a camera exists in awake(), then in start() derives its centred viewport from the
 * screen's shape and sets the resolution to match.
 */
#include "ui/fix_resolution_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void FixResolutionCamera::awake() {
    if (!getComponent<engine::Camera>()) gameObject().addComponent<engine::Camera>();
}

void FixResolutionCamera::start() {
    const double tx = targetResolution.x;
    const double ty = targetResolution.y;
    if (!(tx > 0) || !(ty > 0)) return;

    if (ty < screen_->height()) {
        const double w = screen_->width(), h = screen_->height();
        screen_->setResolution(static_cast<int>(std::ceil(ty * w / h)), static_cast<int>(std::ceil(ty)), true);
    }

    const double sw = screen_->width();
    const double sh = screen_->height();
    if (!(sw > 0) || !(sh > 0)) return;  // no screen to fit
    // Grows the target along one axis to the screen's shape. With target 1080x1920 on a 1200x1600
    // screen, 0.75 exceeds 0.5625, so vw is 1440 and vh stays 1920; the viewport is then 0.75
    // wide, starting at 0.125.
    const double vw = sw / sh > tx / ty ? sw / sh * ty : tx;
    const double vh = sh / sw > ty / tx ? tx * sh / sw : ty;

    const double width = tx / vw;
    const double height = ty / vh;
    if (auto* camera = getComponent<engine::Camera>())
        camera->setViewport({static_cast<float>((1 - width) / 2), static_cast<float>((1 - height) / 2),
                             static_cast<float>(width), static_cast<float>(height)});

    screen_->setResolution(static_cast<int>(vw), static_cast<int>(vh), false);
}
