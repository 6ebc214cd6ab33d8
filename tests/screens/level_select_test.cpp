// The level select as built: button states, stars, totals and the map's
// opening place from the stored progress; the play popup's content; the lock;
// the three-page pager.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/level_scene.h"
#include "screen_test_kit.h"
#include "screens/level_select/level_scene_controller.h"
#include "state/data_base.h"

namespace {

namespace fs = std::filesystem;

// Level 2's letter mission is written "07": the popup shows cells as written.
constexpr const char* kStageList =
    "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time\r\n"
    "1,1,1,0,0,5,3,1000,0,60\r\n"
    "2,1,1,0,0,5,07,2500,0,60\r\n"
    "3,1,1,0,0,5,4,3200,0,60\r\n";

// Fills up to 50 digits with zeros, one digit per level: "321" becomes 321 and 47 zeros. The
// argument must not be longer than 50, because the unsigned subtraction would wrap round.
std::string stars(const std::string& leading) { return leading + std::string(50 - leading.size(), '0'); }

// Prepares a fresh folder, store and engine for each test. A test writes its stored progress first
// and then calls show(), since loading the scene is what reads it; afterwards it looks objects up
// by path or taps them.
class LevelSelectTest : public ::testing::Test {
protected:
    LevelSelectTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        base = screen_test::freshTestFolder("level_select_test");
        fs::create_directories(base / "resources" / "CSV");
        // Binary mode keeps the line ends exactly as written in the list.
        std::ofstream(base / "resources" / "CSV" / "StageListData.csv", std::ios::binary) << kStageList;
        auto roots = engine::Resources::defaultRoots();
        // In front of the default roots, so this short stage list is found before the shipped one.
        roots.insert(roots.begin(), base / "resources");
        engine::Resources::setRoots(roots);
        engine::DataFolders::setWritable(base);
        engine::Prefs::open(base / "prefs.sqlite3");
        engine::SystemLanguage::setOverride("en");
        // Process-wide state that loading leaves alone where nothing is stored.
        DataBase::openLevel = 1;
        // These fields belong to the whole process, so without the reset a test could see the
        // levels, stars or words of the one before.
        DataBase::playLevel = 1;
        DataBase::level_star.fill(0);
        DataBase::NewWordBook = false;
        DataBase::WordDataList.clear();
        DataBase::WordIDList.clear();
        DataBase::BestScore = 0;
        e.scenes().registerScene("HomeScenePortrait", [](engine::Scene&) {});
        e.scenes().registerScene(level_scene::kSceneName, level_scene::buildLevelScene);
        e.scenes().registerScene("GameScenePortrait", [](engine::Scene&) {});
        level_scene::registerLevelTemplates(e);
    }
    // The store, the roots and the language override are shared by the process and are put back
    // for later tests.
    ~LevelSelectTest() override {
        engine::Prefs::reset();
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        engine::SystemLanguage::setOverride(std::nullopt);
    }

    engine::KeyValueStore& store() { return engine::Prefs::store(); }
    // Loads the scene anew, so it can be called again within a test after the store has changed.
    // Two frames are stepped before anything is read.
    void show() {
        e.scenes().loadScene(level_scene::kSceneName);
        e.stepFrames(2);
    }
    engine::GameObject& object(const std::string& path) {
        // The second argument lets inactive objects be found as well, which shown() needs in order
        // to answer false for a hidden star or lock. A wrong path throws, so a misspelt name
        // cannot pass as hidden.
        engine::GameObject* o = e.find(path, true);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Asks for the whole chain of parents, so an object under a hidden parent counts as not shown.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    std::string text(const std::string& path) { return object(path).getComponent<engine::Text>()->text(); }
    // Null while no play popup is open, which the tests use to check for its absence.
    engine::GameObject* popup() { return e.find("PlayPopup(Clone)"); }

    // A finger on the centre of an object's rectangle, as a player taps it.
    void tap(const std::string& path) {
        auto& rect = *object(path).getComponent<engine::RectTransform>();
        const auto corners = rect.worldCorners();
        // Half the sum of two opposite corners is the centre: (0, 0) and (200, 100) give (100,
        // 50). The canvas then converts it to a screen pixel, since input is injected there.
        const engine::Vec2 pixel = rect.rootCanvas()->canvasToScreen((corners[0] + corners[2]) * 0.5f);
        // Press and release fall into separate frames, so the interface sees a touch begin and
        // then end on the same spot.
        e.input().injectPress(pixel.x, pixel.y);
        e.step();
        e.input().injectRelease(pixel.x, pixel.y);
        e.step();
    }
    float mapPosition() { return object("Content").transform().localPosition().y; }

    fs::path base;
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 11}};
};

