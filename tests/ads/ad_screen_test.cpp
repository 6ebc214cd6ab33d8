// The card on screen: it runs on real time while game time stands still,
// and its close button ends it.
#include <gtest/gtest.h>

#include "ads/ad_screen.h"
#include "ads/network/local_interstitial.h"
#include "ads_fixture.h"
#include "engine/platform/system_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace {

using ads_test::AdsTest;

// Plays cards through a stepped engine and reads back the scene's objects, the network's showing
// state and the DataBase flags. The base class resets the shared ad state, the adMob member then
// builds the placements, and one step runs before a test body begins. The two real-time tests set
// the time scale to 0 first, so a card that still finishes must count unscaled seconds. The last
// two cover the screen object itself: it survives a scene load without being doubled, and its edge
// pieces follow the safe area.
class AdScreenTest : public AdsTest {
protected:
    AdScreenTest() {
        engine.step();  // the card starts
    }
    engine::GameObject* find(std::string_view name) { return engine.find(name); }
    void pressClose() {
        engine::GameObject* close = find(AdScreen::kCloseButtonName);
        // ASSERT_NE returns from this helper only: it guards the dereference below, but the
        // calling test carries on after the failure.
        ASSERT_NE(close, nullptr) << "no active close button";
        close->getComponent<engine::Button>()->press();
    }

    engine::GameObject& adMob = makeAdObject();
};

TEST_F(AdScreenTest, InterstitialCountsDownOnRealTimeThenCloses) {
    interstitialOf(adMob).ShowInterstitial();
    engine.time().setTimeScale(0);  // what the stage does while bGameAdStop is set
    engine.step();
    EXPECT_NE(find("AdCard"), nullptr);
    EXPECT_EQ(find(AdScreen::kCloseButtonName), nullptr) << "closable before its countdown";

    engine.stepSeconds(LocalAdNetwork::kInterstitialCountdown);
    pressClose();
    engine.step();
    EXPECT_FALSE(network.showing().has_value());
    EXPECT_EQ(find("AdCard"), nullptr);
    EXPECT_FALSE(DataBase::bGameAdStop);
}

TEST_F(AdScreenTest, VideoPlaysOutOnRealTimeAndGrants) {
    rewardOf(adMob).UserOptToWatchAd();
    engine.time().setTimeScale(0);
    // Stops half a second short, so the card must still be up and nothing granted. The next second
    // crosses the end, and the video closes by itself with no press.
    engine.stepSeconds(LocalAdNetwork::kVideoLength - 0.5);
    EXPECT_TRUE(network.showing().has_value());
    EXPECT_FALSE(DataBase::AdRewordOK);

    engine.stepSeconds(1);
    EXPECT_FALSE(network.showing().has_value());
    EXPECT_TRUE(DataBase::AdRewordOK);
    EXPECT_FALSE(DataBase::bGameAdStop);
}

TEST_F(AdScreenTest, CardOutlivesTheSceneThatShowedIt) {
    // The builder runs on each load and makes a new AdMob, so the second load replaces the
    // placement that opened the card.
    engine.scenes().registerScene("GameScenePortrait", [](engine::Scene& scene) {
        auto& placements = scene.createObject("AdMob");
        placements.addComponent<AdInterstitial>();
        placements.addComponent<AdReward>();
    });
    engine.scenes().loadScene("GameScenePortrait");
    engine.step();
    auto& placement = *engine.find("AdMob")->getComponent<AdInterstitial>();
    placement.ShowInterstitial();
    engine.scenes().loadScene("GameScenePortrait");  // retry right after the break
    engine.step();
    engine.step();
    EXPECT_NE(find("AdCard"), nullptr);
    int screens = 0;
    // Adds 1 for each match, so a second screen made by the reload would give 2.
    engine.forEachObject([&](engine::GameObject& o) { screens += o.name() == AdScreen::kObjectName; }, false);
    EXPECT_EQ(screens, 1);
}

TEST_F(AdScreenTest, EdgePiecesKeepInsideTheSafeArea) {
    struct Case {
        const char* name;
        // An anchor is the safe edge divided by the 960 pixel height: a top at 912 gives 0.95, a
        // bottom at 48 gives 0.05, and 48 + 912 = 960 gives 1.
        engine::Rect safe;  // pixels of a 540 x 960 picture, origin bottom-left
        float bottom, top;  // the anchors' y the edge pieces end on
    } cases[] = {
        {"whole screen", {0, 0, 540, 960}, 0, 1},
        {"notch at the top", {0, 0, 540, 912}, 0, 0.95f},
        {"home bar at the bottom", {0, 48, 540, 912}, 0.05f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's screen goes first, so that ensure() lays out a new one from the size
        // and safe area set below.
        if (engine::GameObject* old = engine.find(AdScreen::kObjectName, true)) old->destroy();
        engine.step();
        engine::SystemScreen::setSize({540, 960});
        engine::SystemScreen::setSafeArea(c.safe);
        AdScreen::ensure(engine);
        const auto anchors = [&](std::string_view name) {
            engine::GameObject* o = engine.find(name, true);
            EXPECT_NE(o, nullptr) << name;
            return o ? std::pair{engine::RectTransform::of(*o).anchorMin(), engine::RectTransform::of(*o).anchorMax()}
                     : std::pair<engine::Vec2, engine::Vec2>{};
        };
        const auto [stripMin, stripMax] = anchors("AdBannerStrip");
        EXPECT_FLOAT_EQ(stripMin.y, c.bottom);
        EXPECT_FLOAT_EQ(stripMin.x, 0.5f) << "the banner stays centred";
        for (std::string_view corner : {std::string_view("AdMark"), AdScreen::kCloseButtonName}) {
            const auto [min, max] = anchors(corner);
            EXPECT_FLOAT_EQ(min.y, c.top) << corner;
            EXPECT_FLOAT_EQ(max.y, c.top) << corner;
        }
    }
    // The size and safe area are static state, so they are put back for the tests that follow.
    engine::SystemScreen::reset();
}

}  // namespace
