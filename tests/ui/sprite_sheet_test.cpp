// The sprite-sheet cache: the game's icon sheet cut into named cells, the
// first sprite of a name kept, and nothing for what is not in the cache.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "ui/sprite_sheet_manager.h"

namespace {

class SpriteSheetTest : public ::testing::Test {
protected:
    SpriteSheetTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        SpriteSheetManager::spriteSheets.clear();
    }
    ~SpriteSheetTest() override { SpriteSheetManager::spriteSheets.clear(); }
};

TEST_F(SpriteSheetTest, IconAtlasCellsReadLeftToRightThenDown) {
    struct Case {
        const char* name;
        float x, y;
    };
    const Case cases[] = {{"star_on", 0, 0},        {"unread_dot", 384, 0}, {"icon_wordbook", 0, 128},
                          {"lock", 256, 128},       {"icon_share", 384, 128}};
    SpriteSheetManager::Load("IconAtlas");
    EXPECT_EQ(SpriteSheetManager::spriteSheets["IconAtlas"].size(), 8u);
    for (const Case& c : cases) {
        const engine::Sprite sprite = SpriteSheetManager::GetSpriteByName("IconAtlas", c.name);
        ASSERT_FALSE(sprite.empty()) << c.name;
        EXPECT_FALSE(sprite.missing()) << c.name;
        EXPECT_EQ(sprite.region(), (engine::Rect{c.x, c.y, 128, 128})) << c.name;
    }
}

TEST_F(SpriteSheetTest, TheFirstSpriteOfANameIsKept) {
    SpriteSheetManager::DefineSheet("Twice", {"UI/IconAtlas", 128, {"a", "b", "a"}});
    SpriteSheetManager::Load("Twice");
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Twice", "a").region().x, 0);  // not the third cell's 256

    // A later load adds new names and leaves the old ones.
    SpriteSheetManager::DefineSheet("Twice", {"UI/IconAtlas", 128, {"b", "a", "c"}});
    SpriteSheetManager::Load("Twice");
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Twice", "a").region().x, 0);
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Twice", "b").region().x, 128);
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Twice", "c").region().x, 256);
}

TEST_F(SpriteSheetTest, WhatIsNotInTheCacheGivesNoSprite) {
    EXPECT_TRUE(SpriteSheetManager::GetSpriteByName("IconAtlas", "star_on").empty());  // not loaded yet
    SpriteSheetManager::Load("IconAtlas");
    EXPECT_TRUE(SpriteSheetManager::GetSpriteByName("IconAtlas", "no_such_icon").empty());

    SpriteSheetManager::Load("NoSuchSheet");
    EXPECT_TRUE(SpriteSheetManager::spriteSheets.count("NoSuchSheet"));
    EXPECT_TRUE(SpriteSheetManager::spriteSheets["NoSuchSheet"].empty());
    EXPECT_TRUE(engine::Log::contains("NoSuchSheet"));

    // A layout whose picture is missing, or with more names than cells, gives only what exists.
    SpriteSheetManager::DefineSheet("Lost", {"UI/no_such_picture", 128, {"a"}});
    SpriteSheetManager::Load("Lost");
    EXPECT_TRUE(SpriteSheetManager::GetSpriteByName("Lost", "a").empty());
    SpriteSheetManager::DefineSheet("Crowded", {"UI/IconAtlas", 256, {"a", "b", "c"}});
    SpriteSheetManager::Load("Crowded");
    EXPECT_EQ(SpriteSheetManager::spriteSheets["Crowded"].size(), 2u);  // 512 x 256 holds two 256 cells
}

}  // namespace