// With an empty store level 1 is the current one, the other buttons are locked, and no button has
// a star or its animal showing. The word and star totals read zero while the level counter already
// reads 1.
TEST_F(LevelSelectTest, EmptyStoreOpensLevelOneAndLocksTheRest) {
    show();
    EXPECT_TRUE(shown("Level1/NowObj"));
    EXPECT_FALSE(shown("Level1/LockObj"));
    for (int level = 2; level <= level_scene::kLevels; ++level) {
        const std::string n = "Level" + std::to_string(level);
        EXPECT_TRUE(shown(n + "/LockObj")) << n;
        EXPECT_FALSE(shown(n + "/NowObj")) << n;
        EXPECT_FALSE(shown(n + "/OoenObj")) << n;
    }
    for (int level = 1; level <= level_scene::kLevels; ++level)
        for (const char* star : {"/Star1", "/Star2", "/Star3", "/AnimalObj"})
            EXPECT_FALSE(shown("Level" + std::to_string(level) + star)) << level << star;
    EXPECT_EQ(mapPosition(), 4430);
    EXPECT_EQ(text("LevelCountText"), "1");
    EXPECT_EQ(text("WordCountText"), "0");
    EXPECT_EQ(text("StarCountText"), "0");
    EXPECT_TRUE(engine::Log::contains("complete;1"));
}

TEST_F(LevelSelectTest, StoredOpenLevelSetsButtonStatesAndMapPosition) {
    struct Case {
        int openLevel;
        float position;
        const char* counter;  // never a level that does not exist
    };
    // The map rests at 4430 up to level 5 and at -4430 from level 40, with the places between
    // checked at four levels. The counter stays within 1 to 40, so a stored 0 shows "1" and a
    // stored 99 shows "40".
    for (const Case c : {Case{5, 4430, "5"}, Case{6, 3974, "6"}, Case{20, 656, "20"}, Case{23, -74, "23"},
                         Case{38, -4160, "38"}, Case{40, -4430, "40"}, Case{41, -4430, "40"}, Case{0, 4430, "1"},
                         Case{99, -4430, "40"}}) {
        SCOPED_TRACE(c.openLevel);
        store().setInt("SAVE_OPEN_LEVEL", c.openLevel);
        show();
        EXPECT_EQ(mapPosition(), c.position);
        EXPECT_EQ(text("LevelCountText"), c.counter);
        for (int level = 1; level <= level_scene::kLevels; ++level) {
            const std::string n = "Level" + std::to_string(level);
            // The states follow the stored number as it is, without the counter's limits. A stored
            // 0 leaves every button locked and none current; 41 or 99 opens every button and again
            // marks none as current.
            EXPECT_EQ(shown(n + "/NowObj"), level == c.openLevel) << n;
            EXPECT_EQ(shown(n + "/OoenObj"), level < c.openLevel) << n;
            EXPECT_EQ(shown(n + "/LockObj"), level > c.openLevel) << n;
        }
    }
}

TEST_F(LevelSelectTest, NewIconShowsExactlyWhileTheWordBookHasUnseenWords) {
    for (const auto& [stored, visible] : {std::pair{1, true}, std::pair{0, false}}) {
        store().setInt("SAVE_NEW_WORDBOOK", stored);
        show();
        EXPECT_EQ(shown("NewIcon"), visible) << stored;
    }
    // Without a stored key, loading leaves the flag as it was, so it is set to false by hand to
    // start from a known state.
    store().deleteKey("SAVE_NEW_WORDBOOK");
    DataBase::NewWordBook = false;
    show();
    EXPECT_FALSE(shown("NewIcon"));
}

TEST_F(LevelSelectTest, TotalsCountWordsAndEveryStar) {
    store().setInt("SAVE_OPEN_LEVEL", 4);
    store().setString("SAVE_STAR_LEVEL", stars("321"));
    store().setString("CREATE_WORD",
                      R"({"WordList":[{"item_id":1,"word":"cat","count":2,"savetime":"2024/05/01 12:30","badge":true},)"
                      R"({"item_id":2,"word":"dog","count":1,"savetime":"2024/05/01 12:00","badge":false}]})");
    show();
    // One digit per level is added up: 3 + 2 + 1 = 6, and the remaining zeros add nothing.
    EXPECT_EQ(text("StarCountText"), "6");
    // The total is the number of entries in the list, not the sum of their counts, which would be
    // 3.
    EXPECT_EQ(text("WordCountText"), "2");
    EXPECT_EQ(text("LevelCountText"), "4");
}

