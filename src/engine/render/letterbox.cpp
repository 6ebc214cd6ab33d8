#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect letterboxViewport(Vec2 screen, Vec2 target) {
    const float sw = screen.x, sh = screen.y, tx = target.x, ty = target.y;
    if (!(sw > 0) || !(sh > 0) || !(tx > 0) || !(ty > 0)) return {0, 0, 1, 1};
    // Virtual size: the target grown along the axis where the screen has room to spare.
    const float vw = sw / sh > tx / ty ? sw / sh * ty : tx;
    const float vh = sh / sw > ty / tx ? tx * sh / sw : ty;
    const float w = tx / vw;
    const float h = ty / vh;
    return {(1 - w) / 2, (1 - h) / 2, w, h};
}

Rect letterboxPixels(Vec2 screen, Vec2 target) {
    const Rect f = letterboxViewport(screen, target);
    const float w = std::max(1.0f, std::round(f.w * screen.x));
    const float h = std::max(1.0f, std::round(f.h * screen.y));
    return {std::floor((screen.x - w) / 2), std::floor((screen.y - h) / 2), w, h};
}

}  // namespace engine
