// The pause popup holds the stage until it is resumed or the stage is retried;
// the ad breaks of the popups show an interstitial only from level 4 on.
#include <string>
#include <tuple>

#include "ads/ad_screen.h"
#include "engine/core/log.h"
#include "results_fixture.h"
#include "state/texts.h"
#include "popups/popup.h"

namespace stage_test {
namespace {

class ResultsPauseTest : public ResultsFixture {};

TEST_F(ResultsPauseTest, PauseHoldsTheBoardUntilResumed) {
    begin(4);
    click("PauseButton");
    ASSERT_TRUE(open("PausePopup"));
    EXPECT_TRUE(DataBase::bGamePause);
    opened();
    tapCell(0, 7);
    EXPECT_EQ(selectionLetters(), "");

    click("ResumeButton");
    EXPECT_FALSE(DataBase::bGamePause);
    engine.stepSeconds(0.6);
    EXPECT_FALSE(open("PausePopup"));
    EXPECT_EQ(find("PopupBackground"), nullptr) << "the background goes with its popup";
    tapCell(0, 7);
    EXPECT_EQ(selectionLetters(), "C") << "the board takes taps again";
}

// Copies of a popup on screen, closing ones included.
int copiesOf(engine::Engine& e, const std::string& popup) {
    int n = 0;
    e.forEachObject([&](engine::GameObject& o) { n += o.name() == popup + "(Clone)" && !o.destroyQueued(); });
    return n;
}

TEST_F(ResultsPauseTest, PopupsNeverStackAndThePauseLastsUntilItsLastHolderCloses) {
    // On level 1 the tap that ends the start window also opens the how-to-play popup.
    struct Case {
        const char* firstTap;
        int pause;  // pause popups open afterwards, beside one how-to-play popup
    };
    for (const Case c : {Case{"HowToPlayButton", 0}, Case{"PauseButton", 1}}) {
        SCOPED_TRACE(c.firstTap);
        load(1);
        click(c.firstTap);
        opened();
        EXPECT_EQ(copiesOf(engine, "HowToPlayPopup"), 1);
        EXPECT_EQ(copiesOf(engine, "PausePopup"), c.pause);

        // Close them from the top down: the stage is held until the last one goes.
        while (copiesOf(engine, "HowToPlayPopup") + copiesOf(engine, "PausePopup") > 0) {
            ASSERT_TRUE(DataBase::bGamePause);
            tapCell(0, 7);
            EXPECT_EQ(selectionLetters(), "") << "a held stage takes no taps";
            click(copiesOf(engine, "HowToPlayPopup") ? "CloseButton" : "ResumeButton");
            engine.stepSeconds(0.6);
        }
        EXPECT_FALSE(DataBase::bGamePause);
        tapCell(0, 7);
        EXPECT_EQ(selectionLetters(), "C") << "the board takes taps again";
    }
}

TEST_F(ResultsPauseTest, RetryFromPauseStartsTheStageAgainUnpaused) {
    DataBase::AdRate = 0;  // no interstitial over the new stage's board
    begin(4);
    tapCell(0, 7);
    click("PauseButton");
    opened();
    click("RetryButton");
    step();  // the reloaded stage starts
    EXPECT_FALSE(open("PausePopup"));
    EXPECT_FALSE(DataBase::bGamePause);
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::StartInfo);
    EXPECT_EQ(selectionLetters(), "");
    releaseTouch();
    tapCell(0, 7);
    EXPECT_EQ(selectionLetters(), "C");
}

TEST_F(ResultsPauseTest, AdBreaksShowAnInterstitialOnlyFromLevelFour) {
    enum class Break { WinContents, WinRetry, LoseRetry, PauseRetry };
    struct Case {
        const char* name;
        Break at;
    };
    const Case breaks[] = {{"win contents", Break::WinContents},
                           {"win retry", Break::WinRetry},
                           {"lose retry", Break::LoseRetry},
                           {"pause retry", Break::PauseRetry}};
    // AdRate 1: every draw from level 4 on shows one; AdRate 0: the seeded draws never reach it.
    const std::tuple<int, float, bool> levels[] = {{3, 1.0f, false}, {4, 1.0f, true}, {4, 0.0f, false}};
    for (const Case& c : breaks) {
        for (auto [level, rate, shown] : levels) {
            SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(level) + ", rate " + std::to_string(rate));
            DataBase::AdRate = 0;  // the win popup's own break is not the one under test
            begin(level);
            if (c.at == Break::WinContents) DataBase::AdRate = rate;
            if (c.at == Break::WinContents || c.at == Break::WinRetry) stage().WinPopup();
            if (c.at == Break::LoseRetry) stage().LosePopup();
            if (c.at == Break::PauseRetry) click("PauseButton");
            opened();
            DataBase::AdRate = rate;
            if (c.at != Break::WinContents) {
                click("RetryButton");
                step();  // the reloaded stage starts
            }

            EXPECT_EQ(interstitialShowing(), shown);
            if (c.at == Break::WinContents) {
                EXPECT_EQ(DataBase::bGameAdStop, shown) << "the ad holds the stage's time";
                EXPECT_TRUE(open("WinPopup")) << "the popup stays under the ad";
            } else {
                EXPECT_EQ(stage().GameFlg, GameLoopFlg::StartInfo);
                EXPECT_FALSE(DataBase::bGameAdStop) << "the new stage does not wait on the ad shown before it";
            }
            network.finishShowing();
            step();
        }
    }
}

