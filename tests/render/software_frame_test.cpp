// A recorded software frame skips what later opaque draws hide, and its
// pixels are exactly those of drawing everything in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/software_frame.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::SpanImage;

constexpr int kW = 48, kH = 40;

std::shared_ptr<const SpanImage> picture(int w, int h, std::uint32_t inside, std::uint32_t border) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * w + x] = (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) ? border : inside;
    return std::make_shared<const SpanImage>(px.data(), w, h, w);
}

// The same draws straight onto a blitter, in order: what the frame must come to.
struct Reference {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH);
    engine::SoftwareBlitter blitter{{pixels.data(), kW, kW, kH}};
};

struct Pair {
    std::vector<std::uint32_t> framePixels = std::vector<std::uint32_t>(kW * kH);
    engine::SoftwareFrame frame{{framePixels.data(), kW, kW, kH}};
    Reference ref;

    void clear(Color c) {
        frame.clear(c);
        ref.blitter.setClip(ref.blitter.bounds());
        ref.blitter.set(ref.blitter.bounds(), c);
    }
    void fill(PixelRect r, PixelRect clip, Color c) {
        frame.fill(r, clip, c);
        ref.blitter.setClip(clip);
        ref.blitter.fill(r, c);
    }
    void blit(const std::shared_ptr<const SpanImage>& img, int x, int y, PixelRect clip, Color tint) {
        frame.blit(img, {0, 0, img->width(), img->height()}, x, y, clip, tint);
        ref.blitter.setClip(clip);
        ref.blitter.blit(*img, {0, 0, img->width(), img->height()}, x, y, tint);
    }
    void draw(const std::shared_ptr<const SpanImage>& img, engine::Placement p, PixelRect clip, Color tint) {
        const engine::SourceRect src{0, 0, static_cast<float>(img->width()), static_cast<float>(img->height())};
        frame.draw(img, src, p, clip, tint);
        ref.blitter.setClip(clip);
        ref.blitter.draw(*img, src, p, tint);
    }
    bool same() {
        frame.finish();
        return framePixels == ref.pixels;
    }
};

const PixelRect kAll{0, 0, kW, kH};

TEST(SoftwareFrame, SkipsWhatALaterOpaqueDrawHidesAndTrimsWhatItHalfHides) {
    Pair p;
    const auto block = picture(20, 20, 0xFFE0C080, 0x80603010);  // opaque inside, translucent rim
    const auto mask = picture(22, 22, 0x4DFFFFFF, 0x4DFFFFFF);   // all translucent
    p.clear(Color::black());
    p.fill({0, 0, kW, kH}, kAll, Color{0.2f, 0.4f, 0.6f, 1});  // hides the clear
    p.blit(mask, 9, 9, kAll, Color::white());                 // mostly under the block
    p.blit(block, 10, 10, kAll, Color::white());
    p.fill({30, 0, 40, 10}, kAll, Color{1, 0, 0, 0.5f});       // translucent: hides nothing
    ASSERT_TRUE(p.same());
    EXPECT_EQ(p.frame.stats().hidden, 1u);   // the clear
    EXPECT_EQ(p.frame.stats().trimmed, 1u);  // the mask, drawn around the block's inside
    EXPECT_EQ(p.frame.stats().drawn, 4u);
}

TEST(SoftwareFrame, FadedOrTintedOpaquePicturesHideOnlyWhatTheyShould) {
    Pair p;
    const auto solid = picture(kW, kH, 0xFF336699, 0xFF336699);
    p.clear(Color{0, 1, 0, 1});
    p.blit(solid, 0, 0, kAll, Color{1, 1, 1, 0.5f});  // faded: the clear shows through
    ASSERT_TRUE(p.same());
    EXPECT_EQ(p.frame.stats().hidden, 0u);

    p.clear(Color{0, 1, 0, 1});
    p.blit(solid, 0, 0, kAll, Color{1, 0.5f, 0.5f, 1});  // recoloured but opaque
    ASSERT_TRUE(p.same());
    EXPECT_EQ(p.frame.stats().hidden, 1u);

    p.clear(Color{0, 1, 0, 1});
    p.blit(solid, 0, 0, {0, 0, kW / 2, kH}, Color::white());  // clipped to the left half
    ASSERT_TRUE(p.same());
    EXPECT_EQ(p.frame.stats().hidden, 0u);  // the clear's right half shows
}

TEST(SoftwareFrame, ClearDropsWhatCameBefore) {
    Pair p;
    p.fill({0, 0, 10, 10}, kAll, Color{1, 0, 0, 0.5f});
    p.clear(Color{0, 0, 1, 1});
    EXPECT_EQ(p.frame.pending(), 1u);
    ASSERT_TRUE(p.same());
}

