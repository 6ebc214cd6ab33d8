#pragma once
// AnimalFlight: a rescued animal's trip home. On the floating-text canvas a
// copy of the animal hops up from where it was saved and flies into its
// counter on the status bar, shrinking to the counter's size; as it lands the
// counter pops (its BlockFeel). One frame task moves every flight in the air
// and ends with the last. The rescue itself (its count and its fade on the
// board) is the stage's; this is only what the player sees.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/vec2.h"
#include "engine/render/sprite.h"

class AnimalFlight : public engine::Component {
public:
    static constexpr float kHop = 0.3f, kFly = 0.7f;

    // from / to: canvas units above the canvas's bottom centre; size: the animal's size there.
    void fly(const engine::Sprite& animal, engine::Vec2 from, engine::Vec2 to, float size,
             engine::ObjectHandle counter);
    int inTheAir() const { return static_cast<int>(flights_.size()); }

private:
    struct Flight {
        engine::ObjectHandle object, counter;
        engine::Vec2 from, to;
        float size = 0, age = 0;
    };
    engine::Task move();

    std::vector<Flight> flights_;
    engine::TaskHandle task_;
    bool running_ = false;
};
