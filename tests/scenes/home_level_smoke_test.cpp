// The home and level select scenes as built: headless runs, the objects
// others look up by name, the cats' landing, and a player's walk from the
// home screen into a stage and back.
#include <string>

#include "app/home_ops.h"
#include "app/stage_ops.h"
#include "engine/physics/rigidbody_2d.h"
#include "scene_fixture.h"
#include "scenes/home_scene.h"
#include "scenes/level_scene.h"
#include "screens/screen_test_kit.h"

namespace {

// Adds the home and level select scenes to the game scene that SceneFixture registers, so a test
// can cross between all three in one engine. The base constructor has already emptied the data
// folder, opened new preferences and cleared the log.
class MenuScenes : public scene_test::SceneFixture {
protected:
    MenuScenes() {
        e.scenes().registerScene(home_scene::kSceneName, home_scene::buildHomeScene);
        e.scenes().registerScene(level_scene::kSceneName, level_scene::buildLevelScene);
        home_scene::registerHomeTemplates(e);
        level_scene::registerLevelTemplates(e);
        // These are statics and outlive a test, so each test sets them back to a new player's
        // state.
        DataBase::openLevel = 1;
        DataBase::NewWordBook = false;
    }

    // Loads a scene and runs two frames, as the fixture's load() does for the stage, but leaves
    // playLevel alone.
    void show(const char* scene) {
        e.scenes().loadScene(scene);
        e.stepFrames(2);
    }
    void tap(const char* name) { screen_test::tapCentre(e, name); }
    static std::string errors() {
        std::string out;
        for (const auto& entry : engine::Log::entries())
            if (entry.level == engine::LogLevel::Error) out += entry.text + "\n";
        return out;
    }
};

TEST_F(MenuScenes, EachSceneRunsHeadlessForTenSecondsWithoutAFault) {
    for (const char* scene : {home_scene::kSceneName, level_scene::kSceneName}) {
        engine::Log::clear();
        show(scene);
        e.stepSeconds(10);
        // Also shows that neither scene moves on to another by itself within the ten seconds.
        EXPECT_EQ(e.scenes().activeScene().name(), scene);
        EXPECT_EQ(errors(), "") << scene;
    }
}

TEST_F(MenuScenes, ObjectsLookedUpByNameAreThere) {
    show(home_scene::kSceneName);
    for (const char* name : {"Canvas", "StartButton", "WordBookButton", "SettingsButton", "HowToPlayButton",
                             "ShareButton", "PrivacyButton", "BackgroundMusic", "Main Camera", "TitleLogo"})
        EXPECT_NE(e.find(name, true), nullptr) << name;
    show(level_scene::kSceneName);
    // A name with a slash is a path, parent then child, which tells one level's LockObj or Star3
    // from the same child of another level.
    for (const char* name : {"Canvas", "Content", "NewIcon", "WordBookButton", "HomeButton", "LevelCountText",
                             "WordCountText", "StarCountText", "Level1", "Level40", "Level40/LockObj",
                             "Level1/NowObj", "Level1/OoenObj", "Level1/AnimalObj", "Level1/Star3"})
        EXPECT_NE(e.find(name, true), nullptr) << name;
}

TEST_F(MenuScenes, FirstStartTurnsMusicOnAndTheCatsComeToRestOnTheTitle) {
    show(home_scene::kSceneName);
    // The fixture's preferences start out empty, so both values come from the home scene's own
    // first start.
    EXPECT_EQ(engine::Prefs::store().getInt("music_on"), 1);
    EXPECT_EQ(engine::Prefs::store().getInt("sound_on"), 1);
    e.stepSeconds(5);
    for (const char* name : {"Neko1", "Neko2", "Neko3"}) {
        engine::GameObject* cat = e.find(name);
        ASSERT_NE(cat, nullptr) << name;
        EXPECT_GT(cat->transform().position().y, 372) << name;  // the title plate's top edge
        // Exactly zero, so a cat that is above the edge but still falling or bouncing fails.
        EXPECT_EQ(cat->getComponent<engine::Rigidbody2D>()->velocity().y, 0) << name;
    }
}

TEST_F(MenuScenes, APlayerWalksFromHomeIntoTheFirstStageAndBack) {
    show(home_scene::kSceneName);
    tap("StartButton");
    e.stepSeconds(1.2);
    // An ASSERT, since the taps that follow need the objects of the level select.
    ASSERT_EQ(e.scenes().activeScene().name(), level_scene::kSceneName);

    tap("Level1");
    e.stepSeconds(0.4);
    tap("PlayButton");
    e.stepSeconds(1.2);
    ASSERT_EQ(e.scenes().activeScene().name(), game_scene::kSceneName);
    EXPECT_EQ(DataBase::playLevel, 1);
    EXPECT_TRUE(stage().boardReady()) << stage().startError();

    // The way back loads the level select directly instead of pressing a button of the stage.
    show(level_scene::kSceneName);
    tap("HomeButton");
    e.stepSeconds(1.2);
    EXPECT_EQ(e.scenes().activeScene().name(), home_scene::kSceneName);
    // The log is not cleared along the way, so this covers the whole walk.
    EXPECT_EQ(errors(), "");
}

TEST_F(MenuScenes, ScriptsReachAnyLevelButtonAndReadTheLevelSelect) {
    // Saved progress has to be in place before the level select loads. The star text holds one
    // digit a level: "21" and 48 zeros give level 1 two stars and level 2 one, which makes the
    // total of 3 expected below.
    engine::Prefs::store().setInt("SAVE_OPEN_LEVEL", 3);
    engine::Prefs::store().setString("SAVE_STAR_LEVEL", "21" + std::string(48, '0'));
    ScriptRunner runner;
    addStageOps(runner, e);
    addHomeOps(runner, e);
    EXPECT_TRUE(runner.handleLine(R"({"op":"levels"})").contains("error"));  // not shown yet
    runner.handleLine(R"({"op":"load","scene":"LevelScenePortrait"})");

    const Json state = runner.handleLine(R"({"op":"levels"})");
    EXPECT_EQ(state["openLevel"], 3);
    EXPECT_EQ(state["map"], 4430);
    EXPECT_EQ(state["StarCountText"], "3");
    // The list counts from 0, so entry 0 is level 1 and entry 39 is level 40. With level 3 open,
    // level 1 below it is cleared, level 3 itself is "now" and level 40 is locked.
    EXPECT_EQ(state["levels"][0], (Json{{"level", 1}, {"state", "cleared"}, {"stars", 2}}));
    EXPECT_EQ(state["levels"][2], (Json{{"level", 3}, {"state", "now"}, {"stars", 0}}));
    EXPECT_EQ(state["levels"][39]["state"], "locked");

    // Level 30 lies far above the first screen: scrolled to, its lock takes the tap.
    EXPECT_EQ(runner.handleLine(R"({"op":"showlevel","level":30})")["map"], -1981);
    // "hit" names the object that took the click. The lock takes it in place of the level button,
    // so no play popup opens; level 3 has no lock in the way and takes the click itself.
    EXPECT_EQ(runner.handleLine(R"({"op":"click","object":"Level30"})")["hit"], "LockObj");
    EXPECT_EQ(e.find("PlayPopup(Clone)"), nullptr);
    runner.handleLine(R"({"op":"showlevel","level":3})");
    EXPECT_EQ(runner.handleLine(R"({"op":"click","object":"Level3"})")["hit"], "Level3");
    EXPECT_NE(e.find("PlayPopup(Clone)"), nullptr);
    // The fixture set playLevel to 1, so the 3 comes from the click on the level button.
    EXPECT_EQ(DataBase::playLevel, 3);
}

}  // namespace
