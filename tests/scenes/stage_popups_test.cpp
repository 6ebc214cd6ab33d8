// The stage's popups keep its hand-over rules: the pause flag,
// the once-per-stage offer with its reward, the translation window's flag
// and the reloads of the result popups.
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "scene_fixture.h"
#include "state/game_settings.h"

namespace {

class StagePopupsTest : public scene_test::SceneFixture {
protected:
    // No ads: an accepted offer is granted at once, never by a video that happened to load.
    StagePopupsTest() { GameSettings::setAdsEnabled(false); }
    ~StagePopupsTest() override { GameSettings::setAdsEnabled(true); }
    void press(const char* name) {
        engine::GameObject* o = e.find(name);
        ASSERT_NE(o, nullptr) << name;
        o->getComponent<engine::Button>()->press();
        e.step();
    }
    // Past the start window (a touch that ends), then the popups' opening.
    void begin(int level) {
        load(level);
        e.input().injectTap(10, 10);
        e.step();
        e.stepSeconds(0.4);
    }
    bool open(const char* name) { return e.find(name) != nullptr; }
};

TEST_F(StagePopupsTest, AcceptedOfferRestoresMovesBeforeItLetsTheStageGoOn) {
    begin(3);  // no moves from the start
    ASSERT_TRUE(open("Moves0Popup(Clone)"));
    EXPECT_TRUE(DataBase::bGamePause);
    EXPECT_FALSE(stage().Moves0AdFlg);
    press("YesButton");
    EXPECT_EQ(e.find("YesButton"), nullptr) << "the offer cannot be taken twice";
    EXPECT_EQ(stage().StatusData->Hand, 10);
    EXPECT_FALSE(DataBase::bGamePause);
    EXPECT_FALSE(DataBase::AdRewordOK);
    e.stepSeconds(0.6);
    EXPECT_FALSE(open("Moves0Popup(Clone)"));
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow);
    EXPECT_FALSE(open("LosePopup(Clone)"));
}

TEST_F(StagePopupsTest, DeclinedOfferLeadsToTheFailedPopupAndRetryReloadsTheLevel) {
    begin(3);
    press("NoButton");
    EXPECT_FALSE(DataBase::bGamePause);
    e.step();
    EXPECT_TRUE(open("LosePopup(Clone)"));
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayEnd);

    e.stepSeconds(0.4);
    press("RetryButton");
    e.step();
    EXPECT_FALSE(open("LosePopup(Clone)")) << "the reload discards every popup";
    EXPECT_EQ(DataBase::playLevel, 3);
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::StartInfo);
    EXPECT_TRUE(stage().Moves0AdFlg) << "a new attempt gets its own offer";
}

TEST_F(StagePopupsTest, PauseHoldsTheStageUntilResumed) {
    begin(2);
    press("PauseButton");
    ASSERT_TRUE(open("PausePopup(Clone)"));
    EXPECT_TRUE(DataBase::bGamePause);
    e.stepSeconds(0.4);
    press("ResumeButton");
    EXPECT_FALSE(DataBase::bGamePause);
    e.stepSeconds(0.6);
    EXPECT_FALSE(open("PausePopup(Clone)"));
    EXPECT_FALSE(open("PopupBackground")) << "the background goes with its popup";
}

TEST_F(StagePopupsTest, ClosingTheTranslationWindowLetsTheBoardTakeTapsAgain) {
    begin(2);
    PuzzleMain& s = stage();
    s.bTransWindowFlg = true;
    s.popups.openTranslation(s.gameObject(), [&s] { s.bTransWindowFlg = false; });
    e.stepSeconds(0.4);
    ASSERT_TRUE(open("TransPopup(Clone)"));
    EXPECT_FALSE(open("PopupBackground")) << "a window has no background";
    EXPECT_TRUE(s.bTransWindowFlg);
    press("CloseButton");
    EXPECT_FALSE(s.bTransWindowFlg) << "the close reaches the stage through its hook";
}

// The translation window rises from below the screen rather than growing over
// the breaking word; it stands at its place, full size, well before a script's
// Close 0.6 s after the word, and a tap at the button's centre then takes it.
TEST_F(StagePopupsTest, TheTranslationWindowSlidesUpAndIsReadyBeforeCloseIsPressed) {
    begin(2);
    PuzzleMain& s = stage();
    s.bTransWindowFlg = true;
    s.popups.openTranslation(s.gameObject(), [&s] { s.bTransWindowFlg = false; });
    e.step();
    engine::GameObject* window = e.find("TransPopup(Clone)");
    ASSERT_NE(window, nullptr);
    auto& rect = engine::RectTransform::of(*window);
    EXPECT_LT(rect.anchoredPosition().y, -1000) << "it starts under the screen";
    EXPECT_FLOAT_EQ(window->transform().localScale().x, 1) << "full size while it slides";
    float lastY = rect.anchoredPosition().y;
    e.stepSeconds(0.5);
    EXPECT_GT(rect.anchoredPosition().y, lastY);
    const engine::Vec2 rest = rect.anchoredPosition();
    e.stepSeconds(0.05);
    EXPECT_EQ(rect.anchoredPosition().y, rest.y) << "at rest by 0.5 s";

    engine::GameObject* close = e.find("CloseButton");
    ASSERT_NE(close, nullptr);
    const auto corners = engine::RectTransform::of(*close).worldCorners();
    const engine::Vec2 pixel =
        engine::RectTransform::of(*close).rootCanvas()->canvasToScreen((corners[0] + corners[2]) * 0.5f);
    e.input().injectTap(pixel.x, pixel.y);
    e.step();
    e.step();
    EXPECT_FALSE(s.bTransWindowFlg) << "a real tap on Close, 0.6 s after the word";
}

TEST_F(StagePopupsTest, NextLevelWrapsAfterTheLast) {
    begin(2);
    stage().WinPopup();
    e.stepSeconds(0.4);
    DataBase::playLevel = DataBase::MAXSTAGE;
    press("NextButton");
    e.step();
    EXPECT_EQ(DataBase::playLevel, 1);
    EXPECT_EQ(e.scenes().activeScene().name(), "GameScenePortrait");
    EXPECT_FALSE(open("WinPopup(Clone)"));
}

}  // namespace
