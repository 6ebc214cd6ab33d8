/*
 * Maps a clamped progress through one polynomial or step per curve.
 */
#include "engine/anim/easing.h"

#include <algorithm>

namespace engine {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
    case Ease::Linear: return t;
    case Ease::Step: return t < 1 ? 0.0f : 1.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // Two mirrored halves that meet at 0.5 when t is 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::OutBack: {
        constexpr float s = 1.70158f;
        const float u = t - 1;
        // Starts at 0 with u = -1, peaks at about 1.1 near t = 0.58 and comes back to 1.
        return 1 + u * u * ((s + 1) * u + s);
    }
    case Ease::SmoothStep: return t * t * (3 - 2 * t);
    }
    return t;
}

}  // namespace engine
