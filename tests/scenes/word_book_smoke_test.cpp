// The word book scene as built, over the fixture dictionary: a headless run,
// a picture of it as the player sees it, and the stage's translation window
// made from the real "TransPopup" template once it replaces the stand-in.
#include <SDL_image.h>

#include <set>

#include "app/screenshot.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "popups/color_swapper.h"
#include "app/script_runner.h"
#include "engine/platform/system_screen.h"
#include "app/stage_ops.h"
#include "app/word_book_ops.h"
#include "scene_fixture.h"
#include "scenes/trans_popup_template.h"
#include "scenes/word_book_scene.h"
#include "screens/word_book/trans_popup_controller.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"
#include "state/well_known_names.h"

namespace {

// Drives the word book mostly through script operations: the stage and word book operations share
// one runner, so a test can load a scene, click in it and read its state as JSON. The game scene
// comes from SceneFixture, which lets the last test of this group open the same translation popup
// from the stage.
class WordBookSceneTest : public scene_test::SceneFixture {
protected:
    WordBookSceneTest() {
        // The word lists and flags are statics, so words gathered by an earlier test would still
        // be there without this.
        DataBase::LangJapanese = false;
        DataBase::WordDataList.clear();
        DataBase::WordIDList.clear();
        DataBase::WordIDAddList.clear();
        DataBase::WordStrAddList.clear();
        DataBase::NewWordBook = false;
        DataBase::Word_new_flg = false;
        // as the app does it: the real popup replaces the stage's stand-in
        trans_popup::registerTransPopupTemplate(e);
        word_book_scene::registerWordBookTemplates(e);
        e.scenes().registerScene(word_book_scene::kSceneName, word_book_scene::buildWordBookScene);
        addStageOps(runner, e);
        addWordBookOps(runner, e);
    }
    // Turns the command into text first, so it passes through the same line parsing as a script's.
    Json run(const Json& command) { return runner.handleLine(command.dump()); }
    // Saves three words whose ids match the fixture dictionary. Call it before loading the scene,
    // as the tests here do; a test that leaves it out starts with an empty book.
    void storeWords() {
        StoreUtils::SetObject(SaveDataBase::CREATE_WORD,
                              CreateWordList{{{4, "act", 1, "2024/05/01 12:30", true},
                                              {1, "cat", 3, "2024/04/28 08:15", false},
                                              {3, "cod", 2, "2024/04/20 19:02", true}}});
    }
    bool loggedErrors() {
        for (const auto& entry : engine::Log::entries())
            if (entry.level == engine::LogLevel::Error) return true;
        return false;
    }

