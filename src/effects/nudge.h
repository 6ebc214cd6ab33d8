#pragma once
// Nudge: a refusal the player can see. shake() moves the object side to side
// (a fading 9 px swing, four times in 0.32 s: "nothing more fits"); wobble()
// rocks it about its centre (a fading 12 degree swing in 0.4 s: "not yet").
// Screen objects move by their anchored position, world objects by their
// local position; both come back exactly to where they were. A nudge while
// one runs restarts it from the resting place. Nothing runs in between.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/vec3.h"

class Nudge : public engine::Component {
public:
    // Shown with a wobble and hidden again kHintLength seconds later (a note saying why).
    engine::ObjectHandle hint;
    static constexpr float kHintLength = 1.8f;

    void shake();
    void wobble();
    bool moving() const { return running_; }

    // The offset (units) or angle (degrees) at time t seconds; 0 at both ends.
    static float shakeOffset(float t);
    static float wobbleAngle(float t);
    static constexpr float kShakeLength = 0.32f;
    static constexpr float kWobbleLength = 0.4f;

private:
    void restart();
    void place(float dx, float degrees);
    engine::Task run(bool shaking);
    engine::Task showHint();

    engine::TaskHandle task_;
    engine::TaskHandle hintTask_;
    engine::Vec3 rest_{};
    float restRotation_ = 0;
    bool running_ = false;
};
