#pragma once
// nekoanime: a decorative animal picture. It blinks now and then (one frame
// in 150 starts a blink that lasts 400 ms of wall-clock time, so it also
// blinks while game time stands still) and, when `randomX`, it is dropped at
// a random place above the screen on creation and meows at its first landing.
// The object also carries a SpriteRenderer, a BoxCollider2D and a Rigidbody2D
// (it falls and lands) and an AudioSource for the meow.
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/physics/collision_listener_2d.h"
#include "engine/render/sprite.h"

class nekoanime : public engine::Component, public engine::CollisionListener2D {
public:
    static constexpr const char* kMeow = "SOUND/SE/Pretty_Kitten_Meow_1B_Synthesized_1648";

    std::vector<engine::Sprite> Sprites;  // 0 eyes open, 1 eyes closed
    bool eyechange = false;               // the closed-eyes picture is showing
    engine::Clock::TimePoint datetimeStr{};  // wall-clock end of the blink
    bool randomX = false;                 // random place on creation, meow at the first landing
    // World units per unit of the random place (x -2.5..2.5, y 20..49): scenes
    // drawn in pixels at 100 units a metre set 100.
    float placementScale = 1.0f;

    void onCollisionEnter2D(engine::BoxCollider2D& other) override;

protected:
    void awake() override;
    void update() override;

private:
    void show(std::size_t index);
};
