/*
 * Sets the object's x and y scale from game time in each update: a swell that follows a sine while
 * scaling is on, exactly 1 otherwise. The z scale is kept.
 */
#include "effects/eigo_button_controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

void EigoButtonController::OnClick() { engine::Log::info("Click"); }

float EigoButtonController::pulseScale(double gameTime) const {
    if (!scaling) return 1.0f;
    return minimum + static_cast<float>(std::abs(std::sin(gameTime * magSpeed))) * magnification;
}

void EigoButtonController::update() {
    const float s = pulseScale(engine().time().time());
    const engine::Vec3 current = transform().localScale();
    transform().setLocalScale({s, s, current.z});
}
