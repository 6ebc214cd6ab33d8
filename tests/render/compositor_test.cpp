// Off-screen pictures draw through the software compositor; window renderers
// through SDL. Each kind of draw must look the same both ways, and the
// compositor's shortcuts (hidden draws, raster-size texts, reused fonts) must
// not change what is drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sdl_text_renderer.h"
#include "engine/render/sprites.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::RenderDevice;
using engine::Sprite;

// Both pictures are squares of this side, so each comparison covers 160 * 160 = 25600 pixels.
constexpr int kSide = 160;

struct DrawCase {
    const char* name;
    std::function<void(RenderDevice&)> draw;
    // Mean difference allowed, per channel out of 255: stretched glyphs are all
    // edges, and SDL samples them half a pixel off the centres.
    double meanLimit = 2.0;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

// Pictures shared by the cases (loaded once: the picture cache keys on them).
const Sprite& block() {
    static const Sprite s = engine::Sprites::get("Block/block_normal");
    return s;
}
const Sprite& star() {
    static const Sprite s = engine::Sprites::get("UI/star_on");
    return s;
}

void sprite(RenderDevice& d, const Sprite& s, engine::Rect dest, Color tint = Color::white(), float degrees = 0,
            bool flipX = false, bool flipY = false) {
    // The draw holds only a pointer to the sprite, so the caller's sprite must live at least until
    // drawSprite returns.
    engine::SpriteDraw draw;
    draw.sprite = &s;
    draw.dest = dest;
    draw.tint = tint;
    draw.rotation = degrees;
    draw.flipX = flipX;
    draw.flipY = flipY;
    d.drawSprite(draw);
}

void text(RenderDevice& d, const char* utf8, float px, Color c, engine::Rect box, bool wrap = false) {
    // A box with no width or height, as some callers pass, serves as an anchor point for the text.
    engine::TextDraw t;
    t.text = utf8;
    t.pixelSize = px;
    t.color = c;
    t.box = box;
    t.wrap = wrap;
    d.drawText(t);
}

// One case drawn three times (pictures settle at their drawn size) on a grey ground.
void paint(RenderDevice& d, const DrawCase& c) {
    // Every pass starts from a clear, so only the last one is left in the picture. The number of
    // passes also matters to picture_stretched, whose width depends on how often it was drawn.
    for (int i = 0; i < 3; ++i) {
        d.clear(Color::black());
        d.fillRect({0, 0, kSide, kSide}, Color{0.5f, 0.5f, 0.5f, 1});
        c.draw(d);
    }
}

class CompositorMatchesSdl : public ::testing::TestWithParam<DrawCase> {
protected:
    void SetUp() override { engine::Log::setEcho(false); }
};

TEST_P(CompositorMatchesSdl, SamePicture) {
    engine::SdlOffscreen compositor(kSide, kSide);
    ASSERT_TRUE(compositor.ok());
    ASSERT_TRUE(compositor.device().software());
    paint(compositor.device(), GetParam());
    compositor.flush();

    // The software renderer draws straight into this surface's memory, so the result can be read
    // from its pixels without a copy. The surface must therefore outlive the renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner scope ends this device while its renderer still exists. Destroying the
        // renderer first would leave the device holding a dead handle.
        engine::SdlRenderDevice sdl(renderer, {kSide, kSide});  // no target given: SDL draws
        ASSERT_FALSE(sdl.software());
        paint(sdl, GetParam());
        // SDL batches render commands, so without the flush the last draws might not have reached
        // the surface when it is read below.
        SDL_RenderFlush(renderer);
    }
    double total = 0;
    int off = 0;  // pixels clearly different (edges sampled another way may differ a little)
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Color a = compositor.pixel(x, y);
            Uint8 r, g, b, al;
            // The pitch is the row length in bytes and a pixel takes four, so pitch / 4 is the
            // step from one row to the next in the Uint32 array.
            SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x], surface->format, &r, &g,
                        &b, &al);
            // A pixel's difference is that of its worst colour channel, on a 0 to 255 scale. Alpha
            // is unpacked but not compared.
            const float d = std::max({std::fabs(a.r * 255 - r), std::fabs(a.g * 255 - g), std::fabs(a.b * 255 - b)});
            total += d;
            // Adds one for a pixel whose worst channel differs by more than 64, about a quarter of
            // the range.
            off += d > 64;
        }
    // The renderer goes before the surface it draws on.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    // The two limits catch different errors. A slight shift over the whole picture raises the
    // mean, while a small misplaced patch shows in the count: 600 pixels off by 70 add only 1.64
    // to the mean, yet exceed the 25600 / 50 = 512 pixels allowed.
    EXPECT_LT(total / (kSide * kSide), GetParam().meanLimit);
    EXPECT_LT(off, kSide * kSide / 50);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, CompositorMatchesSdl,
    ::testing::Values(
        DrawCase{"opaque_fill_and_translucent_fill",
                 [](RenderDevice& d) {
                     d.fillRect({10, 10, 100, 60}, Color{1, 0, 0, 1});
                     // Where the fills overlap, 0.4 of blue over opaque red gives about (0.6, 0,
                     // 0.4).
                     d.fillRect({40, 40, 100, 100}, Color{0, 0, 1, 0.4f});
                 }},
        DrawCase{"picture_at_its_size", [](RenderDevice& d) { sprite(d, block(), {20, 30, 84, 84}); }},
        DrawCase{"picture_faded_and_tinted",
                 [](RenderDevice& d) {
                     sprite(d, block(), {5, 5, 70, 70}, Color{1, 1, 1, 0.4f});
                     sprite(d, block(), {80, 80, 70, 70}, Color{0.3f, 1, 0.5f, 1});
                 }},
        DrawCase{"picture_stretched",
                 [](RenderDevice& d) {
                     // The counter is shared by both devices and runs on between them. Three
                     // passes each give widths 100, 107.3 and 114.6, so both final pictures are
                     // 114.6 wide. With a number of passes that is not a multiple of three, the
                     // two would end at different widths.
                     static int frame = 0;  // a new size every draw: a stepped raster, scaled
                     sprite(d, star(), {10, 20, 100.0f + static_cast<float>(frame++ % 3) * 7.3f, 60});
                 }},
        DrawCase{"picture_turned", [](RenderDevice& d) { sprite(d, block(), {40, 40, 80, 80}, Color::white(), 30); }},
        DrawCase{"picture_flipped_and_turned",
                 [](RenderDevice& d) {
                     sprite(d, star(), {10, 10, 60, 60}, Color::white(), 0, true, false);
                     sprite(d, star(), {80, 80, 60, 60}, Color::white(), 100, false, true);
                 }},
        DrawCase{"picture_region",
                 [](RenderDevice& d) {
                     // Static, so both devices draw the very same region sprite. The region is as
                     // large as the box it is drawn into, which keeps scaling out of this case.
                     static const Sprite half = block().withRegion({0, 0, 42, 84});
                     sprite(d, half, {30, 20, 42, 84});
                 }},
        DrawCase{"flat_colour_turned",
                 [](RenderDevice& d) {
                     static const Sprite red = Sprite::solid(Color{1, 0, 0, 1});
                     sprite(d, red, {20, 60, 120, 30}, Color{1, 1, 1, 0.7f}, 25);
                 }},
        DrawCase{"clipped_nested",
                 [](RenderDevice& d) {
                     d.pushClip({20, 20, 100, 100});
                     // Intersected with the outer clip this leaves x 50 to 120 and y 20 to 60.
                     d.pushClip({50, 0, 100, 60});
                     sprite(d, block(), {0, 0, 160, 160});
                     d.popClip();
                     // Only the outer clip is left here, so the fill shows from x 20 to 120 and y
                     // 100 to 120.
                     d.fillRect({0, 100, 160, 60}, Color{0, 1, 0, 0.5f});
                     d.popClip();
                 }},
        DrawCase{"text_coloured_runs",
                 [](RenderDevice& d) { text(d, "AB <color='#FFFF00'>CD</color> 猫", 36, Color::white(), {5, 5, 150, 60}); }},
        DrawCase{"text_faded_fractional_size",
                 [](RenderDevice& d) { text(d, "Wow", 40.3f, Color{0.4f, 0.2f, 0.1f, 0.7f}, {80, 80, 0, 0}); }},
        DrawCase{"text_wrapped_scaled",
                 [](RenderDevice& d) {
                     text(d, "tap letters to spell a word", 23.7f, Color::white(), {5, 40, 150, 100}, true);
                 },
                 6.0}),
    [](const auto& instance) { return std::string(instance.param.name); });

