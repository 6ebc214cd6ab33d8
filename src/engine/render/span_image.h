#pragma once
// A picture ready for the software compositor: premultiplied ARGB8888 pixels
// and, for every row, the spans worth touching. Opaque runs are copied,
// translucent runs blended, fully transparent pixels skipped, so a block with
// rounded corners or a glyph costs little more than its ink.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/pixel_rect.h"

namespace engine {

class SpanImage {
public:
    enum class Kind : std::uint8_t { Copy, Blend };
    struct Span {
        std::uint16_t x;
        std::uint16_t length;
        Kind kind;
    };

    // Channel order of 32-bit pixels, alpha in the top byte either way.
    enum class Order { Argb, Abgr };

    // From straight-alpha pixels; `pitch` in pixels. Sides up to 65535.
    SpanImage(const std::uint32_t* pixels, int width, int height, int pitch, Order order = Order::Argb);
    // From width x height straight-alpha ARGB pixels, taking their memory.
    SpanImage(std::vector<std::uint32_t>&& argb, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Every pixel fully opaque: drawn untinted it hides whatever lies under it.
    bool opaque() const { return opaque_; }
    // The largest rectangle of fully opaque pixels (the whole image when opaque;
    // found on a grid of 4 pixels, so it may fall a little short); drawn
    // untinted, the image hides whatever lies under it there.
    const PixelRect& opaqueInside() const { return opaqueInside_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    std::span<const Span> spans(int y) const {
        return {spans_.data() + rowStart_[y], spans_.data() + rowStart_[y + 1]};
    }

    // Straight-alpha ARGB to premultiplied.
    static std::uint32_t premultiply(std::uint32_t argb);
    static std::uint32_t swapRedBlue(std::uint32_t pixel);

    // Building blocks of the spans (used while making them).
    enum class Class : std::uint8_t { Clear, Solid, Partial };
    struct Run {
        Class cls;
        int x;
        int length;
    };

private:
    void build(const std::uint32_t* pixels, int pitch, Order order);
    void addRowSpans(const std::uint32_t* row, std::vector<Run>& runs);
    void findOpaqueInside(const std::uint32_t* argb, int pitch);

    int width_;
    int height_;
    bool opaque_ = true;
    PixelRect opaqueInside_;
    std::vector<std::uint32_t> pixels_;
    std::vector<Span> spans_;
    std::vector<std::uint32_t> rowStart_;  // height + 1 offsets into spans_
};

}  // namespace engine
