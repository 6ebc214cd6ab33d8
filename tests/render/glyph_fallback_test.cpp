// Symbols the game font has no glyph for are drawn from the fallback font,
// character by character, measured the way they are drawn, and cached like
// every other run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/render/sdl_text_renderer.h"

namespace {

using engine::Color;

class GlyphFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        if (!engine::FontLocator::find() || !engine::FontLocator::findFallback()) GTEST_SKIP() << "fonts not installed";
        ASSERT_TRUE(picture.ok());
    }
    engine::TextDraw text(const std::string& s) const {
        engine::TextDraw t;
        t.text = s;
        t.pixelSize = 40;
        t.color = Color::white();
        t.box = {20, 20, 500, 80};
        t.hAlign = engine::HAlign::Left;
        t.vAlign = engine::VAlign::Top;
        t.wrap = false;
        return t;
    }
    // Which pixels of the box the text inks, drawn alone on black.
    std::vector<bool> ink(const std::string& s) {
        picture.device().clear({0, 0, 0, 1});
        picture.device().drawText(text(s));
        std::vector<bool> mask;
        for (int y = 20; y < 100; ++y)
            for (int x = 20; x < 520; ++x) mask.push_back(picture.pixel(x, y).r > 0.5f);
        return mask;
    }
    // The leftmost and rightmost inked columns, relative to the box.
    static std::pair<int, int> inkedColumns(const std::vector<bool>& mask) {
        int lo = 500, hi = -1;
        for (std::size_t i = 0; i < mask.size(); ++i)
            if (mask[i]) lo = std::min(lo, static_cast<int>(i % 500)), hi = std::max(hi, static_cast<int>(i % 500));
        return {lo, hi};
    }
    engine::SdlOffscreen picture{540, 120};
};

TEST_F(GlyphFallbackTest, EverySymbolOfTheGameIsDrawnAndNotAsAnEmptyBox) {
    // A private-use character no font has shows what a missing glyph looks like.
    const std::vector<bool> missing = ink("\uE000");
    for (const char* symbol :
         {"※", "♪", "★", "☆", "♥", "…", "・", "「", "」", "『", "』", "〈", "〉", "！", "？", "①", "→"}) {
        const std::vector<bool> drawn = ink(symbol);
        EXPECT_NE(drawn, missing) << symbol << " is drawn as the missing-glyph box";
        EXPECT_NE(inkedColumns(drawn).second, -1) << symbol << " draws nothing";
    }
}

TEST_F(GlyphFallbackTest, KanjiTheGameFontLacksComeFromTheKanjiFallback) {
    if (!engine::FontLocator::findKanjiFallback()) GTEST_SKIP() << "kanji fallback font not installed";
    const std::vector<bool> missing = ink("\uE000");
    // rare kanji a dictionary meaning may hold (苹果, 鷗, 﨑), beside kana and a symbol
    for (const char* text : {"苹", "苹果", "鷗", "﨑", "林檎※苹"}) {
        const std::vector<bool> drawn = ink(text);
        EXPECT_NE(drawn, missing) << text << " is drawn as the missing-glyph box";
        const float measured = picture.device().measureText(this->text(text)).x;
        EXPECT_NEAR(static_cast<float>(inkedColumns(drawn).second + 1), measured, 5.0f) << text;
    }
}

TEST_F(GlyphFallbackTest, MixedTextIsMeasuredAsDrawnAndCachedOnce) {
    for (const char* s : {"※", "注意※ここ", "Do ♪ it ★★", "①→②"}) {
        SCOPED_TRACE(s);
        const float measured = picture.device().measureText(text(s)).x;
        const auto [lo, hi] = inkedColumns(ink(s));
        ASSERT_NE(hi, -1);
        // Side bearings leave a pixel or two of blank; a box-sized glyph measured in place of a wide symbol leaves ~20.
        EXPECT_NEAR(static_cast<float>(hi + 1), measured, 5.0f);
        EXPECT_LE(lo, 6);
    }
    // Drawn again: every run is found in the cache, none is rendered anew.
    const auto before = picture.device().texts().stats();
    ink("注意※ここ");
    const auto after = picture.device().texts().stats();
    EXPECT_EQ(after.runMisses, before.runMisses);
    EXPECT_GT(after.runHits, before.runHits);
}

}  // namespace
