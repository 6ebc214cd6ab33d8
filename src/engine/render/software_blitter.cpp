#include "engine/render/software_blitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FF;

// Premultiplied source over the destination: d' = s + d * (1 - sa), two channels at a time.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t keep = 256 - (s >> 24);
    const std::uint32_t rb = (((d & kRedBlue) * keep) >> 8) & kRedBlue;
    const std::uint32_t ag = (((d >> 8) & kRedBlue) * keep) & ~kRedBlue;
    return s + rb + ag;
}

inline std::uint32_t modulate(std::uint32_t p, const SoftwareBlitter::Tint& t) {
    return ((((p >> 24) * t.a) >> 8) << 24) | (((((p >> 16) & 0xFF) * t.r) >> 8) << 16) |
           (((((p >> 8) & 0xFF) * t.g) >> 8) << 8) | (((p & 0xFF) * t.b) >> 8);
}

// a + (b - a) * f / 256 for both pairs of channels.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & kRedBlue) * g + (b & kRedBlue) * f) >> 8) & kRedBlue;
    const std::uint32_t ag = (((a >> 8) & kRedBlue) * g + ((b >> 8) & kRedBlue) * f) & ~kRedBlue;
    return rb | ag;
}

#if defined(__SSE2__)
// Four pixels at a time: channels widened to 16 bits, multiplied, narrowed.
inline __m128i overFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    const __m128i keepLo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xFF), 0xFF));
    const __m128i keepHi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xFF), 0xFF));
    const __m128i dLo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepLo), 8);
    const __m128i dHi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepHi), 8);
    return _mm_adds_epu8(s, _mm_packus_epi16(dLo, dHi));
}

inline __m128i modulateFour(__m128i p, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), tint), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), tint), 8);
    return _mm_packus_epi16(lo, hi);
}

inline __m128i tintLanes(const SoftwareBlitter::Tint& t) {
    // Lanes per pixel in memory order: blue, green, red, alpha.
    const auto b = static_cast<short>(t.b), g = static_cast<short>(t.g), r = static_cast<short>(t.r),
               a = static_cast<short>(t.a);
    return _mm_setr_epi16(b, g, r, a, b, g, r, a);
}
#endif

// d[i] = s[i] over d[i], each source pixel tinted first unless the tint is identity.
void overRow(std::uint32_t* d, const std::uint32_t* s, int n, const SoftwareBlitter::Tint& t) {
    const bool plain = t.identity();
    int i = 0;
#if defined(__SSE2__)
    const __m128i lanes = tintLanes(t);
    for (; i + 4 <= n; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (!plain) src = modulateFour(src, lanes);
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), overFour(src, dst));
    }
#endif
    for (; i < n; ++i) d[i] = over(plain ? s[i] : modulate(s[i], t), d[i]);
}

// d[i] = s over d[i] for one premultiplied colour.
void overRowColor(std::uint32_t* d, std::uint32_t s, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i src = _mm_set1_epi32(static_cast<int>(s));
    for (; i + 4 <= n; i += 4) {
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), overFour(src, dst));
    }
#endif
    for (; i < n; ++i) d[i] = over(s, d[i]);
}

// d[i] = a[i] + (b[i] - a[i]) * f / 256.
void lerpRow(std::uint32_t* d, const std::uint32_t* a, const std::uint32_t* b, int n, std::uint32_t f) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i wb = _mm_set1_epi16(static_cast<short>(f)), wa = _mm_set1_epi16(static_cast<short>(256 - f));
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(x, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(y, zero), wb)), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(x, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(y, zero), wb)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = lerp(a[i], b[i], f);
}

std::uint32_t argbOf(Color c) {
    return (static_cast<std::uint32_t>(toByte(c.a)) << 24) | (static_cast<std::uint32_t>(toByte(c.r)) << 16) |
           (static_cast<std::uint32_t>(toByte(c.g)) << 8) | static_cast<std::uint32_t>(toByte(c.b));
}

// The X range [lo, hi) of pixel centres X + 0.5 where lo <= base + step * (X + 0.5) < hi.
void narrow(double base, double step, double lo, double hi, double& from, double& to) {
    if (step == 0) {
        if (!(base >= lo && base < hi)) to = from;  // nowhere
        return;
    }
    double a = (lo - base) / step - 0.5, b = (hi - base) / step - 0.5;
    if (a > b) std::swap(a, b);
    from = std::max(from, std::floor(a) - 1);  // one pixel of slack: each pixel is tested again
    to = std::min(to, std::ceil(b) + 2);
}

}  // namespace

