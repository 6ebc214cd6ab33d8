// The software compositor's pixel arithmetic on small buffers: spans, blending,
// tints, clips and placements, against values worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/render/software_blitter.h"
#include "engine/render/span_image.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::SpanImage;

constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kHalfWhite = 0x80FFFFFF;  // straight alpha

// A target of w x h pixels filled with one colour.
struct Canvas {
    Canvas(int width, int height, std::uint32_t fill = 0xFF000000)
        : w(width), h(height), pixels(static_cast<std::size_t>(width) * height, fill) {}
    // Rows lie end to end, so the pitch equals the width. The target points into `pixels`, so the
    // Canvas has to outlive the drawing done through it.
    engine::PixelTarget target() { return {pixels.data(), w, w, h}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
    int w, h;
    std::vector<std::uint32_t> pixels;
};

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 1) {
    // Shifts 0, 8, 16 and 24 pick blue, green, red and alpha; comparing them one by one keeps a
    // rounding step in one channel from counting as a large difference in the whole number.
    for (int shift : {0, 8, 16, 24})
        if (std::abs(channel(actual, shift) - channel(expected, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " expected 0x" << expected;
    return ::testing::AssertionSuccess();
}

SpanImage image(int w, int h, const std::vector<std::uint32_t>& pixels) { return SpanImage(pixels.data(), w, h, w); }

TEST(SpanImage, PremultipliesAndMarksRunsWorthTouching) {
    EXPECT_EQ(SpanImage::premultiply(0xFF123456), 0xFF123456u);
    EXPECT_EQ(SpanImage::premultiply(0x00FFFFFF), 0u);  // a clear pixel's colour is dropped
    // Alpha 0x80 is 128 of 255: red 255 becomes 128 (0x80) and green 128 becomes 64 (0x40).
    EXPECT_EQ(SpanImage::premultiply(0x80FF8000), 0x80804000u);

    // clear 2 | opaque 10 | clear 2 (too short a gap) | half 3 | opaque 3 (too short to copy) | clear 4
    std::vector<std::uint32_t> row;
    for (int i = 0; i < 2; ++i) row.push_back(kClear);
    for (int i = 0; i < 10; ++i) row.push_back(kRed);
    for (int i = 0; i < 2; ++i) row.push_back(kClear);
    for (int i = 0; i < 3; ++i) row.push_back(kHalfWhite);
    for (int i = 0; i < 3; ++i) row.push_back(kRed);
    for (int i = 0; i < 4; ++i) row.push_back(kClear);
    const int w = static_cast<int>(row.size());
    std::vector<std::uint32_t> pixels = row;
    pixels.insert(pixels.end(), row.size(), kClear);  // a second, empty row
    const SpanImage img = image(w, 2, pixels);

    const auto spans = img.spans(0);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].x, 2);
    EXPECT_EQ(spans[0].length, 10);
    EXPECT_EQ(spans[0].kind, SpanImage::Kind::Copy);
    // The first span ends at 2 + 10 = 12, and the blended one takes up there: 2 gap, 3 half white
    // and 3 red pixels make 8. The four clear pixels at the end of the row belong to no span.
    EXPECT_EQ(spans[1].x, 12);
    EXPECT_EQ(spans[1].length, 8);  // the gap, the half pixels and the short opaque run blended together
    EXPECT_EQ(spans[1].kind, SpanImage::Kind::Blend);
    EXPECT_TRUE(img.spans(1).empty());
    EXPECT_FALSE(img.opaque());
}

TEST(SpanImage, FindsTheOpaqueInsideOfARoundedPicture) {
    // 40 x 40: a translucent ring 4 px wide around an opaque middle, corners clear.
    std::vector<std::uint32_t> px(40 * 40, kRed);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool ring = x < 4 || y < 4 || x >= 36 || y >= 36;
            const bool corner = (x < 4 || x >= 36) && (y < 4 || y >= 36);
            // Corners are tested first because they also count as ring.
            if (corner) px[y * 40 + x] = kClear;
            else if (ring) px[y * 40 + x] = kHalfWhite;
        }
    const SpanImage ring = image(40, 40, px);
    // The far edges are exclusive: columns and rows 4 to 35, a 32 x 32 middle.
    EXPECT_EQ(ring.opaqueInside(), (PixelRect{4, 4, 36, 36}));

    std::vector<std::uint32_t> solid(12 * 9, kBlue);
    EXPECT_TRUE(image(12, 9, solid).opaque());
    EXPECT_EQ(image(12, 9, solid).opaqueInside(), (PixelRect{0, 0, 12, 9}));
    std::vector<std::uint32_t> glass(16 * 16, kHalfWhite);
    EXPECT_TRUE(image(16, 16, glass).opaqueInside().empty());
}

