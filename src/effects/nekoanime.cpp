/*
 * Swaps a sprite for a short blink at random moments, and can drop its object from a random place
 * and play a sound when it first lands. randomX is read on creation and cleared at the first
 * collision, so later collisions are silent.
 */
#include "effects/nekoanime.h"

#include <chrono>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

void nekoanime::awake() {
    if (!randomX) return;
    auto& random = engine().random();
    const float x = -2.5f + 5.0f * random.value();
    const int y = random.between(20, 49);
    transform().setPosition({x * placementScale, static_cast<float>(y) * placementScale, 0});
}

void nekoanime::show(std::size_t index) {
    if (index >= Sprites.size()) return;
    if (auto* picture = getComponent<engine::SpriteRenderer>()) picture->setSprite(Sprites[index]);
}

void nekoanime::update() {
    const auto now = engine().clock().now();
    // The draw comes before the eyechange test, so one number is taken from the shared random
    // source each frame, even during a blink.
    if (engine().random().between(0, 149) == 0 && !eyechange) {
        show(1);
        eyechange = true;
        datetimeStr = now + std::chrono::milliseconds(400);
    }
    if (eyechange && now > datetimeStr) {
        show(0);
        eyechange = false;
    }
}

void nekoanime::onCollisionEnter2D(engine::BoxCollider2D&) {
    if (!randomX) return;
    if (auto* source = getComponent<engine::AudioSource>()) source->playOneShot(engine::AudioClips::get(kMeow));
    randomX = false;
}
