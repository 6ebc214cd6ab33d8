// Pixels of real off-screen renders (SDL's software renderer): what the player would see.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include <filesystem>

#include "app/screenshot.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sdl_text_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/world_text.h"
#include "render_fixture.h"
#include "support/test_folder.h"

namespace {

using engine::Color;

const Color kBlue{0, 0, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kMagenta{1, 0, 1, 1};

class OffscreenTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera->setBackgroundColor(kBlue);
    }
    // The scene drawn on a 540 x 960 picture: 0.75 px per world unit, world origin at (270, 480).
    void render() {
        ASSERT_TRUE(picture.ok());
        engine::FrameRenderer(e, picture.device()).drawFrame();
    }
    // The cream of a letter block's face (between its gradient's #fff6e0 and #f8e0b0).
    static Color face() { return Color::bytes(0xFC, 0xEB, 0xC8); }
    engine::SdlOffscreen picture{540, 960};
};

TEST_F(OffscreenTest, SpriteShowsItsColourWhereTheCameraPutsIt) {
    box("Red", kRed, 100, 0, 0, 100, 100);  // 75 px square centred at (345, 480)
    render();
    EXPECT_TRUE(colorNear(picture.pixel(345, 480), kRed));
    EXPECT_TRUE(colorNear(picture.pixel(310, 445), kRed));
    EXPECT_TRUE(colorNear(picture.pixel(390, 480), kBlue));  // right of it
    EXPECT_TRUE(colorNear(picture.pixel(345, 530), kBlue));  // below it
    EXPECT_TRUE(colorNear(picture.pixel(270, 480), kBlue));  // the world origin
}

TEST_F(OffscreenTest, TintAlphaAndDepthBlend) {
    box("Back", kRed, 0, 0, 5, 100, 100);
    box("Glass", Color{0, 1, 0, 1}, 0, 0, 0, 100, 100).setColor(Color{1, 1, 1, 0.5f});
    render();
    EXPECT_TRUE(colorNear(picture.pixel(270, 480), Color{0.5f, 0.5f, 0, 1}, 3.0f / 255));
}

TEST_F(OffscreenTest, RotationTurnsAboutThePivot) {
    auto& bar = box("Bar", kRed, 0, 0, 0, 200, 20);
    bar.transform().setLocalRotation(90);
    render();
    EXPECT_TRUE(colorNear(picture.pixel(270, 480 - 60), kRed));   // it now stands upright
    EXPECT_TRUE(colorNear(picture.pixel(270 + 60, 480), kBlue));
}

TEST_F(OffscreenTest, SvgPictureRastersAndMissingPictureShowsAChecker) {
    engine::Sprites::clear();
    auto& block = e.createObject("Block").addComponent<engine::SpriteRenderer>(engine::Sprites::get("Block/block_normal"));
    block.transform().setLocalPosition({-100, 0, 0});
    auto& missing = e.createObject("Missing").addComponent<engine::SpriteRenderer>(engine::Sprites::get("StageIMG/none_here"));
    missing.transform().setLocalPosition({100, 0, 0});
    render();
    // The block's cream face at its centre.
    EXPECT_TRUE(colorNear(picture.pixel(270 - 75, 480), face(), 0.06f));
    // The placeholder is a magenta and dark checker over its 64 units (48 px).
    int magenta = 0;
    for (int x = 345 - 22; x <= 345 + 22; x += 4)
        if (colorNear(picture.pixel(x, 470), kMagenta)) ++magenta;
    EXPECT_GE(magenta, 3);
    EXPECT_EQ(picture.device().pictures().rasterisations(), 1u);  // the block; the checker is built in
}

TEST_F(OffscreenTest, SteadyPicturesRasteriseOnceAndGrowingOnesDoNotEveryFrame) {
    engine::Sprites::clear();
    const engine::Sprite block = engine::Sprites::get("Block/block_normal");
    auto& cache = picture.device().pictures();
    const auto drawAt = [&](float size) {
        picture.device().clear(Color::black());
        engine::SpriteDraw d;
        d.sprite = &block;
        d.dest = {10, 10, size, size};
        picture.device().drawSprite(d);
    };
    for (int frame = 0; frame < 30; ++frame) drawAt(2.0f + static_cast<float>(frame) * 6);  // a popup growing open
    EXPECT_LE(cache.rasterisations(), 6u);  // the first size, then one per raster step (1/4 to 4 times)
    const std::size_t before = cache.rasterisations();
    for (int frame = 0; frame < 10; ++frame) drawAt(63);
    EXPECT_EQ(cache.rasterisations(), before + 1);  // at its own size once it holds still
    EXPECT_TRUE(colorNear(picture.pixel(10 + 31, 10 + 31), face()));
}

