// The stage scene as data: a headless run of it first, then the objects the
// stage finds by name, the templates' shape and the board's hit test.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "scene_fixture.h"
#include "stage/block_data.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

using scene_test::SceneFixture;

// Joins the text of the error entries, one per line, so a failed comparison with "" prints the
// errors themselves. It covers what was logged since the last Log::clear(): the fixture's
// constructor clears, and the shipped levels test clears again for each level.
std::string errorsLogged() {
    std::string errors;
    for (const auto& entry : engine::Log::entries())
        if (entry.level == engine::LogLevel::Error) errors += entry.text + "\n";
    return errors;
}

TEST_F(SceneFixture, SceneRunsHeadlessForTenSecondsWithoutAFault) {
    load(1);
    e.stepSeconds(10);
    EXPECT_EQ(e.scenes().activeScene().name(), "GameScenePortrait");
    EXPECT_TRUE(stage().boardReady()) << stage().startError();
    EXPECT_EQ(errorsLogged(), "");
}

// Missing names are reported with EXPECT, so one run lists them all instead of stopping at the
// first.
TEST_F(SceneFixture, EveryObjectTheStageLooksUpIsThere) {
    load(1);
    for (const char* name :
         {"GameRoot", "PuzzleBoard", "Canvas", "ScoreCanvas", "StartWindow", "StageText", "UnderArrow", "GlassLine",
          "ImgGround", "BackPicture", "CanWordText", "TextAnimal1", "TextAnimal1OK", "TextAnimal2", "TextAnimal2OK",
          "TextAnimal3", "TextAnimal3OK", "Letter Amount", "Score Star", "CatText", "Text Moves Amount",
          "Score Amount", "TimeText", "Star 1", "Star 2", "Star 3", "AnimalItem1", "AnimalItem2", "AnimalItem3",
          "HowToPlayButton", "EigoButton", "DropBlockButton", "PauseButton", "Main Camera"})
        EXPECT_NE(e.find(name, true), nullptr) << name;
    // The stage start has filled them from the level.
    EXPECT_EQ(e.find("CatText")->getComponent<engine::Text>()->text(), "1 left");
    // The 5 is the hand column of level 1's row in the fixture's kStageList (1,1,1,0,0,5,...), so
    // changing that row changes this text.
    EXPECT_EQ(e.find("Text Moves Amount")->getComponent<engine::Text>()->text(), "5");
    EXPECT_NE(e.find("StageText")->getComponent<engine::Text>()->text().find("Level 1"), std::string::npos);
}

TEST_F(SceneFixture, BlocksCarryTheirPicturesLetterSoundAndTaggedCollider) {
    load(1);
    // Rows count from the bottom while the layout text starts at the top: in "C,A,T / D,O,G /
    // *,+,+" column 0 of row 2 is the C of the first line.
    BlockData* block = stage().PuzzleData(0, 2).get();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Alphabet, "C");
    ASSERT_EQ(block->Sprites.size(), 42u);
    EXPECT_EQ(block->Sprites[0].path(), "Block/block_normal");
    EXPECT_EQ(block->Sprites[1].path(), "Block/block_selected");
    EXPECT_EQ(block->Sprites[2].path(), "Block/block_word");
    // From here on the pictures go in pairs, an animal and its blink: index 12 is animal 12, 13
    // its blink, and 41, the last of the 42, is the blink of animal 40.
    EXPECT_EQ(block->Sprites[12].path(), "Animals/animal_12");
    EXPECT_EQ(block->Sprites[13].path(), "Animals/animal_12_blink");
    EXPECT_EQ(block->Sprites[41].path(), "Animals/animal_40_blink");
    for (const auto& picture : block->Sprites) EXPECT_FALSE(picture.missing()) << picture.path();

    engine::GameObject& o = block->gameObject();
    EXPECT_EQ(o.tag(), "Block");
    auto* collider = o.getComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // 85 units a cell in the board's own coordinates; the board node scales them to the screen.
    ASSERT_NE(o.parent(), nullptr);
    // Dividing by the board's own world scale turns world sizes back into board units, so the 85
    // and the 56 below hold at whatever scale the board is shown. The y scale serves for the width
    // too, which relies on the board being scaled evenly.
    const float board = o.parent()->transform().lossyScale().y;
    EXPECT_FLOAT_EQ(collider->worldBounds().w / board, 85);
    EXPECT_FLOAT_EQ(collider->worldBounds().h / board, 85);
    EXPECT_EQ(o.getComponent<engine::AudioSource>()->clip().path(), game_scene::kTapSound);
    EXPECT_EQ(block->letter()->text(), "C");
    // The letter's height is font size times character size times world scale; a product of
    // several floats needs the small tolerance.
    EXPECT_NEAR(block->letter()->fontSize() * block->letter()->characterSize() *
                    block->letter()->transform().lossyScale().y / board,
                56, 1e-3);
    EXPECT_FALSE(o.getComponent<engine::SpriteRenderer>()->sprite().missing());
}

