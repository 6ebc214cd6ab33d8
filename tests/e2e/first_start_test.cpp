// A first start on an empty store, played through the real scenes: home,
// the level select, the play popup, level 1 to its clear, the win popup's
// way back to the map, and the map showing the progress.
#include <gtest/gtest.h>

#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

// Records the whole session first and runs it once. The size_t values are places in the script,
// not results, and can be read only through the RunResult after folder.run.
TEST(FirstStart, Level1ClearedFromTheMapOpensLevel2AndCountsStarsAndWords) {
    GameFolder folder;
    Script s;
    // Asked before any scene is loaded, so the answer shows the store before a scene could write
    // to it.
    const size_t store = s.op("prefs");
    s.load(kHome);
    s.click("StartButton");
    // Stops 0.4 s into the fade, where the home scene must still be current. The 0.8 s after it
    // brings the total to the 1.2 s the other scene changes here wait.
    s.step(0.4);
    const size_t midFadeState = s.op("state");
    s.step(0.8);
    const size_t mapBefore = s.op("levels");
    // A click's answer names the object that took it in "hit", which is checked below to show that
    // nothing else received the press.
    const size_t level1 = s.click("Level1");
    s.step(0.6);
    const size_t playPopup = s.op("state");
    const size_t play = s.click("PlayButton");
    s.step(1.2);
    const size_t stage = s.op("state");
    // Expects the stage to be at its start window still, so no tap may come between the stage's
    // state query and this call.
    clearShippedLevel1(s);
    const size_t won = s.op("state");
    const size_t back = s.click("BackButton");
    s.step(1.2);
    const size_t mapAfter = s.op("levels");
    const size_t storeAfter = s.op("prefs");

    RunResult r = folder.run(s);
    ASSERT_EQ(r.status, 0) << r.log;
    // An empty text also means that there are as many answers as commands, so no index below can
    // be out of range.
    ASSERT_EQ(r.errors(), "");

    EXPECT_EQ(r[store], Json::object()) << "a first start finds nothing stored";
    EXPECT_EQ(r[midFadeState]["scene"], kHome) << "the level select comes only after the fade";

    const Json& before = r[mapBefore];
    EXPECT_EQ(before["scene"], kLevelSelect);
    EXPECT_EQ(before["openLevel"], 1);
    EXPECT_EQ(before["levels"][0]["state"], "now");
    EXPECT_EQ(before["levels"][1]["state"], "locked");
    EXPECT_EQ(before["LevelCountText"], "1");
    EXPECT_EQ(before["StarCountText"], "0");
    EXPECT_EQ(before["WordCountText"], "0");

    EXPECT_EQ(r[level1]["hit"], "Level1");
    EXPECT_EQ(r[playPopup]["popups"], Json::array({"PlayPopup(Clone)"}));
    EXPECT_EQ(r[play]["hit"], "PlayButton");
    EXPECT_EQ(r[stage]["scene"], kStage);
    EXPECT_EQ(r[stage]["level"], 1);
    EXPECT_EQ(r[stage]["GameFlg"], "StartInfo");

    const Json& win = r[won];
    EXPECT_EQ(win["GameFlg"], "PlayEnd");
    EXPECT_EQ(win["popups"], Json::array({"WinPopup(Clone)"}));
    EXPECT_EQ(win["status"]["Animal1OK"], 1) << "the cat reached the rescue row";
    EXPECT_EQ(win["status"]["star"], 1) << "the clear's star; the letter and score missions are not met";

    EXPECT_EQ(r[back]["hit"], "BackButton");
    const Json& after = r[mapAfter];
    EXPECT_EQ(after["scene"], kLevelSelect);
    EXPECT_EQ(after["openLevel"], 2);
    // Compares the whole object, so an extra field fails as well as a wrong value.
    EXPECT_EQ(after["levels"][0], (Json{{"level", 1}, {"state", "cleared"}, {"stars", 1}}));
    EXPECT_EQ(after["levels"][1], (Json{{"level", 2}, {"state", "now"}, {"stars", 0}}));
    EXPECT_EQ(after["levels"][2]["state"], "locked");
    EXPECT_EQ(after["LevelCountText"], "2");
    EXPECT_EQ(after["StarCountText"], "1");
    EXPECT_EQ(after["WordCountText"], "3") << "CAT, DOG and SUN";
    EXPECT_TRUE(after["NewIcon"]) << "new words wait in the word book";

    const Json& kept = r[storeAfter];
    EXPECT_EQ(kept["SAVE_OPEN_LEVEL"], 2);
    // One digit a level from level 1: "1" for the star just won, then "0" for level 2, open but
    // not cleared.
    EXPECT_EQ(kept["SAVE_STAR_LEVEL"].get<std::string>().substr(0, 2), "10");
}

// Two runs of the game from one GameFolder share its data folder, the only thing the test carries
// from the first run to the second. The second script never plays a level, so the progress it
// reads must come from the store.
TEST(FirstStart, ProgressSurvivesARestart) {
    GameFolder folder;
    Script play;
    play.loadLevel(1);
    clearShippedLevel1(play);
    RunResult first = folder.run(play);
    ASSERT_EQ(first.errors(), "");

    Script look;
    homeToLevelSelect(look);
    const size_t map = look.op("levels");
    RunResult second = folder.run(look);
    ASSERT_EQ(second.errors(), "");
    EXPECT_EQ(second[map]["openLevel"], 2);
    EXPECT_EQ(second[map]["levels"][0]["stars"], 1);
    EXPECT_EQ(second[map]["levels"][1]["state"], "now");
    EXPECT_EQ(second[map]["WordCountText"], "3");
}

}  // namespace
}  // namespace e2e