class CompositorTest : public RenderFixture {
protected:
    engine::SdlOffscreen picture{240, 240};
};

TEST_F(CompositorTest, OpaquePictureOverTheBackgroundHidesIt) {
    auto& d = picture.device();
    d.clear(Color::black());
    d.fillRect({0, 0, 240, 240}, Color{0, 0, 1, 1});
    // A small opaque sprite stretched over the whole output, so nothing drawn before it can show.
    // The block drawn afterwards covers only part of the output and does not hide it.
    static const Sprite wall = Sprite::solid(Color{0, 1, 0, 1}, {4, 4});
    sprite(d, wall, {0, 0, 240, 240});
    sprite(d, block(), {50, 50, 84, 84});
    picture.flush();
    EXPECT_EQ(d.softwareFrame().stats().hidden, 2u);  // the clear and the blue fill
    // This pixel lies outside the block, which starts at 50, so it must show the wall.
    EXPECT_TRUE(colorNear(picture.pixel(10, 10), Color{0, 1, 0, 1}));
}

TEST_F(CompositorTest, PicturesOutsideTheOutputAreNotRasterised) {
    auto& d = picture.device();
    engine::Sprites::clear();
    // The last check expects exactly one new raster, so the test needs a picture this device has
    // not rasterised yet.
    const Sprite outside = engine::Sprites::get("Block/block_selected");
    const auto before = d.pictures().rasterisations();
    d.clear(Color::black());
    sprite(d, outside, {300, 10, 84, 84});
    // The box ends 16 pixels short of the output's corner. A turn of 5 degrees about a point
    // inside it moves no corner by more than about 10, so it stays outside.
    sprite(d, outside, {-100, -100, 84, 84}, Color::white(), 5);
    d.pushClip({0, 0, 50, 50});
    // Inside the output but beyond the clip, which ends at 50: being clipped away must also save
    // the raster.
    sprite(d, outside, {60, 60, 84, 84});
    d.popClip();
    picture.flush();
    EXPECT_EQ(d.pictures().rasterisations(), before);
    sprite(d, outside, {150, 150, 84, 84});  // partly in
    // Read with no flush in between, so the raster has to be made during the draw call itself.
    EXPECT_EQ(d.pictures().rasterisations(), before + 1);
}