TEST_F(OffscreenTest, RastersOverTheBudgetGoOldestFirstButNeverOnesOfTheFrameBeingDrawn) {
    engine::Sprites::clear();
    std::vector<engine::Sprite> sprites;
    for (const char* path : {"Block/block_normal", "Block/block_selected", "Block/block_word", "UI/button",
                             "UI/popup_panel", "UI/level_node"})
        sprites.push_back(engine::Sprites::get(path));
    auto& cache = picture.device().pictures();
    cache.clear();
    const auto draw = [&](std::size_t which) {
        engine::SpriteDraw d;
        d.sprite = &sprites[which];
        d.dest = {0, 0, 1000, 1000};  // about 4 MB a raster
        picture.device().drawSprite(d);
    };
    picture.device().clear(Color::black());
    for (std::size_t i = 0; i < 5; ++i) draw(i);  // one frame needs them all: none may go
    const std::size_t made = cache.rasterisations();
    EXPECT_EQ(made, 5u);
    EXPECT_GT(cache.bytes(), engine::SdlPictureCache::kByteBudget);
    for (std::size_t i = 0; i < 5; ++i) draw(i);
    EXPECT_EQ(cache.rasterisations(), made);

    picture.device().clear(Color::black());  // the next frame: the first again, then one not seen yet
    draw(0);
    draw(5);
    EXPECT_EQ(cache.rasterisations(), made + 1);
    EXPECT_LE(cache.bytes(), engine::SdlPictureCache::kByteBudget + 2 * 1000 * 1000 * 4);
    draw(0);  // kept: drawn in this frame
    EXPECT_EQ(cache.rasterisations(), made + 1);
    picture.device().clear(Color::black());
    draw(1);  // the oldest of the earlier frame: dropped, so made again
    EXPECT_EQ(cache.rasterisations(), made + 2);
}

TEST_F(OffscreenTest, ClipsNestAndPop) {
    engine::RenderDevice& d = picture.device();
    d.clear(Color::black());
    d.pushClip({10, 10, 100, 100});
    d.pushClip({50, 50, 200, 200});  // intersected: 50..110
    d.fillRect({0, 0, 540, 960}, kRed);
    d.popClip();
    d.fillRect({0, 0, 540, 960}, Color{0, 1, 0, 1});
    d.popClip();
    EXPECT_TRUE(colorNear(picture.pixel(80, 80), Color{0, 1, 0, 1}));
    EXPECT_TRUE(colorNear(picture.pixel(20, 20), Color{0, 1, 0, 1}));
    EXPECT_TRUE(colorNear(picture.pixel(120, 120), Color::black()));
    d.fillRect({100, 100, 20, 20}, kRed);  // no clip any more
    EXPECT_TRUE(colorNear(picture.pixel(115, 115), kRed));
}

// The brightest pixel of a region, and its colour.
Color brightest(engine::SdlOffscreen& p, engine::Rect r) {
    Color best = Color::black();
    for (int y = static_cast<int>(r.y); y < r.bottom(); ++y)
        for (int x = static_cast<int>(r.x); x < r.right(); ++x) {
            const Color c = p.pixel(x, y);
            if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
        }
    return best;
}