TEST_F(SceneFixture, HitTestFindsTheBlockAtEachCellCentreAndNothingBetweenBoards) {
    // Level 2 is used for its gap: in "C,A,-,D,O" column 2 is "-", with letters on both sides.
    load(2);
    PuzzleMain& s = stage();
    const auto& board = s.puzzleTransform->transform();
    for (int x = 0; x < s.columnLength; ++x)
        for (int y = 0; y < s.rowLength; ++y) {
            // CellPosition answers in the board's coordinates, while the overlap query takes world
            // ones, hence the transform.
            const engine::Vec3 centre = board.transformPoint(s.CellPosition(x, y));
            engine::BoxCollider2D* hit = engine::Physics2D::OverlapPoint(e, {centre.x, centre.y});
            if (x == 2) {  // the gap column between the two boards
                EXPECT_EQ(hit, nullptr) << x << "," << y;
                continue;
            }
            // An ASSERT, because the lines below dereference the hit.
            ASSERT_NE(hit, nullptr) << x << "," << y;
            EXPECT_EQ(hit->tag(), "Block");
            // Comparing the objects' addresses makes a hit on a neighbouring block fail, which the
            // tag alone would let through.
            EXPECT_EQ(&hit->gameObject(), &s.PuzzleData(x, y)->gameObject()) << x << "," << y;
        }
    // Above the board and off its sides.
    const engine::Vec3 top = board.transformPoint(s.CellPosition(0, s.rowLength));
    // Rows run from 0 to rowLength - 1, so row rowLength is the centre of a cell just above the
    // top one: row 2 on this two-row board.
    EXPECT_EQ(engine::Physics2D::OverlapPoint(e, {top.x, top.y}), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint(e, {340, -200}), nullptr);
}

TEST_F(SceneFixture, ReloadingTheSceneRebuildsTheStage) {
    load(1);
    // playLevel stays 1, so the same level is built a second time.
    e.scenes().loadScene(e.scenes().activeScene().buildIndex());
    e.stepFrames(2);
    EXPECT_TRUE(stage().boardReady());
    // Of the nine cells in the layout only the letters and the cat carry the tag, not the two "+"
    // cells. Blocks left over from the first load would raise the count, to 14 if all seven
    // stayed.
    EXPECT_EQ(e.findAllWithTag("Block").size(), 6u + 1u);  // six letters and the cat
}

}  // namespace

namespace {

// Every shipped level starts in the real scene and runs headless without a fault.
TEST(ShippedLevels, EachLevelStartsAndRunsItsFirstSecondsCleanly) {
    // A plain TEST without SceneFixture: the small fixture level set is not laid over the
    // resources, so the global setup the fixture would do is done here by hand.
    engine::Log::setEcho(false);
    engine::Prefs::open(test_support::ownFolder("shipped_levels") / "prefs.sqlite3");
    engine::SystemLanguage::setOverride("en");
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 99}};
    e.useTestClock();
    registerGameScenes(e);
    for (int level = 1; level <= DataBase::MAXSTAGE; ++level) {
        // Cleared for each level, so an error is reported under the level that logged it and not
        // again under the ones after it.
        engine::Log::clear();
        DataBase::playLevel = level;
        e.scenes().loadScene(game_scene::kSceneName);
        e.stepFrames(2);
        // Looked up again on each pass, because each load builds a new stage.
        const PuzzleMain& stage = *e.find("GameRoot")->getComponent<PuzzleMain>();
        EXPECT_TRUE(stage.boardReady()) << "level " << level << ": " << stage.startError();
        e.stepSeconds(2);
        EXPECT_EQ(errorsLogged(), "") << "level " << level;
    }
    // Preferences and the language override are global and would leak into later tests. The loop
    // uses only EXPECT, so a failing level still gets here; an ASSERT would return early and skip
    // both resets.
    engine::Prefs::reset();
    engine::SystemLanguage::setOverride(std::nullopt);
}

}  // namespace
