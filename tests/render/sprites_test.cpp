/*
 * Checks how picture sizes are read from SVG text and PNG headers, then how sprites find, cache
 * and cut pictures. The size checks work on strings in memory, one table row per SVG case. The
 * sprite checks go through the resource roots, so a path becomes a picture, and the picture's size
 * becomes the sprite's. Roots, sprite cache and log are shared by the whole process, which is why
 * the fixture resets them around its tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/picture_info.h"
#include "engine/render/sprites.h"
#include "support/test_folder.h"

namespace {

struct SizeCase {
    const char* name;
    const char* svg;
    std::optional<engine::Vec2> expected;
};

class SvgSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElement) {
    const auto size = engine::PictureInfo::svgSize(GetParam().svg);
    ASSERT_EQ(size.has_value(), GetParam().expected.has_value());
    // The ASSERT above has already left the test on a mismatch, so rows expecting nullopt end here
    // without either optional being dereferenced.
    if (size) {
        EXPECT_EQ(*size, *GetParam().expected);
    }
}

// The rows fix the order of trust: usable width and height first, then the viewBox, whose last two
// numbers give the size (0 0 80 40 gives 80 by 40). An attribute merely ending in "width" must not
// match.
INSTANTIATE_TEST_SUITE_P(
    Headers, SvgSizeTest,
    ::testing::Values(
        SizeCase{"width_height", R"(<?xml version="1.0"?><svg xmlns="x" width="84" height="84" viewBox="0 0 1 1">)",
                 engine::Vec2{84, 84}},
        SizeCase{"px_units", R"(<svg width='720px' height = "2400px">)", engine::Vec2{720, 2400}},
        SizeCase{"percent_falls_back_to_viewbox", R"(<svg width="100%" height="100%" viewBox="0 0 80 40">)",
                 engine::Vec2{80, 40}},
        SizeCase{"stroke_width_is_not_width", R"(<svg stroke-width="3" viewBox="0,0,12,6">)", engine::Vec2{12, 6}},
        SizeCase{"no_size", R"(<svg xmlns="x">)", std::nullopt},
        SizeCase{"not_svg", "hello", std::nullopt}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PictureInfo, ReadsPngHeaderAndRejectsOthers) {
    // The explicit length 24 is needed because the header holds zero bytes, at which a plain C
    // string would end. Width and height are big-endian: 0x012C is 300, 0x40 is 64.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x40", 24);
    EXPECT_EQ(engine::PictureInfo::pngSize(png), (engine::Vec2{300, 64}));
    EXPECT_FALSE(engine::PictureInfo::pngSize("GIF89a").has_value());
}

class SpritesTest : public ::testing::Test {
protected:
    // The log must start empty because tests count its entries, and the cache because a picture
    // remembered from an earlier test would skip the lookup under test.
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::Sprites::clear();
    }
    void TearDown() override {
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        engine::Sprites::clear();
    }
};

TEST_F(SpritesTest, ShippedPictureKnowsItsSizeWithoutAWindowAndIsCached) {
    const engine::Sprite block = engine::Sprites::get("Block/block_normal");
    ASSERT_FALSE(block.missing());
    EXPECT_EQ(block.size(), (engine::Vec2{84, 84}));
    EXPECT_EQ(block.pivot(), (engine::Vec2{0.5f, 0.5f}));
    // Compares the picture handles, not the sprites: a second lookup must give the very same
    // picture.
    EXPECT_EQ(engine::Sprites::get("Block/block_normal").picture(), block.picture());
    EXPECT_TRUE(engine::Log::entries().empty());
}

TEST_F(SpritesTest, MissingPictureLogsOnceNamingThePathAndGivesAPlaceholder) {
    for (int i = 0; i < 3; ++i) {
        const engine::Sprite s = engine::Sprites::get("StageIMG/no_such_picture");
        EXPECT_TRUE(s.missing());
        EXPECT_EQ(s.size(), (engine::Vec2{64, 64}));
    }
    const auto entries = engine::Log::entries();
    // Three lookups but one entry, so the miss is remembered too.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].text.find("\"StageIMG/no_such_picture\""), std::string::npos);
}

TEST_F(SpritesTest, PngIsFoundWhenNoSvgExistsAndRegionsClampToThePicture) {
    const auto dir = test_support::ownFolder("render_test_pictures");
    std::filesystem::create_directories(dir / "StageIMG");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the lookup. Signature and header alone are enough for the kind and size.
    std::ofstream(dir / "StageIMG" / "tile.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10", 24);
    engine::Resources::setRoots({dir});
    const engine::Sprite s = engine::Sprites::get("StageIMG/tile");
    ASSERT_EQ(s.picture()->kind, engine::Picture::Kind::Png);
    EXPECT_EQ(s.size(), (engine::Vec2{32, 16}));
    // The region starts at x 16 of a 32 by 16 picture, so 100 by 100 is cut to 16 by 16. At 2
    // pixels per unit that makes 8 by 8.
    const engine::Sprite half = s.withRegion({16, 0, 100, 100}).withPixelsPerUnit(2);
    EXPECT_EQ(half.region(), (engine::Rect{16, 0, 16, 16}));
    EXPECT_EQ(half.size(), (engine::Vec2{8, 8}));
}

}  // namespace
