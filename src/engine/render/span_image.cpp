#include "engine/render/span_image.h"

#include <algorithm>

namespace engine {

namespace {

// Runs shorter than these are not worth a span of their own: a narrow clear
// gap inside ink is blended over (a no-op per pixel), a short opaque run blended.
constexpr int kMinGap = 4;
constexpr int kMinCopy = 8;

enum class Class : std::uint8_t { Clear, Solid, Partial };

struct Run {
    Class cls;
    int x;
    int length;
};

Class classify(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    return a == 0 ? Class::Clear : a == 255 ? Class::Solid : Class::Partial;
}

}  // namespace

std::uint32_t SpanImage::premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

SpanImage::SpanImage(const std::uint32_t* argb, int width, int height, int pitch)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    // One pixel more than the picture: a stretched draw reads pixel pairs, the second unweighted at the very end.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ + 1);
    rowStart_.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* in = argb + static_cast<std::ptrdiff_t>(y) * pitch;
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            out[x] = premultiply(in[x]);
            if ((in[x] >> 24) != 255) opaque_ = false;
        }
        rowStart_.push_back(static_cast<std::uint32_t>(spans_.size()));
        addRowSpans(in);
    }
    rowStart_.push_back(static_cast<std::uint32_t>(spans_.size()));
    if (width_ == 0 || height_ == 0) opaque_ = false;
    if (opaque_)
        opaqueInside_ = {0, 0, width_, height_};
    else
        findOpaqueInside(argb, pitch);
}

void SpanImage::findOpaqueInside(const std::uint32_t* argb, int pitch) {
    constexpr int kCell = 4;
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
    std::vector<int> stack;
    long long best = 0;
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) height[x] = solid[static_cast<std::size_t>(y) * cw + x] ? height[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= cw; ++x) {
            while (!stack.empty() && height[stack.back()] >= height[x]) {
                const int h = height[stack.back()];
                stack.pop_back();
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

void SpanImage::addRowSpans(const std::uint32_t* row) {
    std::vector<Run> runs;
    for (int x = 0; x < width_;) {
        const Class c = classify(row[x]);
        int end = x + 1;
        while (end < width_ && classify(row[end]) == c) ++end;
        runs.push_back({c, x, end - x});
        x = end;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& r = runs[i];
        const bool inside = i > 0 && i + 1 < runs.size();
        if (r.cls == Class::Clear && inside && r.length < kMinGap) r.cls = Class::Partial;
        if (r.cls == Class::Solid && r.length < kMinCopy) r.cls = Class::Partial;
    }
    for (const Run& r : runs) {
        if (r.cls == Class::Clear) continue;
        const Kind kind = r.cls == Class::Solid ? Kind::Copy : Kind::Blend;
        const bool joins = spans_.size() > rowStart_.back() && spans_.back().kind == kind &&
                           spans_.back().x + spans_.back().length == r.x;
        if (joins)
            spans_.back().length = static_cast<std::uint16_t>(spans_.back().length + r.length);
        else
            spans_.push_back({static_cast<std::uint16_t>(r.x), static_cast<std::uint16_t>(r.length), kind});
    }
}

}  // namespace engine
