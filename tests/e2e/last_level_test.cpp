// The way on from the last level: "Next" on the win popup of level 40
// starts level 1 again.
#include <gtest/gtest.h>

#include "e2e/fixture_levels.h"
#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

TEST(LastLevel, NextAfterLevel40PlaysLevel1) {
    GameFolder folder;
    RunOptions options;
    options.ads = false;  // no ad break between the stages
    options.resources = writeFixtureLevels(folder, {{40, emptyLevel40()}});

    Script s;
    s.loadLevel(40);
    leaveStartWindow(s, false);
    s.step(6);
    const size_t won = s.op("state");
    const size_t next = s.click("NextButton");
    s.step(0.5);
    const size_t stage = s.op("state");

    RunResult r = folder.run(s, options);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");

    EXPECT_EQ(r[won]["level"], 40);
    EXPECT_EQ(r[won]["popups"], Json::array({"WinPopup(Clone)"}));
    EXPECT_EQ(r[next]["hit"], "NextButton");
    const Json& first = r[stage];
    EXPECT_EQ(first["scene"], kStage);
    EXPECT_EQ(first["level"], 1);
    EXPECT_EQ(first["GameFlg"], "StartInfo");
    EXPECT_EQ(first["board"], Json::array({". @4 . .", "C A T .", "D O G .", "S U N ."})) << "the shipped level 1";
    EXPECT_EQ(first["status"]["Hand"], 8);
}

}  // namespace
}  // namespace e2e
