#pragma once
// Easing curves: t in 0..1 to a progress that starts at 0 and ends at 1.
// OutBack overshoots a little before it settles (a popup growing open).
namespace engine {

enum class Ease {
    Linear,
    Step,       // 0 until the end, then 1
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    OutBack,
    SmoothStep,
};

// t is clamped to 0..1 first.
float ease(Ease curve, float t);

}  // namespace engine
