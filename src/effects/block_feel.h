#pragma once
// BlockFeel: the block's answer to a finger. A chosen block pops (grows by a
// fifth and settles in 0.18 s); a block taken back drops (squashes and
// springs back in 0.22 s). Both scale the block about its centre from the
// scale it has when they start and give that scale back at the end; a new
// one replaces a running one. Nothing runs between taps.
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/vec3.h"

class BlockFeel : public engine::Component {
public:
    void pop();
    void dropBack();
    bool moving() const { return running_; }

    // The scale factor of each motion at time t seconds (1 at both ends).
    static float popScale(float t);
    static float dropScale(float t);
    static constexpr float kPopLength = 0.18f;
    static constexpr float kDropLength = 0.22f;

private:
    void play(float (*curve)(float), float length);
    engine::Task run(float (*curve)(float), float length);

    engine::TaskHandle task_;
    engine::Vec3 rest_{1, 1, 1};
    bool running_ = false;
};