TEST(SoftwareBlitter, BlitCopiesBlendsAndKeepsToClipRegionAndHole) {
    // 8 x 2: opaque red, then half white.
    std::vector<std::uint32_t> px(8 * 2, kRed);
    for (int x = 4; x < 8; ++x) px[x] = px[8 + x] = kHalfWhite;
    const SpanImage img = image(8, 2, px);

    Canvas c(12, 4, kBlue);
    engine::SoftwareBlitter b(c.target());
    // Source column 0 lands on column 2, so the picture covers columns 2 to 9 and rows 1 and 2,
    // and target column 6 shows source column 4.
    b.blit(img, {0, 0, 8, 2}, 2, 1, Color::white());
    EXPECT_EQ(c.at(2, 1), kRed);
    EXPECT_TRUE(near(c.at(6, 1), 0xFF8080FF));  // half white over blue
    EXPECT_EQ(c.at(1, 1), kBlue);
    EXPECT_EQ(c.at(2, 0), kBlue);
    EXPECT_EQ(c.at(2, 3), kBlue);

    Canvas d(12, 4, kBlue);
    engine::SoftwareBlitter clipped(d.target());
    clipped.setClip({2, 0, 5, 4});
    clipped.blit(img, {1, 0, 8, 2}, 0, 0, Color::white());  // the region from column 1 lands at 0
    EXPECT_EQ(d.at(1, 0), kBlue);                            // left of the clip
    EXPECT_EQ(d.at(2, 0), kRed);                             // source column 3
    EXPECT_TRUE(near(d.at(3, 0), 0xFF8080FF));               // source column 4: half white
    EXPECT_EQ(d.at(5, 0), kBlue);                            // right of the clip

    Canvas e(8, 2, kBlue);
    engine::SoftwareBlitter holed(e.target());
    // The hole covers columns 1 to 5 of row 1; row 0 is drawn in full. Picture and target columns
    // are the same here, as the blit lands at 0, 0.
    holed.blit(img, {0, 0, 8, 2}, 0, 0, Color::white(), {1, 1, 6, 2});
    EXPECT_EQ(e.at(2, 0), kRed);
    EXPECT_EQ(e.at(2, 1), kBlue);  // in the hole: left alone
    EXPECT_EQ(e.at(0, 1), kRed);
    EXPECT_TRUE(near(e.at(6, 1), 0xFF8080FF));
}

struct TintCase {
    const char* name;
    std::uint32_t source;  // straight alpha
    Color tint;
    std::uint32_t over;    // what it lands on
    std::uint32_t expected;

    friend void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }
};

class TintTest : public ::testing::TestWithParam<TintCase> {};

TEST_P(TintTest, MultipliesTheSourceThenBlends) {
    const TintCase& t = GetParam();
    std::vector<std::uint32_t> px(16, t.source);
    const SpanImage img = image(16, 1, px);
    // Both ways of drawing have to give the same answer: the stretched one gets a placement of the
    // picture's own size, 16 x 1, so the same expected colour holds for both.
    for (const bool stretched : {false, true}) {
        Canvas c(16, 1, t.over);
        engine::SoftwareBlitter b(c.target());
        if (stretched) {
            engine::Placement p;
            p.w = 16, p.h = 1;
            b.draw(img, {0, 0, 16, 1}, p, t.tint);
        } else {
            b.blit(img, {0, 0, 16, 1}, 0, 0, t.tint);
        }
        for (int x : {0, 5, 15}) {
            EXPECT_TRUE(near(c.at(x, 0), t.expected, 2)) << (stretched ? "stretched " : "blit ") << x;
        }
    }
}

