// A level of our own whose layout writes blocks as texts: "QU" on one block,
// lower-case letters, spaces around a cell. It is played to the clear through
// the real game.
#include <gtest/gtest.h>

#include "e2e/fixture_levels.h"
#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

// Two moves: QUIT takes the blocks under the cat's first row, DOG the last.
FixtureLevel quLevel2() { return {"2,1,1,0,0,2,4,700,0,999", "+,*,+,+,\n QU ,i,T,+,\nd,O,g,+,"}; }

TEST(CellTexts, AQuBlockPlaysAsOneTapToTheClear) {
    GameFolder folder;
    RunOptions options;
    options.ads = false;
    options.resources = writeFixtureLevels(folder, {{2, quLevel2()}});

    Script s;
    s.loadLevel(2);
    leaveStartWindow(s, false);
    const size_t start = s.op("state");
    s.touchCell(0, 1);
    const size_t qu = s.op("state");
    s.touchCell(1, 1);
    s.touchCell(2, 1);
    const size_t quit = s.op("state");
    spell(s, {});  // QUIT is selected already: press and close the meaning
    spellRow(s, 0);
    s.step(8);
    const size_t won = s.op("state");

    RunResult r = folder.run(s, options);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");

    ASSERT_FALSE(r[start].contains("startError")) << r[start]["startError"];
    EXPECT_EQ(r[start]["board"][1], "QU i T .");
    EXPECT_EQ(r[start]["board"][2], "d O g .");
    EXPECT_EQ(r[qu]["EigoText"], "QU");
    EXPECT_NE(r[qu]["CanWordText"], "Unable to create.") << "quit at least, from the QU, i and T on the board";
    EXPECT_EQ(r[quit]["EigoText"], "QUiT");
    EXPECT_EQ(r[quit]["btnFlg"], "EIGO");

    const Json& end = r[won];
    EXPECT_EQ(end["popups"], Json::array({"WinPopup(Clone)"}));
    EXPECT_EQ(end["status"]["Animal1OK"], 1);
    EXPECT_EQ(end["status"]["b_letter"], true) << "QUIT has four letters";
    EXPECT_EQ(end["status"]["Score"], 350 + 200 + 300) << "words by their letters and one rescue";
}

}  // namespace
}  // namespace e2e
