/*
 * Turns straight-alpha pixels into premultiplied ones and lists, row by row, the stretches to copy
 * or blend. Both constructors size pixels_ first and leave the rest to build(), which handles
 * opaque rows itself and passes the others to addRowSpans(). opaque_ starts true and falls at the
 * first run that is not solid, so it is settled only after the last row; findOpaqueInside() runs
 * after that, when the whole image is not opaque.
 */
#include "engine/render/span_image.h"

#include <algorithm>

namespace engine {

namespace {

// Runs shorter than these are not worth a span of their own: a narrow clear
// gap inside ink is blended over (a no-op per pixel), a short opaque run blended.
constexpr int kMinGap = 4;
constexpr int kMinCopy = 8;

using Class = SpanImage::Class;
using Run = SpanImage::Run;

Class classify(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    return a == 0 ? Class::Clear : a == 255 ? Class::Solid : Class::Partial;
}

}  // namespace

std::uint32_t SpanImage::swapRedBlue(std::uint32_t p) { return (p & 0xFF00FF00) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16); }

std::uint32_t SpanImage::premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    // The 127 rounds to nearest: alpha 128 and channel 101 give (12928 + 127) / 255 = 51, where
    // plain division gives 50.
    const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

SpanImage::SpanImage(const std::uint32_t* pixels, int width, int height, int pitch, Order order)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    build(pixels, pitch, order);
}

SpanImage::SpanImage(std::vector<std::uint32_t>&& argb, int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(argb)) {
    // A vector that is too short is padded with transparent zeros, so build() never reads past its
    // end.
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    build(pixels_.data(), width_, Order::Argb);  // in place: each pixel is read before it is written
}

void SpanImage::build(const std::uint32_t* in0, int pitch, Order order) {
    rowStart_.reserve(static_cast<std::size_t>(height_) + 1);
    std::vector<Run> runs;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* in = in0 + static_cast<std::ptrdiff_t>(y) * pitch;
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(y) * width_;
        // Pushed before the row adds spans, because addRowSpans() reads it back to know where this
        // row begins.
        rowStart_.push_back(static_cast<std::uint32_t>(spans_.size()));
        // The top byte stays 255 only if every alpha is 255; one pixel of alpha 128 leaves
        // 0x80000000.
        std::uint32_t all = 0xFF000000;
        for (int x = 0; x < width_; ++x) all &= in[x];
        if (all == 0xFF000000 && width_ >= kMinCopy) {
            // An opaque row (backgrounds are nothing else): copied as it is, one span.
            if (order == Order::Argb) {
                if (out != in) std::copy(in, in + width_, out);
            } else {
                for (int x = 0; x < width_; ++x) out[x] = swapRedBlue(in[x]);
            }
            spans_.push_back({0, static_cast<std::uint16_t>(width_), Kind::Copy});
            continue;
        }
        // Spans depend on alpha alone, so the channel order does not matter here.
        addRowSpans(in, runs);
        for (int x = 0; x < width_; ++x) out[x] = premultiply(order == Order::Abgr ? swapRedBlue(in[x]) : in[x]);
    }
    // The closing offset gives the last row an end in spans().
    rowStart_.push_back(static_cast<std::uint32_t>(spans_.size()));
    if (opaque_ && width_ > 0 && height_ > 0)
        opaqueInside_ = {0, 0, width_, height_};
    else
        findOpaqueInside(pixels_.data(), width_);  // premultiplying keeps alpha
    // An empty image has no pixel to clear the flag, yet hides nothing.
    if (width_ == 0 || height_ == 0) opaque_ = false;
}

void SpanImage::addRowSpans(const std::uint32_t* row, std::vector<Run>& runs) {
    runs.clear();
    for (int x = 0; x < width_;) {
        const Class c = classify(row[x]);
        int end = x + 1;
        while (end < width_ && classify(row[end]) == c) ++end;
        runs.push_back({c, x, end - x});
        // Judged by the class found, before short solid runs are demoted below, so an opaque image
        // 5 pixels wide still counts as opaque.
        if (c != Class::Solid) opaque_ = false;
        x = end;
    }
    // Solid 10, clear 3, solid 5 becomes a Copy of 10 and one Blend of 8 at x = 10: the gap and
    // the short run both turn Partial and then join.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& r = runs[i];
        const bool inside = i > 0 && i + 1 < runs.size();
        if (r.cls == Class::Clear && inside && r.length < kMinGap) r.cls = Class::Partial;
        if (r.cls == Class::Solid && r.length < kMinCopy) r.cls = Class::Partial;
    }
    for (const Run& r : runs) {
        if (r.cls == Class::Clear) continue;
        const Kind kind = r.cls == Class::Solid ? Kind::Copy : Kind::Blend;
        // The size check keeps a row's first span from growing the last span of the row above.
        const bool joins = spans_.size() > rowStart_.back() && spans_.back().kind == kind &&
                           spans_.back().x + spans_.back().length == r.x;
        if (joins)
            spans_.back().length = static_cast<std::uint16_t>(spans_.back().length + r.length);
        else
            spans_.push_back({static_cast<std::uint16_t>(r.x), static_cast<std::uint16_t>(r.length), kind});
    }
}

void SpanImage::findOpaqueInside(const std::uint32_t* argb, int pitch) {
    constexpr int kCell = 4;
    // Rounding down leaves up to 3 pixels at the right and bottom outside the grid.
    const int cw = width_ / kCell, ch = height_ / kCell;
    if (cw < 2 || ch < 2) return;
    // Cells whose every pixel is opaque.
    std::vector<std::uint8_t> solid(static_cast<std::size_t>(cw) * ch, 1);
    for (int y = 0; y < ch * kCell; ++y) {
        const std::uint32_t* in = argb + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < cw * kCell; ++x)
            if ((in[x] >> 24) != 255) solid[static_cast<std::size_t>(y / kCell) * cw + x / kCell] = 0;
    }
    // The largest rectangle of solid cells: per row, a histogram of solid cells above, and its largest bar run.
    std::vector<int> height(static_cast<std::size_t>(cw) + 1, 0);
    // Holds columns whose bars rise strictly from bottom to top; a bar is measured when one no
    // taller arrives.
    std::vector<int> stack;
    long long best = 0;
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) height[x] = solid[static_cast<std::size_t>(y) * cw + x] ? height[x] + 1 : 0;
        stack.clear();
        // The extra column at cw keeps height 0, which pops every bar still open.
        for (int x = 0; x <= cw; ++x) {
            while (!stack.empty() && height[stack.back()] >= height[x]) {
                const int h = height[stack.back()];
                stack.pop_back();
                // The bar reaches left to just after the nearest lower one. Heights 2, 3, 3 at y =
                // 2 give 3 x 2 = 6 cells from column 1, so the rectangle is {4, 0, 12, 12} in
                // pixels.
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long long area = static_cast<long long>(h) * (x - left);
                if (h > 0 && area > best) {
                    best = area;
                    opaqueInside_ = {left * kCell, (y + 1 - h) * kCell, x * kCell, (y + 1) * kCell};
                }
            }
            stack.push_back(x);
        }
    }
}

}  // namespace engine
