#pragma once
// Liner: the mover on every block, mask tile and piece of scenery that moves
// with the board. Falls bounce (Penner's bounce-out), rises are linear. Moves
// count scaled frame time, so they stand still while the time scale is 0.
#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

class Liner : public engine::Component {
public:
    engine::Vec2 startPosition;  // local position when the last move started
    bool iMove = false;          // a move runs; the first move to end clears it
    bool held = false;           // the stage is paused: the move stands where it is

    // Falls k cells (k >= 1) to toPos (local) in 1 + 0.4 + 0.4^2 + ... (k terms) seconds, bouncing.
    void OnStart(engine::Vec3 toPos, int k);
    // Slides k steps to toPos in 0.4 + 0.4^2 + ... (k terms) seconds, evenly.
    void OnUpper(engine::Vec3 toPos, int k);

    // One step per frame, the first at once: t grows by the frame's scaled
    // time / duration up to 1, the position follows t (or its bounce-out).
    engine::Task MoveTo(engine::Vec3 fromPos, engine::Vec3 toPos, float duration, bool drop);

    static float fallDuration(int k);  // 1, 1.4, 1.56 s for k = 1, 2, 3
    static float riseDuration(int k);  // 0.4, 0.56 s for k = 1, 2
    // Penner's bounce-out: 0 at 0, 1 at 1 after three rebounds.
    static float BounceOut(float p);

private:
    void begin(engine::Vec3 toPos, float duration, bool drop);
};
