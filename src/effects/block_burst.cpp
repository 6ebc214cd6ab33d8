/*
 * Throws a ring of coloured chips from a point and lets them fall, turn and fade. burst() creates
 * the chips and starts the task if none is running, so a second burst during the first simply
 * joins the shared list. fly() moves all of them each frame, then destroys those past their life.
 */
#include "effects/block_burst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// The word block's lime and cream, the letters' cocoa, a spark of gold.
const std::array<engine::Color, 4> kChipColours = {
    engine::Color::bytes(0xE4, 0xF2, 0x7A), engine::Color::bytes(0xFF, 0xF3, 0xD6),
    engine::Color::bytes(0x5B, 0x3A, 0x29), engine::Color::bytes(0xFF, 0xD2, 0x3F)};

}  // namespace

float BlockBurst::nextThrow() {
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The top 24 bits fit a
    // float exactly, so the result is at least 0 and never reaches 1.
    throws_ = throws_ * 1664525u + 1013904223u;
    return static_cast<float>(throws_ >> 8) / static_cast<float>(1u << 24);
}

void BlockBurst::burst(engine::Vec2 at) {
    for (int i = 0; i < kChips; ++i) {
        engine::GameObject& o = gameObject().createChild("Chip");
        auto& rect = engine::RectTransform::of(o);
        rect.setAnchorMin({0.5f, 0});
        rect.setAnchorMax({0.5f, 0});
        // Each chip takes five throws in a fixed order: width, height, angle, speed, spin. Adding
        // or moving one changes every later chip.
        const float size = 16 + 16 * nextThrow();
        rect.setSizeDelta({size, size * (0.6f + 0.4f * nextThrow())});
        auto& chip = o.addComponent<engine::Image>();
        chip.setColor(kChipColours[static_cast<size_t>(i) % kChipColours.size()]);
        chip.setRaycastTarget(false);
        // Each chip gets its own fourteenth of the circle, about 25.7 degrees, and the throw
        // places it within that slice, so chips spread all round without looking even.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + nextThrow()) / kChips;
        const float speed = 500 + 700 * nextThrow();
        Chip c;
        c.object = &o;
        c.position = at;
        // The extra 350 tilts the whole burst upwards before gravity pulls it down.
        c.velocity = {std::cos(angle) * speed, std::sin(angle) * speed + 350};
        c.spin = (nextThrow() - 0.5f) * 1000;
        rect.setAnchoredPosition(at);
        chips_.push_back(c);
    }
    if (!running_) {
        running_ = true;
        task_ = startTask(fly());
    }
}

engine::Task BlockBurst::fly() {
    constexpr float kGravity = 2400;
    while (!chips_.empty()) {
        co_await engine::endOfFrame();
        const float dt = engine().time().deltaTime();
        for (auto& c : chips_) {
            auto* o = c.object.get();
            if (!o) continue;
            c.age += dt;
            c.velocity.y -= kGravity * dt;
            c.position = c.position + c.velocity * dt;
            engine::RectTransform::of(*o).setAnchoredPosition(c.position);
            o->transform().setLocalRotation(o->transform().localRotation() + c.spin * dt);
            // Alpha stays full for the first half of the life, then falls: at 0.525 s a quarter is
            // left, so alpha is 0.5. The clamp covers a frame that runs past the end.
            const float left = 1 - c.age / kLife;
            if (auto* chip = o->getComponent<engine::Image>()) chip->setAlpha(std::clamp(left * 2, 0.0f, 1.0f));
        }
        std::erase_if(chips_, [](Chip& c) {
            auto* o = c.object.get();
            if (o && c.age < kLife) return false;
            if (o) o->destroy();
            return true;
        });
    }
    running_ = false;
}