SoftwareBlitter::Tint SoftwareBlitter::Tint::of(Color c) {
    const auto ta = static_cast<std::uint32_t>(toByte(c.a));
    const auto premul = [ta](float channel) {
        return (static_cast<std::uint32_t>(toByte(channel)) * ta * 256 + 32512) / 65025;
    };
    return {premul(c.r), premul(c.g), premul(c.b), ta + (ta >> 7)};
}

SoftwareBlitter::SoftwareBlitter(PixelTarget target) : target_(target), clip_(bounds()) {}

void SoftwareBlitter::setClip(const PixelRect& clip) { clip_ = intersect(clip, bounds()); }

void SoftwareBlitter::set(const PixelRect& rect, Color color) {
    const PixelRect r = intersect(rect, clip_);
    const std::uint32_t v = argbOf(color);
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
        std::fill(row + r.x0, row + r.x1, v);
    }
}

void SoftwareBlitter::fill(const PixelRect& rect, Color color) {
    const PixelRect r = intersect(rect, clip_);
    if (r.empty()) return;
    const std::uint32_t straight = argbOf(color);
    if ((straight >> 24) == 0) return;
    const std::uint32_t s = SpanImage::premultiply(straight);
    const bool solid = (s >> 24) == 255;
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
        if (solid)
            std::fill(row + r.x0, row + r.x1, s);
        else
            overRowColor(row + r.x0, s, r.x1 - r.x0);
    }
}

void SoftwareBlitter::blit(const SpanImage& image, const PixelRect& src, int x, int y, Color tint,
                           const PixelRect& keep) {
    const PixelRect region = intersect(src, {0, 0, image.width(), image.height()});
    if (region.empty()) return;
    // The destination rectangle, clipped, and its source offset.
    const PixelRect dest = intersect({x, y, x + region.x1 - region.x0, y + region.y1 - region.y0}, clip_);
    if (dest.empty()) return;
    const int dx = x - region.x0, dy = y - region.y0;  // destination minus source coordinates
    const int sx0 = dest.x0 - dx, sx1 = dest.x1 - dx;
    const Tint t = Tint::of(tint);
    if (t.a == 0) return;
    const bool plain = t.identity();
    const PixelRect hole = intersect(keep, dest).moved(-dx, -dy);  // source pixels left alone
    for (int ty = dest.y0; ty < dest.y1; ++ty) {
        const int sy = ty - dy;
        const std::span<const SpanImage::Span> spans = image.spans(sy);
        if (spans.empty()) continue;
        const std::uint32_t* in = image.row(sy);
        std::uint32_t* out = target_.pixels + static_cast<std::ptrdiff_t>(ty) * target_.pitch + dx;
        const bool holed = !hole.empty() && sy >= hole.y0 && sy < hole.y1;
        // The source pixels [a, b) of a span of `kind`, around the hole.
        const auto put = [&](int a, int b, SpanImage::Kind kind) {
            a = std::max(a, sx0), b = std::min(b, sx1);
            const auto one = [&](int from, int to) {
                if (from >= to) return;
                if (plain && kind == SpanImage::Kind::Copy)
                    std::memcpy(out + from, in + from, static_cast<std::size_t>(to - from) * sizeof(std::uint32_t));
                else
                    overRow(out + from, in + from, to - from, t);
            };
            if (!holed) return one(a, b);
            one(a, std::min(b, hole.x0));
            one(std::max(a, hole.x1), b);
        };
        if (!plain) {
            // Tinted, every pixel is blended anyway: the row's whole inked extent in one go.
            put(spans.front().x, spans.back().x + spans.back().length, SpanImage::Kind::Blend);
            continue;
        }
        for (const SpanImage::Span& span : spans) put(span.x, span.x + span.length, span.kind);
    }
}

// Each column's sample from one (already vertically blended) source line.
void SoftwareBlitter::sampleColumns(std::uint32_t* out, const std::uint32_t* line, const Column* cols, int n) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < n; ++i) {
        // Pixels a and a + 1 side by side, weighted, then the halves added. With no
        // weight on a + 1 it is not read: it may lie past the picture's last pixel.
        const __m128i both = cols[i].w ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + cols[i].a))
                                       : _mm_cvtsi32_si128(static_cast<int>(line[cols[i].a]));
        const __m128i pair = _mm_unpacklo_epi8(both, zero);
        const __m128i m = _mm_mullo_epi16(pair, _mm_load_si128(reinterpret_cast<const __m128i*>(cols[i].lanes)));
        const __m128i sum = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
        out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
    }
#else
    for (int i = 0; i < n; ++i) out[i] = cols[i].w ? lerp(line[cols[i].a], line[cols[i].a + 1], cols[i].w) : line[cols[i].a];
#endif
}