// Many random frames of fills, blits and stretched draws, opaque and not, clipped
// and not: the recorded frame always ends as drawing everything in order does.
TEST(SoftwareFrame, RandomFramesMatchDrawingEverythingInOrder) {
    std::mt19937 rng(7);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<std::shared_ptr<const SpanImage>> pictures = {
        picture(16, 12, 0xFF804020, 0xFF804020), picture(10, 10, 0xFFFFFFFF, 0x00000000),
        picture(24, 8, 0x80FF0000, 0xFF00FF00), picture(kW, kH, 0xFF202020, 0xFF202020)};
    const Color colours[] = {Color::white(), Color{1, 1, 1, 0.5f}, Color{0.2f, 0.8f, 0.4f, 1}, Color{1, 0, 0, 0.3f}};
    std::size_t hidden = 0, trimmed = 0;
    for (int round = 0; round < 200; ++round) {
        Pair p;
        p.clear(Color::black());
        for (int i = pick(1, 12); i > 0; --i) {
            const PixelRect clip = pick(0, 2) ? kAll : PixelRect{pick(0, 20), pick(0, 20), pick(20, kW), pick(20, kH)};
            const Color c = colours[pick(0, 3)];
            const auto& img = pictures[static_cast<std::size_t>(pick(0, 3))];
            switch (pick(0, 2)) {
                case 0: p.fill({pick(-5, 30), pick(-5, 30), pick(10, 55), pick(10, 45)}, clip, c); break;
                case 1: p.blit(img, pick(-10, 40), pick(-10, 35), clip, c); break;
                default: {
                    engine::Placement place;
                    place.x = static_cast<float>(pick(-10, 30)), place.y = static_cast<float>(pick(-10, 30));
                    place.w = static_cast<float>(pick(4, 40)), place.h = static_cast<float>(pick(4, 40));
                    place.degrees = static_cast<float>(pick(0, 3) * 30);
                    place.pivotX = place.x + place.w / 2, place.pivotY = place.y + place.h / 2;
                    p.draw(img, place, clip, c);
                }
            }
        }
        ASSERT_TRUE(p.same()) << "round " << round;
        hidden += p.frame.stats().hidden;
        trimmed += p.frame.stats().trimmed;
    }
    EXPECT_GT(hidden, 0u);  // the rounds did exercise the skipping
    EXPECT_GT(trimmed, 0u);
}

// Frame after frame on the same target, each a few edits away from the last
// (a draw moved, recoloured, added, removed, or none at all): only the damage
// is drawn again, yet every frame ends as drawing it whole does, and a frame
// equal to the last draws nothing.
TEST(SoftwareFrame, FramesRedrawOnlyTheirDamageAndEndAsDrawnWhole) {
    std::mt19937 rng(11);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<std::shared_ptr<const SpanImage>> pictures = {
        picture(16, 12, 0xFF804020, 0xFF804020), picture(10, 10, 0xFFFFFFFF, 0x00000000),
        picture(24, 8, 0x80FF0000, 0xFF00FF00)};
    const Color colours[] = {Color::white(), Color{1, 1, 1, 0.5f}, Color{0.2f, 0.8f, 0.4f, 1}, Color{1, 0, 0, 0.3f}};
    struct Spec {
        int kind, x, y, w, h, image, colour;
        PixelRect clip;
    };
    const auto randomSpec = [&] {
        const PixelRect clip = pick(0, 2) ? kAll : PixelRect{pick(0, 20), pick(0, 20), pick(20, kW), pick(20, kH)};
        return Spec{pick(0, 2), pick(-8, 36), pick(-8, 30), pick(4, 30), pick(4, 30), pick(0, 2), pick(0, 3), clip};
    };
    std::vector<Spec> specs(8);
    for (Spec& sp : specs) sp = randomSpec();
    Pair p;
    std::size_t unchanged = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const int edit = frame == 0 ? 0 : pick(0, 5);
        if (edit == 1 && !specs.empty()) specs[static_cast<std::size_t>(pick(0, static_cast<int>(specs.size()) - 1))].x += pick(-3, 3);
        if (edit == 2 && !specs.empty()) specs[static_cast<std::size_t>(pick(0, static_cast<int>(specs.size()) - 1))].colour = pick(0, 3);
        if (edit == 3 && specs.size() < 14) specs.insert(specs.begin() + pick(0, static_cast<int>(specs.size())), randomSpec());
        if (edit == 4 && !specs.empty()) specs.erase(specs.begin() + pick(0, static_cast<int>(specs.size()) - 1));
        p.clear(Color::black());
        for (const Spec& sp : specs) {
            const Color c = colours[sp.colour];
            const auto& img = pictures[static_cast<std::size_t>(sp.image)];
            if (sp.kind == 0) p.fill({sp.x, sp.y, sp.x + sp.w, sp.y + sp.h}, sp.clip, c);
            if (sp.kind == 1) p.blit(img, sp.x, sp.y, sp.clip, c);
            if (sp.kind == 2) {
                engine::Placement place;
                place.x = static_cast<float>(sp.x), place.y = static_cast<float>(sp.y);
                place.w = static_cast<float>(sp.w), place.h = static_cast<float>(sp.h);
                place.degrees = static_cast<float>(sp.w % 3 * 30);
                place.pivotX = place.x + place.w / 2, place.pivotY = place.y + place.h / 2;
                p.draw(img, place, sp.clip, c);
            }
        }
        ASSERT_TRUE(p.same()) << "frame " << frame << " after edit " << edit;
        if (edit == 0 && frame > 0) {
            EXPECT_TRUE(p.frame.damage().empty()) << "frame " << frame;
            EXPECT_EQ(p.frame.stats().drawn, 0u);
            ++unchanged;
        }
    }
    EXPECT_GT(unchanged, 0u);

    // a target that lost its pixels is drawn whole once told
    std::fill(p.framePixels.begin(), p.framePixels.end(), 0u);
    p.frame.invalidate();
    p.clear(Color::black());
    for (const Spec& sp : specs) p.fill({sp.x, sp.y, sp.x + sp.w, sp.y + sp.h}, sp.clip, colours[sp.colour]);
    ASSERT_TRUE(p.same());
    ASSERT_EQ(p.frame.damage().size(), 1u);
    EXPECT_EQ(p.frame.damage()[0], kAll);
}

}  // namespace
