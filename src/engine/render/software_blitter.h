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
#include "engine/render/pixel_rect.h"
#include "engine/render/span_image.h"

namespace engine {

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

    // The rectangle (inside the clip) set to the colour as it is, alpha too: no blending.
    void set(const PixelRect& rect, Color color);
    // A flat rectangle: an opaque colour overwrites, a translucent one blends.
    void fill(const PixelRect& rect, Color color);
    // The region `src` at its own size, its top-left at (x, y); pixels in `keep` are left alone.
    void blit(const SpanImage& image, const PixelRect& src, int x, int y, Color tint, const PixelRect& keep = {});
    // The region `src` placed anywhere: scaled, flipped and turned.
    void draw(const SpanImage& image, const SourceRect& src, const Placement& place, Color tint);
    // The whole pixels a placement may touch (the turned rectangle's bounds).
    static PixelRect reach(const Placement& place);

    // Multipliers (0..256) for premultiplied channels.
    struct Tint {
        std::uint32_t r = 256, g = 256, b = 256, a = 256;
        bool identity() const { return (r & g & b & a) == 256; }
        bool uniform() const { return r == a && g == a && b == a; }
        static Tint of(Color c);
    };

private:
    // A column of a stretched draw: it samples source columns a and a + 1.
    struct alignas(16) Column {
        std::uint16_t lanes[8] = {};  // the weights of a (4 channels) then of a + 1
        int a = 0;
        std::uint32_t w = 0;  // weight of a + 1, 0..255 (0 where a + 1 is outside the region)
        bool inside = false;
    };

    static void sampleColumns(std::uint32_t* out, const std::uint32_t* line, const Column* cols, int n);

    PixelTarget target_;
    PixelRect clip_;
    std::vector<std::uint32_t> row_;  // one row of samples, reused
    std::vector<Column> columns_;
    std::vector<std::uint32_t> blend_;  // two source rows blended, reused
};

}  // namespace engine
