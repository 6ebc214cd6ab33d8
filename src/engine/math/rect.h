#pragma once
// An axis-aligned rectangle in floats: position of its minimum corner and size.
// Which corner is the minimum depends on the space: output pixels have the
// origin top-left with y down; viewport fractions and safe areas bottom-left.
#include <algorithm>

#include "engine/math/vec2.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }  // the far edge along y
    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {w, h}; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return !(w > 0) || !(h > 0); }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }

    // The common part; an empty rectangle when they do not overlap.
    friend Rect intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.x, b.x);
        const float y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.right(), b.right());
        const float y1 = std::min(a.bottom(), b.bottom());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
