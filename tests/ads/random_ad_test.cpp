// The ad break: never below level 4, about AdRate of the breaks from there on.
#include <gtest/gtest.h>

#include "ads/network/local_interstitial.h"
#include "ads/random_ad.h"
#include "ads_fixture.h"

namespace {

using ads_test::AdsTest;

// Takes many ad breaks in a row and counts how many put up a card, then compares the count with
// what the level and AdRate allow. A card that comes up is finished and followed by a step before
// the next break, so breaks do not overlap.
class RandomAdTest : public AdsTest {
protected:
    // Breaks taken with an interstitial always loaded; how many showed one.
    int shownIn(int breaks) {
        auto& interstitial = interstitialOf(adMob);
        int shown = 0;
        for (int i = 0; i < breaks; ++i) {
            // A shown interstitial is spent, so it is requested again. With no latency and waiting
            // on, it is loaded when the request returns, and a break without a card was the draw's
            // choice.
            if (!interstitial.interstitial->isLoaded()) interstitial.RequestInterstitial();
            RandomAd::ShowInterstitial(engine);
            if (network.showing()) {
                ++shown;
                network.finishShowing();
                engine.step();
            }
        }
        return shown;
    }

    engine::GameObject& adMob = makeAdObject();
};

TEST_F(RandomAdTest, LevelsBelowFourNeverShowOne) {
    for (int level : {1, 2, 3}) {
        DataBase::playLevel = level;
        EXPECT_EQ(shownIn(200), 0) << "level " << level;
    }
    EXPECT_FALSE(DataBase::bGameAdStop);
}

TEST_F(RandomAdTest, FromLevelFourAboutHalfTheBreaksShowOne) {
    for (int level : {4, 40}) {
        DataBase::playLevel = level;
        const int shown = shownIn(1000);
        // At the fixture's rate of 0.5, 1000 breaks give about 500 with a standard deviation near
        // 16, so these bounds lie over four deviations out.
        EXPECT_GT(shown, 430) << "level " << level;
        EXPECT_LT(shown, 570) << "level " << level;
    }
}

TEST_F(RandomAdTest, RateFollowsAdRate) {
    DataBase::playLevel = 10;
    DataBase::AdRate = 0;
    EXPECT_EQ(shownIn(500), 0);
    DataBase::AdRate = 1;
    EXPECT_EQ(shownIn(200), 200);
}

TEST_F(RandomAdTest, BreakWithoutAnAdObjectIsHarmless) {
    // Level 5 at rate 1 would always show one, which leaves the missing object as the only reason
    // for none.
    DataBase::playLevel = 5;
    DataBase::AdRate = 1;
    engine.destroy(adMob);
    engine.step();
    RandomAd::ShowInterstitial(engine);
    EXPECT_FALSE(network.showing().has_value());
    EXPECT_FALSE(DataBase::bGameAdStop);
}

}  // namespace