    ScriptRunner runner;
};

TEST_F(WordBookSceneTest, RunsHeadlessWithItsRowsAndPopup) {
    storeWords();
    run({{"op", "load"}, {"scene", word_book_scene::kSceneName}});
    e.stepFrames(120);
    Json state = run({{"op", "wordbook"}});
    EXPECT_EQ(state["WordCountText"], "3");
    ASSERT_EQ(state["rows"].size(), 3u);
    // The words are stored newest first, 05/01, 04/28, 04/20, so row 0 is "act" and index 2 below
    // is "cod".
    EXPECT_EQ(state["rows"][0]["word"], "act");

    state = run({{"op", "openword"}, {"index", 2}});
    EXPECT_EQ(state["hit"], "ItemWord");
    EXPECT_EQ(state["popup"]["EngText"], "cod");
    // The saved entry holds no meaning; this one is row 3 of the fixture dictionary, shown after a
    // line break.
    EXPECT_EQ(state["popup"]["JapText"], "\r\nタラ");
    // "cod" was stored with its last field true, and the reply to opening it already shows the row
    // without its badge.
    EXPECT_FALSE(state["rows"][2]["badge"]);
    e.stepFrames(120);
    EXPECT_FALSE(loggedErrors());
}

TEST_F(WordBookSceneTest, BackAndHomeButtonsFadeToTheirScenes) {
    // The fixture registers neither target, so empty scenes stand in for them. That is enough
    // here, as only the name of the active scene is checked.
    for (const char* target : {names::kLevelScene, names::kHomeScene})
        if (e.scenes().buildIndexOf(target) < 0) e.scenes().registerScene(target, [](engine::Scene&) {});
    for (const auto& [button, target] : {std::pair{"BackButton", names::kLevelScene},
                                         std::pair{"HomeButton", names::kHomeScene}}) {
        // Loaded again on each pass, because the button before has left the book.
        run({{"op", "load"}, {"scene", word_book_scene::kSceneName}});
        EXPECT_EQ(run({{"op", "click"}, {"object", button}})["hit"], button);
        e.stepSeconds(1.0);
        EXPECT_EQ(e.scenes().activeScene().name(), target) << button;
    }
}

TEST_F(WordBookSceneTest, PictureOfTheBookIsDrawn) {
    storeWords();
    const auto path = base / "word_book.png";
    // The screen gets the picture's size before the scene loads, so the scene is laid out for the
    // size it is drawn at.
    engine::SystemScreen::setSize({float(kScreenshotWidth), float(kScreenshotHeight)});
    run({{"op", "load"}, {"scene", word_book_scene::kSceneName}});
    e.stepFrames(30);
    ASSERT_TRUE(renderScreenshot(e, path.string()));

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    // Converted to four bytes a pixel whatever format the PNG loads in, because the loop below
    // reads each sample as one 32-bit value at x * 4. Rows are stepped by pitch, since a row may
    // be padded beyond its width.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<uint32_t> colours;
    for (int y = 0; y < rgba->h; y += 7)
        for (int x = 0; x < rgba->w; x += 7)
            colours.insert(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                              y * rgba->pitch + x * 4));
    // Only every seventh pixel each way is sampled, which is plenty to tell a drawn page from a
    // flat one: that would give a single colour.
    EXPECT_GT(colours.size(), 20u) << "rows, texts and the header show, not one flat colour";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(WordBookSceneTest, StageShowsItsWordInTheRealTranslationWindow) {
    run({{"op", "load"}, {"scene", "GameScenePortrait"}, {"level", 2}});
    run({{"op", "touch"}, {"screen", {270, 900}}});  // past the start window
    run({{"op", "step"}, {"seconds", 0.4}});
    // Level 2 is "C,A,-,D,O" over "T,*,-,G,S" with row 0 at the bottom, so these cells spell C, A,
    // T.
    for (const Json& cell : {Json::array({0, 1}), Json::array({1, 1}), Json::array({0, 0})})
        run({{"op", "touch"}, {"cell", cell}});
    // An ASSERT, because the click on EigoButton only makes sense once the word has been accepted.
    ASSERT_EQ(run({{"op", "state"}})["btnFlg"], "EIGO");
    run({{"op", "click"}, {"object", "EigoButton"}});
    e.stepSeconds(0.4);

    engine::GameObject* window = e.find("TransPopup(Clone)");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->getComponent<TransPopupController>(), nullptr) << "not the stand-in";
    Json popup = run({{"op", "wordbook"}})["popup"];
    EXPECT_EQ(popup["EngText"], "cat");
    EXPECT_EQ(popup["JapText"], "\r\n猫");
    // This test stores no words, so "cat" is not in the book yet.
    EXPECT_TRUE(popup["NewIcon"]) << "a word new to the book, decided after the window opened";
    EXPECT_EQ(e.find("PopupBackground2"), nullptr) << "a window has no background";

    EXPECT_EQ(run({{"op", "click"}, {"object", "CloseButton"}})["hit"], "CloseButton");
    // The board is released as soon as Close is clicked, while the window itself is only expected
    // gone 0.6 s later.
    EXPECT_FALSE(stage().bTransWindowFlg);
    e.stepSeconds(0.6);
    EXPECT_EQ(e.find("TransPopup(Clone)"), nullptr);
}

}  // namespace

TEST_F(WordBookSceneTest, UnreadSwitchTrackFollowsTheSwitch) {
    run({{"op", "load"}, {"scene", word_book_scene::kSceneName}});
    e.step();
    engine::GameObject* root = e.find("UnreadToggle");
    engine::GameObject* track = e.find("UnreadToggle/Track");
    ASSERT_TRUE(root && track);
    auto* toggle = root->getComponent<engine::Toggle>();
    auto* swapper = track->getComponent<Brisel::ColorSwapper>();
    auto* image = track->getComponent<engine::Image>();
    ASSERT_TRUE(toggle && swapper && image);
    // With equal colours the comparisons below would pass even if the track never changed.
    ASSERT_NE(swapper->enabledColor, swapper->disabledColor);
    EXPECT_EQ(image->color(), swapper->disabledColor) << "off at start";
    // the same value twice changes nothing; the colour never drifts from the switch
    for (bool on : {true, true, false, true, false, false}) {
        // The sequence covers a change and a repeat in both directions. No frame is run in
        // between, so the track has to take its colour within setIsOn itself.
        toggle->setIsOn(on);
        EXPECT_EQ(image->color(), on ? swapper->enabledColor : swapper->disabledColor) << on;
    }
}