TEST_F(CompositorTest, ASizeWithinTheSameRasterNeitherReLaysOutNorReRenders) {
    auto& d = picture.device();
    auto& texts = d.texts();
    // The counters add up over the device's life, so the checks below compare differences from
    // this point.
    const auto start = texts.stats();
    for (int i = 0; i < 8; ++i) {  // a letter pulsing between 40 and 40.4 px
        d.clear(Color::black());
        // Sizes run from 40.00 to 40.35 and share one raster size: the first draw misses both
        // caches and the other seven must hit.
        text(d, "W", 40.0f + static_cast<float>(i) * 0.05f, Color::white(), {120, 120, 0, 0});
    }
    EXPECT_EQ(texts.stats().layoutMisses - start.layoutMisses, 1u);
    EXPECT_EQ(texts.stats().runMisses - start.runMisses, 1u);
    text(d, "W", 41.0f, Color::white(), {120, 120, 0, 0});  // the next raster size
    EXPECT_EQ(texts.stats().layoutMisses - start.layoutMisses, 2u);
    EXPECT_EQ(texts.stats().runMisses - start.runMisses, 2u);
}

TEST_F(CompositorTest, FractionalSizesWrapWhereTheLayoutSays) {
    auto& d = picture.device();
    engine::TextDraw t;
    t.text = "spell words here";
    t.pixelSize = 30.4f;
    t.color = Color::white();
    t.hAlign = engine::HAlign::Left;
    t.vAlign = engine::VAlign::Top;
    t.wrap = true;
    // Measured before the box is set, so no box width can break the line yet.
    const float one = d.measureText(t).x;  // unwrapped width
    // With 0.6 of the unwrapped width the text cannot fit on one line.
    t.box = {0, 0, one * 0.6f, 200};       // two lines at this size
    const engine::TextLayout layout = d.layoutText(t);
    ASSERT_GE(layout.lines.size(), 2u);
    d.clear(Color::black());
    d.drawText(t);
    // Ink on every line's rows, nothing below them.
    const auto inkInRows = [&](float y0, float y1) {
        // Samples every other column and counts bright pixels, which is enough to tell a line of
        // text from empty rows.
        int ink = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = 0; x < 240; x += 2) ink += picture.pixel(x, y).r > 0.5f;
        return ink;
    };
    const auto lines = static_cast<float>(layout.lines.size());
    for (float i = 0; i < lines; ++i) EXPECT_GT(inkInRows(i * layout.lineHeight, (i + 1) * layout.lineHeight), 10) << i;
    // Two rows of slack allow for rounding at the fractional size. Ink further down would mean the
    // drawing wrapped into more lines than the layout reported.
    EXPECT_EQ(inkInRows(lines * layout.lineHeight + 2, 240), 0);
}

TEST_F(CompositorTest, FontsReusedForNewSizesKeepTheirMetrics) {
    auto& d = picture.device();
    const engine::FontMetrics& m = d.fontMetrics();
    if (!d.texts().fonts().available()) GTEST_SKIP() << "no font installed";
    // Taken before the loop so that the same questions can be asked again after fonts have been
    // resized.
    const float height = m.lineHeight(30), width = m.width("Pellume", 30);
    // Twice as many sizes as stay open: the oldest fonts are resized for the newest.
    for (int px = 10; px < 10 + 2 * static_cast<int>(engine::SdlFonts::kOpenSizes); ++px) {
        d.clear(Color::black());
        text(d, "Ab", static_cast<float>(px), Color::white(), {120, 120, 0, 0});
        EXPECT_GT(d.texts().fonts().lineHeight(static_cast<float>(px)), 0);
    }
    // A font still set to another size would answer with that size's numbers here.
    EXPECT_FLOAT_EQ(m.lineHeight(30), height);
    EXPECT_FLOAT_EQ(m.width("Pellume", 30), width);
    // And a text at a reused size still inks where it should.
    d.clear(Color::black());
    text(d, "W", 30, Color::white(), {120, 120, 0, 0});
    // Sums three neighbouring pixels because a single one may fall between the strokes of the W.
    EXPECT_GT(picture.pixel(120, 120).r + picture.pixel(118, 120).r + picture.pixel(122, 120).r, 0.5f);
}

}  // namespace