PixelRect SoftwareBlitter::reach(const Placement& p) {
    const double rad = static_cast<double>(p.degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const auto& [cx, cy] : {std::pair{p.x, p.y}, {p.x + p.w, p.y}, {p.x, p.y + p.h}, {p.x + p.w, p.y + p.h}}) {
        const double qx = p.pivotX + c * (cx - p.pivotX) - s * (cy - p.pivotY);
        const double qy = p.pivotY + s * (cx - p.pivotX) + c * (cy - p.pivotY);
        minX = std::min(minX, qx), maxX = std::max(maxX, qx);
        minY = std::min(minY, qy), maxY = std::max(maxY, qy);
    }
    // Far outside any target: nothing (and no overflow).
    constexpr double kFar = 1 << 24;
    if (!(maxX > -kFar && maxY > -kFar && minX < kFar && minY < kFar)) return {};
    // A hair of slack so that rounding in the turn does not add a row or column.
    constexpr double kHair = 1e-6;
    return {static_cast<int>(std::floor(std::max(minX, -kFar) + kHair)),
            static_cast<int>(std::floor(std::max(minY, -kFar) + kHair)),
            static_cast<int>(std::ceil(std::min(maxX, kFar) - kHair)),
            static_cast<int>(std::ceil(std::min(maxY, kFar) - kHair))};
}

