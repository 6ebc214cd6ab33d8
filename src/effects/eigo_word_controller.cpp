/*
 * Scales a letter with game time and, once its block breaks, also enlarges and fades its text. The
 * break effect starts from the font size that awake() read, and the scale is still set while it
 * runs.
 */
#include "effects/eigo_word_controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/world_text.h"

engine::WorldText* EigoWordController::letter() const { return getComponent<engine::WorldText>(); }

void EigoWordController::awake() {
    if (auto* text = letter()) fontsize = text->fontSize();
}

float EigoWordController::pulseScale(double gameTime) const {
    // The resting scale is a fixed 0.1, so changing minimum moves the pulse but not the rest.
    if (!scalingFlg) return 0.1f;
    return minimum + static_cast<float>(std::abs(std::sin(gameTime * magSpeed))) * magnification;
}

void EigoWordController::update() {
    if (breakFlg) {
        fontsize += 1;  // per frame, not per second
        alpha -= engine().time().deltaTime();
        if (auto* text = letter()) {
            text->setFontSize(fontsize);
            text->setColor({1, 1, 0, alpha});
        }
    }
    const float s = pulseScale(engine().time().time());
    const engine::Vec3 current = transform().localScale();
    transform().setLocalScale({s, s, current.z});
}
