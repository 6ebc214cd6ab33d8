#pragma once
// A rectangle of whole pixels, half-open: x0 <= x < x1, y0 <= y < y1 (the
// software compositor's unit).
#include <algorithm>

namespace engine {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool contains(const PixelRect& r) const { return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1; }
    PixelRect moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    // The common part; empty (all zero) when they do not overlap.
    friend PixelRect intersect(const PixelRect& a, const PixelRect& b) {
        const PixelRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
        return r.empty() ? PixelRect{} : r;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