void SoftwareBlitter::draw(const SpanImage& image, const SourceRect& src, const Placement& p, Color tint) {
    if (!(p.w > 0) || !(p.h > 0) || !(src.w > 0) || !(src.h > 0)) return;
    const Tint t = Tint::of(tint);
    if (t.a == 0) return;
    // The whole pixels the region's samples may come from.
    const int rx0 = std::clamp(static_cast<int>(std::floor(src.x)), 0, image.width());
    const int ry0 = std::clamp(static_cast<int>(std::floor(src.y)), 0, image.height());
    const int rx1 = std::clamp(static_cast<int>(std::ceil(src.x + src.w)), 0, image.width());
    const int ry1 = std::clamp(static_cast<int>(std::ceil(src.y + src.h)), 0, image.height());
    if (rx1 <= rx0 || ry1 <= ry0) return;

    // Source position as an affine function of the screen position (X, Y):
    //   fx = ox + xx * X + xy * Y,  fy = oy + yx * X + yy * Y
    const double rad = static_cast<double>(p.degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double kx = src.w / p.w * (p.flipX ? -1 : 1), ky = src.h / p.h * (p.flipY ? -1 : 1);
    const double baseX = p.flipX ? src.x + src.w : src.x, baseY = p.flipY ? src.y + src.h : src.y;
    const double px = p.pivotX, py = p.pivotY;
    // Undo the turn: q = P + R(-degrees)(screen - P), then the stretch.
    const double xx = kx * c, xy = kx * s, yx = -ky * s, yy = ky * c;
    const double ox = baseX + kx * (px - p.x - c * px - s * py);
    const double oy = baseY + ky * (py - p.y + s * px - c * py);

    const PixelRect box = intersect(reach(p), clip_);
    if (box.empty()) return;

    // Sample positions minus half a pixel, in 16.16 fixed point. A sample
    // outside the region leaves its pixel alone (a clear sample).
    constexpr double kOne = 65536.0;
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * kOne)); };
    const std::int64_t loX = fixed(src.x - 0.5), hiX = fixed(src.x + src.w - 0.5);
    const std::int64_t loY = fixed(src.y - 0.5), hiY = fixed(src.y + src.h - 0.5);
    const auto sample = [&](std::int64_t gx, std::int64_t gy) -> std::uint32_t {
        if (gx < loX || gx >= hiX || gy < loY || gy >= hiY) return 0;
        if (!p.smooth) {
            const int x = std::clamp(static_cast<int>((gx + 32768) >> 16), rx0, rx1 - 1);
            const int y = std::clamp(static_cast<int>((gy + 32768) >> 16), ry0, ry1 - 1);
            return image.pixel(x, y);
        }
        // Bilinear between the four pixel centres around the sample, clamped to the region.
        const int x0 = static_cast<int>(gx >> 16), y0 = static_cast<int>(gy >> 16);
        const int xa = std::clamp(x0, rx0, rx1 - 1), xb = std::clamp(x0 + 1, rx0, rx1 - 1);
        const int ya = std::clamp(y0, ry0, ry1 - 1), yb = std::clamp(y0 + 1, ry0, ry1 - 1);
        const auto wx = static_cast<std::uint32_t>((gx >> 8) & 0xFF), wy = static_cast<std::uint32_t>((gy >> 8) & 0xFF);
        const std::uint32_t* ra = image.row(ya);
        const std::uint32_t* rb = image.row(yb);
        return lerp(lerp(ra[xa], ra[xb], wx), lerp(rb[xa], rb[xb], wx), wy);
    };
    const int width = box.x1 - box.x0;
    if (row_.size() < static_cast<std::size_t>(width)) row_.resize(static_cast<std::size_t>(width));

    if (xy == 0 && yx == 0) {
        // Not turned: the columns' samples are the same on every row, worked out once.
        if (columns_.size() < static_cast<std::size_t>(width)) columns_.resize(static_cast<std::size_t>(width));
        int i0 = box.x1, i1 = box.x0;
        for (int i = box.x0; i < box.x1; ++i) {
            const std::int64_t gx = fixed(ox + xx * (i + 0.5) - 0.5);
            Column& col = columns_[static_cast<std::size_t>(i - box.x0)];
            col.inside = gx >= loX && gx < hiX;
            if (!col.inside) continue;
            i0 = std::min(i0, i), i1 = std::max(i1, i + 1);
            const int x0 = static_cast<int>(p.smooth ? gx >> 16 : (gx + 32768) >> 16);
            col.a = std::clamp(x0, rx0, rx1 - 1);
            // Past either edge both samples are the edge pixel: no weight on the second.
            col.w = p.smooth && x0 >= rx0 && x0 + 1 < rx1 ? static_cast<std::uint32_t>((gx >> 8) & 0xFF) : 0;
            for (int k = 0; k < 4; ++k) {
                col.lanes[k] = static_cast<std::uint16_t>(256 - col.w);
                col.lanes[k + 4] = static_cast<std::uint16_t>(col.w);
            }
        }
        if (i0 >= i1) return;
        // Only the source columns the samples read.
        const int c0 = columns_[static_cast<std::size_t>(i0 - box.x0)].a;
        const int c1 = columns_[static_cast<std::size_t>(i1 - 1 - box.x0)].a + 1;
        const int cLo = std::min(c0, c1 - 1), cHi = std::max(c1, c0 + 1) + 1;  // flipped columns run backwards
        if (blend_.size() < static_cast<std::size_t>(image.width()) + 1)
            blend_.resize(static_cast<std::size_t>(image.width()) + 1);
        for (int ty = box.y0; ty < box.y1; ++ty) {
            const std::int64_t gy = fixed(oy + yy * (ty + 0.5) - 0.5);
            if (gy < loY || gy >= hiY) continue;
            // Rows first: the two source rows blended into one, then each column sampled from it.
            const int y0 = static_cast<int>(p.smooth ? gy >> 16 : (gy + 32768) >> 16);
            const std::uint32_t* ra = image.row(std::clamp(y0, ry0, ry1 - 1));
            const auto wy = p.smooth ? static_cast<std::uint32_t>((gy >> 8) & 0xFF) : 0u;
            const std::uint32_t* line = ra;
            if (wy != 0) {
                const int n = std::min(cHi, image.width()) - cLo;
                lerpRow(blend_.data() + cLo, ra + cLo, image.row(std::clamp(y0 + 1, ry0, ry1 - 1)) + cLo, n, wy);
                line = blend_.data();
            }
            std::uint32_t* buf = row_.data();
            const Column* cols = columns_.data() + (i0 - box.x0);
            sampleColumns(buf, line, cols, i1 - i0);
            overRow(target_.pixels + static_cast<std::ptrdiff_t>(ty) * target_.pitch + i0, buf, i1 - i0, t);
        }
        return;
    }

    // Each row is stepped from the same column whatever the clip, so a draw split
    // across clips samples exactly as it would whole.
    const std::int64_t stepX = fixed(xx), stepY = fixed(yx);
    const int startX = reach(p).x0;
    for (int ty = box.y0; ty < box.y1; ++ty) {
        const double cy = ty + 0.5;
        const double rowX = ox + xy * cy, rowY = oy + yy * cy;  // fx, fy at X = 0
        double from = box.x0, to = box.x1;
        narrow(rowX, xx, src.x, src.x + src.w, from, to);
        narrow(rowY, yx, src.y, src.y + src.h, from, to);
        // kept within the box before the cast: a steep placement can put the ends far outside any int
        const auto inBox = [&](double x) {
            return static_cast<int>(std::max<double>(box.x0, std::min<double>(box.x1, x)));
        };
        const int i0 = inBox(from), i1 = inBox(to);
        if (i0 >= i1) continue;
        std::int64_t gx = fixed(rowX + xx * (startX + 0.5) - 0.5) + (i0 - startX) * stepX;
        std::int64_t gy = fixed(rowY + yx * (startX + 0.5) - 0.5) + (i0 - startX) * stepY;
        std::uint32_t* buf = row_.data();
        for (int i = i0; i < i1; ++i, gx += stepX, gy += stepY) buf[i - i0] = sample(gx, gy);
        overRow(target_.pixels + static_cast<std::ptrdiff_t>(ty) * target_.pitch + i0, buf, i1 - i0, t);
    }
}

}  // namespace engine
