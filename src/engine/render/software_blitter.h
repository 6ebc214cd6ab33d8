#pragma once
// The software compositor: draws span images and flat colours straight into
// ARGB8888 pixel memory (an off-screen picture), with a clip. Pictures placed
// at their own size copy or blend their spans; scaled, turned or flipped ones
// are sampled (bilinear, or nearest for pixel art) over the covered pixels.
// Tints multiply premultiplied pixels on the way, so a faded or coloured
// sprite costs about what a plain one does.
#include <cstdint>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/span_image.h"

namespace engine {

// Whole pixels, half-open: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(const PixelRect& r) const { return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1; }
    friend PixelRect intersect(const PixelRect& a, const PixelRect& b);
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;
};

// Where a picture's region lands when it is not simply copied: the region
// stretched over `dest`, flipped inside it, then turned clockwise by
// `degrees` about the absolute point (`pivotX`, `pivotY`).
struct Placement {
    float x = 0, y = 0, w = 0, h = 0;
    float degrees = 0;
    float pivotX = 0, pivotY = 0;
    bool flipX = false, flipY = false;
    bool smooth = true;  // bilinear; nearest when false
};

// A region of a span image in its own pixels (fractional for scaled sprite regions).
struct SourceRect {
    float x = 0, y = 0, w = 0, h = 0;
};

class SoftwareBlitter {
public:
    explicit SoftwareBlitter(PixelTarget target = {});

    const PixelTarget& target() const { return target_; }
    PixelRect bounds() const { return {0, 0, target_.width, target_.height}; }
    // Drawing keeps inside the clip (always inside the target).
    void setClip(const PixelRect& clip);
    const PixelRect& clip() const { return clip_; }

    // The whole target set to the colour as it is (no blending, no clip).
    void clearAll(Color color);
    // A flat rectangle: an opaque colour overwrites, a translucent one blends.
    void fill(const PixelRect& rect, Color color);
    // The region `src` at its own size, its top-left at (x, y).
    void blit(const SpanImage& image, const PixelRect& src, int x, int y, Color tint);
    // The region `src` placed anywhere: scaled, flipped and turned.
    void draw(const SpanImage& image, const SourceRect& src, const Placement& place, Color tint);

    // Multipliers (0..256) for premultiplied channels.
    struct Tint {
        std::uint32_t r = 256, g = 256, b = 256, a = 256;
        bool identity() const { return (r & g & b & a) == 256; }
        bool uniform() const { return r == a && g == a && b == a; }
        static Tint of(Color c);
    };

private:
    struct Column {
        int a = 0, b = 0;     // the two source columns sampled
        std::uint32_t w = 0;  // weight of b, 0..255
        bool inside = false;
    };

    PixelTarget target_;
    PixelRect clip_;
    std::vector<std::uint32_t> row_;  // one row of samples, reused
    std::vector<Column> columns_;
    std::vector<std::uint32_t> blend_;  // two source rows blended, reused
};

}  // namespace engine
