// The out-of-moves offer, played through: the last move is spent, the offer
// opens, "Yes" either plays the rewarded video (with ads) or grants at once
// (without), the moves come back and the stage can still be won.
#include <gtest/gtest.h>

#include <ostream>

#include "e2e/fixture_levels.h"
#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

struct OfferCase {
    const char* name;
    bool ads;
};

// Names the case in test listings.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OutOfMoves : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OutOfMoves, YesRestoresTheMovesAndPlayGoesOnToTheClear) {
    const bool ads = GetParam().ads;
    GameFolder folder;
    RunOptions options;
    options.ads = ads;
    options.resources = writeFixtureLevels(folder, {{2, oneMoveLevel2()}});

    Script s;
    s.loadLevel(2);
    leaveStartWindow(s, false);
    spellRow(s, 1);  // CAT: the only move
    const size_t offer = s.op("state");
    const size_t yes = s.click("YesButton");
    s.frames(2);
    const size_t video = s.op("ads");
    size_t held = 0;
    if (ads) {
        s.step(2);  // the video plays; the stage waits for it
        held = s.op("state");
        s.add({{"op", "ads_finish"}});
    }
    s.step(0.6);
    const size_t resumed = s.op("state");
    spellRow(s, 0);  // DOG: the bird lands on the rescue row
    s.step(8);
    const size_t won = s.op("state");

    RunResult r = folder.run(s, options);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");

    EXPECT_EQ(r[offer]["status"]["Hand"], 0);
    EXPECT_EQ(r[offer]["popups"], Json::array({"Moves0Popup(Clone)"}));
    EXPECT_TRUE(r[offer]["bGamePause"]);
    EXPECT_EQ(r[yes]["hit"], "YesButton");

    if (ads) {
        ASSERT_FALSE(r[video]["showing"].is_null()) << "the rewarded video plays";
        EXPECT_EQ(r[video]["showing"]["format"], "rewarded");
        EXPECT_TRUE(r[video]["bGameAdStop"]);
        EXPECT_EQ(r[held]["status"]["Hand"], 0) << "nothing is granted before the video ends";
        EXPECT_EQ(r[held]["popups"], Json::array({"Moves0Popup(Clone)"}));
    } else {
        EXPECT_TRUE(r[video]["showing"].is_null()) << "no ad without ads";
    }

    const Json& after = r[resumed];
    EXPECT_EQ(after["status"]["Hand"], 10);
    EXPECT_EQ(after["popups"], Json::array());
    EXPECT_FALSE(after["bGamePause"]);
    EXPECT_FALSE(after["flags"]["bGameAdStop"]);
    EXPECT_EQ(after["GameFlg"], "PlayNow");

    EXPECT_EQ(r[won]["status"]["Hand"], 9) << "the word after the reward cost one of the new moves";
    EXPECT_EQ(r[won]["status"]["Animal1OK"], 1);
    EXPECT_EQ(r[won]["popups"], Json::array({"WinPopup(Clone)"}));
}

// The last move spent on a word whose meaning the player is still reading:
// the offer waits until the window is closed, so the tap on Close is the
// window's and "Yes" leaves no window behind.
TEST(OutOfMovesAfterAWord, TheOfferWaitsForTheMeaningToBeClosed) {
    GameFolder folder;
    RunOptions options;
    options.ads = false;
    options.resources = writeFixtureLevels(folder, {{2, oneMoveLevel2()}});

    Script s;
    s.loadLevel(2);
    leaveStartWindow(s, false);
    for (int x = 0; x < 3; ++x) s.touchCell(x, 1);  // CAT: the only move
    s.click("EigoButton");
    s.step(3);  // the blocks break and the board settles behind the window
    const size_t reading = s.op("state");
    const size_t close = s.click("CloseButton");
    s.step(0.6);
    const size_t offer = s.op("state");
    s.click("YesButton");
    s.step(0.6);
    const size_t resumed = s.op("state");

    RunResult r = folder.run(s, options);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");

    EXPECT_EQ(r[reading]["status"]["Hand"], 0);
    EXPECT_EQ(r[reading]["GameFlg"], "PlayNow");
    EXPECT_EQ(r[reading]["popups"], Json::array({"TransPopup(Clone)"}));
    EXPECT_FALSE(r[reading]["bGamePause"]);
    EXPECT_EQ(r[close]["hit"], "CloseButton");
    EXPECT_EQ(r[offer]["popups"], Json::array({"Moves0Popup(Clone)"}));
    EXPECT_EQ(r[resumed]["popups"], Json::array());
    EXPECT_EQ(r[resumed]["status"]["Hand"], 10);
    EXPECT_FALSE(r[resumed]["bTransWindowFlg"]);
}

INSTANTIATE_TEST_SUITE_P(Offers, OutOfMoves,
                         ::testing::Values(OfferCase{"WithTheRewardedVideo", true}, OfferCase{"WithoutAds", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace e2e