TEST_F(LevelSelectTest, TwoStarsShowOnTheButtonAndInThePlayPopup) {
    store().setInt("SAVE_OPEN_LEVEL", 3);
    // The digits stand for levels 1 and 2 in order, so level 1 has three stars and level 2 has
    // two.
    store().setString("SAVE_STAR_LEVEL", stars("32"));
    show();
    EXPECT_TRUE(shown("Level2/Star1"));
    EXPECT_TRUE(shown("Level2/Star2"));
    EXPECT_FALSE(shown("Level2/Star3"));
    EXPECT_TRUE(shown("Level1/Star3"));

    // The same two stars must show again in the popup, where each star sits in a slot of its own.
    tap("Level2");
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(shown("PlayPopup(Clone)/StarSlot1/Star1"));
    EXPECT_TRUE(shown("PlayPopup(Clone)/StarSlot2/Star2"));
    EXPECT_FALSE(shown("PlayPopup(Clone)/StarSlot3/Star3"));
}

TEST_F(LevelSelectTest, PlayPopupOfANewLevelShowsItsMissionsAsWrittenAndBestScoreZero) {
    store().setInt("SAVE_OPEN_LEVEL", 2);
    show();
    // Makes sure the level starts as 1, so the 2 checked after the tap can come only from the tap.
    ASSERT_EQ(DataBase::playLevel, 1);
    tap("Level2");
    ASSERT_NE(popup(), nullptr);
    // The level is stored before the popup's content reads it.
    EXPECT_EQ(DataBase::playLevel, 2);
    EXPECT_EQ(text("HeadlineText"), "Level 2");
    EXPECT_EQ(text("BestScoreText"), "Best score: 0");
    EXPECT_EQ(text("Mission1Text"), "Level Clear");
    // The cell "07" keeps its leading zero, so the text is taken over and not turned into a number
    // on the way.
    EXPECT_EQ(text("Mission2Text"), "Letter 07");
    EXPECT_EQ(text("Mission3Text"), "Score 2500");
    for (const char* n : {"1", "2", "3"})
        EXPECT_FALSE(shown(std::string("PlayPopup(Clone)/StarSlot") + n + "/Star" + n)) << n;
    EXPECT_NE(e.find("PopupBackground"), nullptr);
}

TEST_F(LevelSelectTest, PlayPopupShowsTheStoredBestScore) {
    store().setInt("SAVE_OPEN_LEVEL", 2);
    // The score is stored as a JSON list with one record per level; this one has a single record,
    // for level 1.
    store().setString("SAVE_LEVEL_MANAGE", R"({"LevelList":[{"level":1,"BestScore":1234,"b_level_clear":true,)"
                                           R"("b_level_letter":false,"b_level_score":false}]})");
    show();
    tap("Level1");
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(text("BestScoreText"), "Best score: 1234");
}

TEST_F(LevelSelectTest, LockedButtonTakesNoPress) {
    show();
    tap("Level2");
    EXPECT_EQ(popup(), nullptr);
    // The level would be 2 if the locked button had taken the press.
    EXPECT_EQ(DataBase::playLevel, 1);
    // The same kind of tap works on the open level, so the missing popup above is due to the lock
    // and not to a tap that missed.
    tap("Level1");
    EXPECT_NE(popup(), nullptr);
}

TEST_F(LevelSelectTest, PopupClosesAndPlayButtonEntersTheGame) {
    show();
    tap("Level1");
    ASSERT_NE(popup(), nullptr);
    e.stepSeconds(0.4);  // grown open: a popup at scale 0 takes no touches
    tap("CloseButton");
    // The popup and its background are removed with a delay after the press, so the check waits
    // for both to go.
    e.stepSeconds(0.6);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(e.find("PopupBackground"), nullptr);

    // Opens the popup a second time, which also shows that closing it leaves the level button
    // usable.
    tap("Level1");
    e.stepSeconds(0.4);  // fully open
    tap("PlayButton");
    // Gives the change of scene time to finish before the active scene is read.
    e.stepSeconds(1.2);
    EXPECT_EQ(e.scenes().activeScene().name(), "GameScenePortrait");
    EXPECT_EQ(DataBase::playLevel, 1);
}

TEST_F(LevelSelectTest, MissingStageListRowLeavesTheMissionsBlankAndSaysWhy) {
    // Opens level 4, for which the test's stage list has no row because it ends at level 3.
    store().setInt("SAVE_OPEN_LEVEL", 5);
    show();
    tap("Level4");
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(text("HeadlineText"), "Level 4");
    // The first mission needs no number from the list and still shows; the other two take theirs
    // from the missing row and stay blank.
    EXPECT_EQ(text("Mission1Text"), "Level Clear");
    EXPECT_EQ(text("Mission2Text"), "");
    EXPECT_EQ(text("Mission3Text"), "");
    EXPECT_TRUE(engine::Log::contains("CSV/StageListData: no row with missions for level 4"));
}

}  // namespace
