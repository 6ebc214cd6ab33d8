// The stage's automation ops on the real game scene over a fixture level.
#include <gtest/gtest.h>

#include "app/core_ops.h"
#include "app/script_runner.h"
#include "app/stage_ops.h"
#include "scenes/scene_fixture.h"

namespace {

// Drives a real scene through script commands alone and reads the results back from the JSON
// answers, so a test sees what a script would see.
class StageOpsTest : public scene_test::SceneFixture {
protected:
    // Both sets of ops go on one runner and act on the one engine e, which the base class has
    // built by the time this body runs.
    StageOpsTest() {
        addCoreOps(runner, e);
        addStageOps(runner, e);
    }
    // The command is dumped to text first, so it passes through the same line parsing as a line of
    // a script file.
    Json run(const Json& command) { return runner.handleLine(command.dump()); }
    Json state() { return run({{"op", "state"}}); }
    // Level 1 starts with the how-to-play popup at the first touch; close it and let it go.
    void startLevel1() {
        run({{"op", "load"}, {"scene", "GameScenePortrait"}, {"level", 1}});
        run({{"op", "touch"}, {"screen", {270, 900}}});
        ASSERT_EQ(state()["popups"], Json::array({"HowToPlayPopup(Clone)"}));
        run({{"op", "step"}, {"seconds", 0.4}});  // it grows open first
        // The answer's "hit" names the object that took the click, which proves the popup was open
        // enough to be pressed.
        ASSERT_EQ(run({{"op", "click"}, {"object", "CloseButton"}})["hit"], "CloseButton");
        run({{"op", "step"}, {"seconds", 0.6}});
    }

    ScriptRunner runner;
};

// A good load reports the scene, level and opening state; a bad scene name, a level out of range
// (0 and 41) or a missing scene must answer with an error.
TEST_F(StageOpsTest, LoadStartsTheStageAndRefusesWhatCannotBeLoaded) {
    Json answer = run({{"op", "load"}, {"scene", "GameScenePortrait"}, {"level", 2}});
    EXPECT_EQ(answer["scene"], "GameScenePortrait");
    EXPECT_EQ(answer["level"], 2);
    EXPECT_EQ(answer["GameFlg"], "StartInfo");
    EXPECT_EQ(state()["board"], Json::array({"C A - D O", "T @20 - G S"}));

    for (const Json& bad : {Json{{"op", "load"}, {"scene", "NoSuchScene"}, {"level", 1}},
                            Json{{"op", "load"}, {"scene", "GameScenePortrait"}, {"level", 0}},
                            Json{{"op", "load"}, {"scene", "GameScenePortrait"}, {"level", 41}},
                            Json{{"op", "load"}, {"level", 1}}})
        EXPECT_TRUE(run(bad).contains("error")) << bad.dump();
    // Level 2 was loaded before the bad commands, so its number must still stand after all four.
    EXPECT_EQ(DataBase::playLevel, 2) << "a refused load changes nothing";
}

// Plays CAT on level 1 from the first touch to the score, checking the state after each stage of
// the selection.
TEST_F(StageOpsTest, TouchedCellsSelectTheirBlocksAndTheWordButtonAcceptsTheWord) {
    startLevel1();
    Json s = state();
    ASSERT_EQ(s["GameFlg"], "PlayNow");
    EXPECT_FALSE(s["bGamePause"]);
    EXPECT_EQ(s["board"], Json::array({"C A T", "D O G", "@4 . ."}));
    EXPECT_EQ(s["ActiveBlockHeight"], 0);

    // Cells are (x, y) with y counted up from the bottom, while board[0] is the top row: on this
    // board of three rows, (0, 2) is the C.
    run({{"op", "touch"}, {"cell", {0, 2}}});
    s = state();
    EXPECT_EQ(s["board"][0], "C* A T");
    EXPECT_EQ(s["EigoText"], "C");
    EXPECT_EQ(s["btnFlg"], "PRESSED");
    EXPECT_EQ(s["selection"], Json::array({Json::array({0, 2})}));

    run({{"op", "touch"}, {"cell", {1, 2}}});
    run({{"op", "touch"}, {"cell", {2, 2}}});
    s = state();
    EXPECT_EQ(s["EigoText"], "CAT");
    // One letter left the button at PRESSED; the full word CAT moves it to EIGO, and only then is
    // it clicked.
    EXPECT_EQ(s["btnFlg"], "EIGO");
    EXPECT_EQ(run({{"op", "find"}, {"object", "EigoButton"}})["text"], "CAT");

    Json click = run({{"op", "click"}, {"object", "EigoButton"}});
    EXPECT_EQ(click["hit"], "EigoButton");
    s = state();
    EXPECT_EQ(s["GameFlg"], "Translate");
    EXPECT_TRUE(s["bTransWindowFlg"]);
    EXPECT_EQ(s["popups"], Json::array({"TransPopup(Clone)"}));
    run({{"op", "step"}, {"frames", 1}});  // the score step counts the word in the next frame
    s = state();
    // Level 1 starts with 5 moves, and the accepted word has used one.
    EXPECT_EQ(s["status"]["Hand"], 4);
    EXPECT_EQ(s["status"]["Score"], 200);
    EXPECT_EQ(run({{"op", "find"}, {"object", "EngText"}})["text"], "cat");
}

TEST_F(StageOpsTest, TouchesOffTheBoardOrOnHiddenObjectsAreErrors) {
    EXPECT_TRUE(run({{"op", "touch"}, {"cell", {0, 0}}}).contains("error")) << "no stage yet";
    startLevel1();
    // The board is three columns wide, so x = 3 is the first column outside it. The other touches
    // have a negative row, a fraction, a string and no target; StartWindow exists but is inactive
    // once the stage runs.
    for (const Json& bad : {Json{{"op", "touch"}, {"cell", {3, 0}}}, Json{{"op", "touch"}, {"cell", {0, -1}}},
                            Json{{"op", "touch"}, {"cell", {0.5, 1}}}, Json{{"op", "touch"}, {"cell", "A1"}},
                            Json{{"op", "touch"}}, Json{{"op", "click"}, {"object", "StartWindow"}},
                            Json{{"op", "click"}, {"object", "Nothing"}}, Json{{"op", "find"}, {"object", "Nothing"}}})
        EXPECT_TRUE(run(bad).contains("error")) << bad.dump();
}

TEST_F(StageOpsTest, FindTellsActivityTextAndPlace) {
    startLevel1();
    Json start = run({{"op", "find"}, {"object", "StartWindow"}});
    // An inactive object is still found and its text still read, although a click on it is
    // refused.
    EXPECT_FALSE(start["active"]);
    EXPECT_NE(start["text"].get<std::string>().find("Level 1"), std::string::npos);
    Json moves = run({{"op", "find"}, {"object", "Text Moves Amount"}});
    EXPECT_TRUE(moves["active"]);
    EXPECT_EQ(moves["text"], "5");
    EXPECT_EQ(run({{"op", "find"}, {"object", "GlassLine"}})["position"], Json::array({0, -240, -1}));
}

}  // namespace
