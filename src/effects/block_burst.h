#pragma once
// BlockBurst: a breaking block bursts into chips on the floating-text canvas,
// which is drawn over the translation window, so the break is seen even while
// the meaning is open. burst() throws kChips chips of the block's colours out
// from its place; they fly, fall and fade in kLife seconds. One frame task
// moves every live chip and ends with the last one: nothing runs between words.
// The chips take their own fixed sequence of throws (the game's seeded draws
// are untouched).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/vec2.h"

class BlockBurst : public engine::Component {
public:
    static constexpr int kChips = 14;
    static constexpr float kLife = 0.7f;

    // `at`: canvas units above the canvas's bottom centre.
    void burst(engine::Vec2 at);
    int chipsAlive() const { return static_cast<int>(chips_.size()); }

private:
    struct Chip {
        engine::ObjectHandle object;
        engine::Vec2 position, velocity;
        float spin = 0, age = 0;
    };
    engine::Task fly();
    float nextThrow();

    std::vector<Chip> chips_;
    engine::TaskHandle task_;
    bool running_ = false;
    std::uint32_t throws_ = 7919u;
};
