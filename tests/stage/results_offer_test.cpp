// The out-of-moves offer through its real buttons: granted at once (no video
// or ads off), granted after a watched video, a video closed early, declined;
// and the one offer per attempt.
#include "ads/network/local_rewarded_video.h"
#include "engine/platform/system_language.h"
#include "engine/ui/text.h"
#include "results_fixture.h"
#include "popups/popup.h"

namespace stage_test {
namespace {

class ResultsOfferTest : public ResultsFixture {
protected:
    // The stage must never stand out of moves while unpaused, and lose nothing on the way.
    void expectHeldOrRestored() {
        EXPECT_FALSE(status().Hand <= 0 && !DataBase::bGamePause) << "the stage saw itself out of moves unpaused";
        EXPECT_FALSE(open("LosePopup"));
    }
    // Frames until the offer is gone, checking every one of them.
    void stepUntilOfferGone() {
        for (int i = 0; i < 120 && open("Moves0Popup"); ++i) {
            step();
            expectHeldOrRestored();
        }
        EXPECT_FALSE(open("Moves0Popup"));
    }
    void expectPlayRestored() {
        EXPECT_EQ(status().Hand, 10);
        EXPECT_EQ(status().Score, 300) << "the score starts again from the one rescue";
        EXPECT_FALSE(DataBase::bGamePause);
        EXPECT_FALSE(DataBase::AdRewordOK);
        EXPECT_FALSE(DataBase::bGameAdStop);
        EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow);
    }
};

TEST_F(ResultsOfferTest, OfferAfterALastWordWaitsForItsMeaningToBeClosed) {
    GameSettings::setAdsEnabled(false);
    begin(3);
    tapCells({{0, 3}, {1, 3}, {2, 3}});
    pressWord();
    ASSERT_TRUE(settle()) << "the board settles behind the open window";
    engine.stepSeconds(1);
    EXPECT_FALSE(open("Moves0Popup")) << "no offer over the word's meaning";
    EXPECT_FALSE(open("LosePopup"));
    EXPECT_FALSE(DataBase::bGamePause);

    click("CloseButton");  // fails when anything lies over the window
    ASSERT_TRUE(stepUntil([&] { return open("Moves0Popup"); }));
    engine.stepSeconds(0.6);
    EXPECT_FALSE(open("TransPopup")) << "the window has gone before the offer";
    click("YesButton");
    stepUntilOfferGone();
    EXPECT_EQ(status().Hand, 10);
    EXPECT_FALSE(DataBase::bGamePause);
    EXPECT_FALSE(stage().bTransWindowFlg);
}

TEST_F(ResultsOfferTest, AcceptedWithoutAVideoRestoresPlayAndASecondLossFailsAtOnce) {
    struct Case {
        const char* name;
        bool adsOn;
    };
    for (const Case c : {Case{"ads on, no video loaded", true}, Case{"ads off", false}}) {
        SCOPED_TRACE(c.name);
        GameSettings::setAdsEnabled(c.adsOn);
        network.setFill(false);
        spendTheLastMove();
        ASSERT_TRUE(DataBase::bGamePause);
        click("YesButton");
        EXPECT_FALSE(find("YesButton")->activeSelf()) << "the offer cannot be taken twice";
        EXPECT_FALSE(network.showing());
        stepUntilOfferGone();
        expectPlayRestored();

        status().Hand = 0;  // out of moves again: no second offer
        step();
        EXPECT_TRUE(open("LosePopup"));
        EXPECT_FALSE(open("Moves0Popup"));
        EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayEnd);
    }
}

TEST_F(ResultsOfferTest, AWatchedVideoGrantsTheRewardBeforeThePauseEnds) {
    spendTheLastMove();
    ASSERT_TRUE(network.rewardedVideo().isLoaded());
    click("YesButton");
    EXPECT_FALSE(find("YesButton")->activeSelf()) << "hidden while the video plays";
    ASSERT_TRUE(network.showing());
    EXPECT_EQ(network.showing()->format, AdFormat::RewardedVideo);
    EXPECT_TRUE(DataBase::bGameAdStop);

    step(30);  // the video plays: the stage and the offer wait
    EXPECT_EQ(status().Hand, 0);
    EXPECT_TRUE(DataBase::bGamePause);
    EXPECT_TRUE(open("Moves0Popup"));
    expectHeldOrRestored();

    network.finishShowing();  // watched to the end: rewarded, then closed
    stepUntilOfferGone();
    expectPlayRestored();
}

TEST_F(ResultsOfferTest, AVideoClosedEarlyGrantsNothingAndLeavesOnlyTheDecline) {
    spendTheLastMove();
    click("YesButton");
    ASSERT_TRUE(network.closeShowing());
    step(10);
    EXPECT_FALSE(DataBase::bGameAdStop);
    EXPECT_EQ(status().Hand, 0);
    EXPECT_TRUE(open("Moves0Popup"));
    EXPECT_FALSE(find("YesButton")->activeSelf());
    expectHeldOrRestored();

    click("NoButton");
    EXPECT_FALSE(DataBase::bGamePause);
    step();
    EXPECT_TRUE(open("LosePopup")) << "the loss follows in the frame after the pause clears";
}

TEST_F(ResultsOfferTest, OfferSpeaksThePlayersLanguage) {
    struct Case {
        bool japanese;
        const char* offer;
        const char* yes;
    };
    for (const Case c : {Case{true, "動画を見て、続きから\r\n遊びますか？", "はい"},
                         Case{false, "Watch a video\r\nand keep playing?", "Yes"}}) {
        SCOPED_TRACE(c.yes);
        engine::SystemLanguage::setOverride(c.japanese ? "ja" : "en");  // the stage takes it at its start
        spendTheLastMove();
        EXPECT_EQ(DataBase::LangJapanese, c.japanese);
        EXPECT_EQ(find("RecommendText")->getComponent<engine::Text>()->text(), c.offer);
        EXPECT_EQ(find("YesButton/Text")->getComponent<engine::Text>()->text(), c.yes);
    }
}

// The reward's label says what the video does on this stage: the time only
// where there is a limit, and the score it starts again from.
TEST_F(ResultsOfferTest, RewardLabelSaysWhatTheRewardDoesHere) {
    spendTheLastMove();  // level 3, untimed, one cat rescued
    EXPECT_EQ(label("RewardText"), "Moves back to 10\r\n(score starts again from your 300 rescue points)");
    find("Moves0Popup(Clone)")->getComponent<Brisel::Popup>()->Close();
    step();

    begin(2);  // timed: 3 s, announced as 2
    ASSERT_TRUE(stepUntil([&] { return open("Moves0Popup"); }, 5));
    opened();
    EXPECT_EQ(label("RewardText"), "Moves back to 10, time back to 2 s\r\n(score starts again from your 0 rescue points)");
}

}  // namespace
}  // namespace stage_test