TEST_F(OffscreenTest, TextDrawsItsColoursAndRendersEachRunOnce) {
    engine::TextDraw t;
    t.text = "AB <color='#FFFF00'>CD</color>";
    t.pixelSize = 40;
    t.box = {20, 20, 300, 60};
    t.hAlign = engine::HAlign::Left;
    t.vAlign = engine::VAlign::Top;
    t.color = Color{1, 1, 1, 1};
    auto& texts = picture.device().texts();
    for (int i = 0; i < 3; ++i) {
        picture.device().clear(Color::black());
        picture.device().drawText(t);
    }
    const auto stats = texts.stats();
    EXPECT_EQ(stats.runMisses, 2u);  // "AB " and "CD", rendered once
    EXPECT_EQ(stats.runHits, 4u);
    EXPECT_EQ(stats.layoutMisses, 1u);

    // Where the runs are: the layout says, the pixels agree.
    const engine::TextLayout layout = picture.device().layoutText(t);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& run = layout.lines[0].runs;
    const Color white = brightest(picture, {20 + run[0].x, 20, run[0].width, layout.lineHeight});
    const Color yellow = brightest(picture, {20 + run[1].x, 20, run[1].width, layout.lineHeight});
    EXPECT_TRUE(colorNear(white, Color::white(), 0.1f));
    EXPECT_TRUE(colorNear(yellow, Color{1, 1, 0, 1}, 0.1f));

    // A fade or a new base colour re-tints, it does not render again.
    t.color = Color{1, 0, 0, 0.5f};
    picture.device().drawText(t);
    EXPECT_EQ(texts.stats().runMisses, 2u);
    t.text = "AB";
    picture.device().drawText(t);
    EXPECT_EQ(texts.stats().runMisses, 3u);
}

TEST_F(OffscreenTest, WorldTextLetterSitsOnItsBlock) {
    engine::GameObject& letter = e.createObject("Letter");
    letter.transform().setLocalScale({0.1f, 0.1f, 1});
    auto& t = letter.addComponent<engine::WorldText>("W");
    t.setFontSize(80);
    t.setCharacterSize(10);  // 80 units: 60 px
    t.setColor(kRed);
    render();
    // The letter's red strokes around its position, the background above and below it.
    int red = 0;
    for (int y = 480 - 25; y < 480 + 25; ++y)
        for (int x = 270 - 25; x < 270 + 25; ++x) red += colorNear(picture.pixel(x, y), kRed, 0.1f);
    EXPECT_GT(red, 100);
    for (int x = 270 - 40; x < 270 + 40; ++x) {
        EXPECT_TRUE(colorNear(picture.pixel(x, 480 - 45), kBlue)) << x;
        EXPECT_TRUE(colorNear(picture.pixel(x, 480 + 45), kBlue)) << x;
    }
}

TEST(OffscreenFont, MissingFontLogsOnceAndDrawsNothing) {
    engine::Log::setEcho(false);
    engine::Log::clear();
    engine::SdlOffscreen picture(64, 64, std::filesystem::path("/nonexistent/font.otf"));
    ASSERT_TRUE(picture.ok());
    picture.device().clear(Color::black());
    engine::TextDraw t;
    t.text = "ABC";
    t.box = {0, 0, 64, 64};
    for (int i = 0; i < 2; ++i) picture.device().drawText(t);
    EXPECT_EQ(picture.device().measureText(t).x, 3 * 16.0f);  // still measured, with fixed metrics
    EXPECT_EQ(engine::Log::entries().size(), 1u);
    EXPECT_TRUE(colorNear(brightest(picture, {0, 0, 64, 64}), Color::black()));
}

using ScreenshotTest = OffscreenTest;

TEST_F(ScreenshotTest, WritesTheSceneLetterboxedToAPng) {
    box("Red", kRed, 0, 0, 0, 100, 100);
    const auto path = test_support::ownFolder("render_screenshot") / "screenshot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(renderScreenshot(e, path.string(), 640, 960));  // wider than 9:16: 50 px bars
    EXPECT_EQ(engine::SystemScreen::size(), (engine::Vec2{540, 960}));

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 960);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color::bytes(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(colorNear(at(320, 480), kRed));           // the sprite at the centre
    EXPECT_TRUE(colorNear(at(100, 100), kBlue));          // the camera's background
    EXPECT_TRUE(colorNear(at(20, 480), Color::black()));  // a bar
    EXPECT_TRUE(colorNear(at(630, 480), Color::black()));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST(ScreenshotFailure, UnwritablePathIsReportedNotClaimed) {
    engine::Log::setEcho(false);
    engine::Engine e;
    EXPECT_FALSE(renderScreenshot(e, "/nonexistent-dir/x.png"));
    EXPECT_FALSE(renderScreenshot(e, "/tmp/never.png", 0, 100));
}

}  // namespace
