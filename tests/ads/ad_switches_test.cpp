// The switches: AdRealTest picks the units, and ads off (the settings file
// or --no-ads) leaves no banner, no interstitial and rewards at once.
#include <gtest/gtest.h>

#include "ads/ad_banner.h"
#include "ads/network/local_banner_view.h"
#include "ads/network/local_interstitial.h"
#include "ads/random_ad.h"
#include "ads_fixture.h"

namespace {

using ads_test::AdsTest;

// Checks both switches by what reaches the local network. One test builds the ad object once for
// each value of AdRealTest and compares the unit ids in use with the settings. The other turns ads
// off before the placements exist, then expects no load, no initialisation and no card, yet a
// granted reward.
TEST_F(AdsTest, AdRealTestPicksProductionOrTestUnits) {
    const GameSettings& settings = GameSettings::get();
    for (bool real : {true, false}) {
        SCOPED_TRACE(real ? "production" : "test");
        // Set before the placements are made, because the ids are compared right after the
        // components are added, with no step between.
        DataBase::AdRealTest = real;
        engine::GameObject& adMob = makeAdObject();
        auto& banner = adMob.addComponent<AdBanner>();

        EXPECT_EQ(banner.bannerView->adUnitId(), settings.bannerUnits.select(real));
        EXPECT_EQ(interstitialOf(adMob).interstitial->adUnitId(), settings.interstitialUnits.select(real));
        EXPECT_EQ(network.lastUnitId(AdFormat::RewardedVideo), settings.rewardedUnits.select(real));
        EXPECT_EQ(network.applicationId(), settings.applicationId);
        EXPECT_TRUE(banner.bannerView->isLoaded());
        engine.destroy(adMob);
        engine.step();
    }
    // If the two ids were equal, the loop above would pass whichever one was picked.
    EXPECT_NE(settings.bannerUnits.production, settings.bannerUnits.test);
    EXPECT_TRUE(network.visibleBanners().empty()) << "a banner outlived its placement";
}

TEST_F(AdsTest, AdsOffShowNothingAndRewardAtOnce) {
    GameSettings::setAdsEnabled(false);
    // Level 10 at rate 1 would show an ad at every break, so only the switch can explain the empty
    // screen.
    DataBase::playLevel = 10;
    DataBase::AdRate = 1;
    engine::GameObject& adMob = makeAdObject();
    auto& banner = adMob.addComponent<AdBanner>();
    // Runs past one whole kCheckSeconds, so work done at that interval has had its chance before
    // the loads are counted.
    engine.stepSeconds(AdInterstitial::kCheckSeconds + 1);

    RandomAd::ShowInterstitial(engine);
    interstitialOf(adMob).ShowInterstitial();
    EXPECT_FALSE(network.showing().has_value());
    EXPECT_FALSE(DataBase::bGameAdStop);
    EXPECT_EQ(banner.bannerView, nullptr);
    for (auto format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo})
        EXPECT_EQ(network.loadRequests(format), 0) << adFormatName(format);
    EXPECT_EQ(network.initializeCalls(), 0);
    EXPECT_FALSE(engine::Log::contains("Interstitial is not ready yet"));

    rewardOf(adMob).UserOptToWatchAd();
    engine.step();
    EXPECT_TRUE(DataBase::AdRewordOK);
    EXPECT_FALSE(DataBase::bGameAdStop);
}

}  // namespace