// Two worked cases: a white source tinted green at a quarter gives green 255 x 0.25, about 64
// (0x40), over black; half white faded by half has alpha 128 x 0.5 = 64, so it also leaves 0x40 in
// each colour. The names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TintTest,
    ::testing::Values(TintCase{"plain_opaque", kRed, Color::white(), kBlue, kRed},
                      TintCase{"faded_half", kRed, Color{1, 1, 1, 0.5f}, kBlue, 0xFF800080},
                      TintCase{"coloured", 0xFFFFFFFF, Color{1, 0.5f, 0, 1}, kBlue, 0xFFFF8000},
                      TintCase{"coloured_and_faded", 0xFFFFFFFF, Color{0, 1, 0, 0.25f}, 0xFF000000, 0xFF004000},
                      TintCase{"translucent_source_faded", kHalfWhite, Color{1, 1, 1, 0.5f}, 0xFF000000, 0xFF404040},
                      TintCase{"invisible", kRed, Color{1, 1, 1, 0}, kBlue, kBlue}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(SoftwareBlitter, FillsBlendOrOverwriteAndSetWritesAsIs) {
    Canvas c(4, 1, kBlue);
    engine::SoftwareBlitter b(c.target());
    b.fill({0, 0, 2, 1}, Color{1, 0, 0, 1});
    b.fill({2, 0, 3, 1}, Color{1, 0, 0, 0.5f});
    // Replaces the pixel, alpha included: 0.5 is stored as 0x80 and green stays 0xFF, neither
    // blended with the blue nor multiplied.
    b.set({3, 0, 4, 1}, Color{0, 1, 0, 0.5f});
    EXPECT_EQ(c.at(0, 0), kRed);
    EXPECT_TRUE(near(c.at(2, 0), 0xFF800080));
    EXPECT_TRUE(near(c.at(3, 0), 0x8000FF00));  // alpha and all
}

// A 2 x 2 picture with a different colour in each corner.
const std::vector<std::uint32_t> kCorners = {0xFFFF0000, 0xFF00FF00,   // red, green
                                             0xFF0000FF, 0xFFFFFF00};  // blue, yellow

TEST(SoftwareBlitter, StretchedDrawsScaleFlipAndTurnClockwise) {
    const SpanImage img = image(2, 2, kCorners);
    // Takes the placement by value so it can switch smoothing off in its own copy; with that, each
    // target pixel is one source colour and can be compared exactly.
    const auto draw = [&](engine::Placement p) {
        Canvas c(8, 8, 0xFF000000);
        engine::SoftwareBlitter b(c.target());
        p.smooth = false;
        b.draw(img, {0, 0, 2, 2}, p, Color::white());
        return c;
    };
    engine::Placement p;
    p.x = 2, p.y = 2, p.w = 4, p.h = 4;  // twice the size
    // The pivot is given in target pixels, not from the picture's corner: 4, 4 is the middle of
    // the box from 2 to 6.
    p.pivotX = 4, p.pivotY = 4;
    Canvas plain = draw(p);
    EXPECT_EQ(plain.at(2, 2), kCorners[0]);
    EXPECT_EQ(plain.at(3, 3), kCorners[0]);
    EXPECT_EQ(plain.at(5, 2), kCorners[1]);
    EXPECT_EQ(plain.at(2, 5), kCorners[2]);
    EXPECT_EQ(plain.at(5, 5), kCorners[3]);
    EXPECT_EQ(plain.at(1, 2), 0xFF000000u);
    EXPECT_EQ(plain.at(6, 5), 0xFF000000u);

    engine::Placement flipped = p;
    flipped.flipX = true;
    EXPECT_EQ(draw(flipped).at(2, 2), kCorners[1]);  // green now top-left
    flipped.flipY = true;
    EXPECT_EQ(draw(flipped).at(2, 2), kCorners[3]);

    engine::Placement turned = p;
    turned.degrees = 90;  // clockwise on screen: the top-left corner goes to the top-right
    Canvas t = draw(turned);
    // Traced back, the pixel centre (5.5, 2.5) lies (1.5, -1.5) from the pivot; undoing the
    // quarter turn gives (-1.5, -1.5), which is (2.5, 2.5) in the red corner.
    EXPECT_EQ(t.at(5, 2), kCorners[0]);
    EXPECT_EQ(t.at(5, 5), kCorners[1]);
    EXPECT_EQ(t.at(2, 2), kCorners[2]);
    // A square turned a quarter about its own middle covers the same box as before.
    EXPECT_EQ(engine::SoftwareBlitter::reach(turned), (PixelRect{2, 2, 6, 6}));
}

TEST(SoftwareBlitter, SmoothStretchBlendsNeighboursAndStaysInItsRegion) {
    // 3 x 1: black, white, red; the region is the first two only.
    const SpanImage img = image(3, 1, {0xFF000000, 0xFFFFFFFF, kRed});
    Canvas c(8, 1, kBlue);
    engine::SoftwareBlitter b(c.target());
    engine::Placement p;
    p.w = 8, p.h = 1;
    // Eight pixels share two source pixels, four each. Column 4 has its centre at 4.5 / 4 = 1.125
    // across the source, 0.625 of the way from the first pixel's centre to the second's, which
    // makes green about 159.
    b.draw(img, {0, 0, 2, 1}, p, Color::white());
    EXPECT_EQ(c.at(0, 0), 0xFF000000u);  // the edges hold their pixel
    EXPECT_EQ(c.at(7, 0), 0xFFFFFFFFu);  // not the red outside the region
    const int mid = channel(c.at(4, 0), 8);
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 200);
    // Green is 0 in black, 255 in white and 0 in red, so red drawn in from outside the region
    // would make it fall towards the right edge.
    for (int x = 1; x < 8; ++x) {
        EXPECT_GE(channel(c.at(x, 0), 8), channel(c.at(x - 1, 0), 8)) << x;
    }
}

TEST(SoftwareBlitter, StretchedDrawKeepsToTheClip) {
    std::vector<std::uint32_t> px(4 * 4, kRed);
    const SpanImage img = image(4, 4, px);
    Canvas c(16, 16, kBlue);
    engine::SoftwareBlitter b(c.target());
    // The clip's farthest corner is about 5.7 pixels from the pivot and the picture's sides are 8
    // away, so the turned picture covers the whole clip at any angle and all 4 x 4 = 16 pixels
    // must turn red.
    b.setClip({4, 4, 8, 8});
    engine::Placement p;
    p.x = 0, p.y = 0, p.w = 16, p.h = 16, p.degrees = 30, p.pivotX = 8, p.pivotY = 8;
    b.draw(img, {0, 0, 4, 4}, p, Color::white());
    int red = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 4 && x < 8 && y >= 4 && y < 8;
            if (!inside) {
                EXPECT_EQ(c.at(x, y), kBlue) << x << "," << y;
            }
            red += c.at(x, y) == kRed;
        }
    EXPECT_EQ(red, 16);
}

}  // namespace