// An interstitial over a retried stage: the tap that closes it belongs to the
// ad, so the start window stays until the player taps the stage itself.
TEST_F(ResultsPauseTest, TheTapThatClosesAnInterstitialNeverReachesTheStage) {
    begin(4);
    click("PauseButton");
    opened();
    DataBase::AdRate = 1;
    click("RetryButton");
    step();
    ASSERT_TRUE(interstitialShowing());
    ASSERT_EQ(stage().GameFlg, GameLoopFlg::StartInfo);
    engine.stepSeconds(LocalAdNetwork::kInterstitialCountdown + 0.1);
    click(std::string(AdScreen::kCloseButtonName));
    step(3);
    EXPECT_FALSE(interstitialShowing());
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::StartInfo) << "the closing tap started the stage";
    EXPECT_TRUE(find("StartWindow")->activeSelf());

    releaseTouch();
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow) << "the next tap is the stage's";
}

// A stage that cannot be read (its layout refused, or no row in the table)
// tells the player so in their language and leads back to the map; the
// reason, with its place in the file, stays in the log.
TEST_F(ResultsPauseTest, AStageThatCannotBeReadSaysSoAndLeadsBackToTheMap) {
    for (int level : {5, 99}) {
        SCOPED_TRACE("level " + std::to_string(level));
        engine::Log::clear();
        load(level);
        EXPECT_FALSE(stage().startError().empty());
        EXPECT_TRUE(engine::Log::contains("cannot start")) << "the reason is logged";
        ASSERT_TRUE(find("StartWindow")->activeSelf());
        EXPECT_EQ(label("StageText"), texts::get(TextId::StageUnreadable, false));
        click("BackButton");
        engine.stepSeconds(1.2);
        EXPECT_EQ(engine.scenes().activeScene().name(), "LevelScenePortrait");
    }
}

// A paused stage holds its clock: on the timed level 2 (3 s) neither the
// pause popup nor the how-to-play popup lets the time run out, and the
// out-of-moves offer opens only once the stage is back in play.
TEST_F(ResultsPauseTest, APausedStageHoldsItsClockAndOpensNoOffer) {
    const char* const holders[] = {"PausePopup", "HowToPlayPopup"};
    for (const char* holder : holders) {
        SCOPED_TRACE(holder);
        begin(2);
        if (std::string(holder) == "PausePopup")
            click("PauseButton");
        else
            stage().popups.openHowToPlay(engine);
        ASSERT_TRUE(open(holder));
        const float before = status().currentTime;
        engine.stepSeconds(5);
        EXPECT_FLOAT_EQ(status().currentTime, before) << "the clock stands under the popup";
        EXPECT_FALSE(open("Moves0Popup")) << "no offer on top of a paused stage";
        EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow);

        find(std::string(holder) + "(Clone)")->getComponent<Brisel::Popup>()->Close();
        ASSERT_TRUE(stepUntil([&] { return open("Moves0Popup"); }, 5)) << "in play the time runs out";
        EXPECT_FALSE(open(holder));
        find("Moves0Popup(Clone)")->getComponent<Brisel::Popup>()->Close();
        step();
    }
}

}  // namespace
}  // namespace stage_test
