// The interstitial and rewarded placements on the ad object: what their
// handlers may touch (their own flags only) and what their frame steps turn
// into global state.
#include <gtest/gtest.h>

#include "ads/network/local_interstitial.h"
#include "ads/network/local_rewarded_video.h"
#include "ads_fixture.h"

namespace {

using ads_test::AdsTest;

// A running count, so tests that check for new requests take it beforehand and compare the
// difference.
int requests(AdFormat format) { return LocalAdNetwork::instance().loadRequests(format); }

TEST_F(AdsTest, BreakWithNothingLoadedShowsNothingAndAsksAgain) {
    // Switched off before the ad object is made, so its first load finds nothing either.
    network.setFill(false);
    auto& interstitial = interstitialOf(makeAdObject());
    const int before = requests(AdFormat::Interstitial);

    interstitial.ShowInterstitial();

    EXPECT_FALSE(DataBase::bGameAdStop);
    EXPECT_FALSE(network.showing().has_value());
    EXPECT_TRUE(engine::Log::contains("Interstitial is not ready yet"));
    EXPECT_TRUE(engine::Log::contains("HandleFailedToReceiveAd event received with message: No fill"));
    EXPECT_EQ(requests(AdFormat::Interstitial), before + 1);
    // An extra frame shows that the failed attempt left no flag behind for the frame step to act
    // on.
    engine.step();
    EXPECT_FALSE(interstitial.IsClosed);
    EXPECT_FALSE(DataBase::bGameAdStop);
}

// Checks the handover in two stages: the closed event only raises IsClosed, and the next frame
// step turns that flag into a released game and lowers it again.
TEST_F(AdsTest, ClosedInterstitialReleasesTheGameOnTheNextFrameStep) {
    auto& interstitial = interstitialOf(makeAdObject());
    // Fatal assertions guard the setup, since the later checks mean nothing unless an ad was
    // loaded and shown.
    ASSERT_TRUE(interstitial.interstitial->isLoaded());
    interstitial.ShowInterstitial();
    ASSERT_TRUE(DataBase::bGameAdStop);
    ASSERT_TRUE(network.showing().has_value());

    network.finishShowing();  // the closed event has been delivered on the network's thread
    EXPECT_TRUE(engine::Log::contains("HandleAdClosed event received"));
    EXPECT_TRUE(interstitial.IsClosed);
    EXPECT_TRUE(DataBase::bGameAdStop) << "a handler touched the global state off the main thread";

    engine.step();
    EXPECT_FALSE(DataBase::bGameAdStop);
    EXPECT_FALSE(interstitial.IsClosed);
}

TEST_F(AdsTest, ReadinessCheckCountsGameTimeOnly) {
    network.setFill(false);
    makeAdObject();
    const int before = requests(AdFormat::Interstitial);

    engine.time().setTimeScale(0);  // an ad holds the game
    // Three whole check intervals pass with the time scale at 0, and no request may result.
    engine.stepSeconds(3 * AdInterstitial::kCheckSeconds);
    EXPECT_EQ(requests(AdFormat::Interstitial), before);

    engine.time().setTimeScale(1);
    // The extra 0.1 s carries the clock safely past the first check. It stays on the clock, so the
    // next step of exactly one interval passes the second check too.
    engine.stepSeconds(AdInterstitial::kCheckSeconds + 0.1);
    EXPECT_EQ(requests(AdFormat::Interstitial), before + 1);
    engine.stepSeconds(AdInterstitial::kCheckSeconds);
    EXPECT_EQ(requests(AdFormat::Interstitial), before + 2);
}

// Compares the ad object held by the placement rather than a request count: the same object must
// survive two checks while loaded, and a different one must take its place once it has been shown.
TEST_F(AdsTest, ReadinessCheckLeavesALoadedInterstitialAlone) {
    auto& interstitial = interstitialOf(makeAdObject());
    auto loaded = interstitial.interstitial;
    engine.stepSeconds(2 * AdInterstitial::kCheckSeconds + 0.1);
    EXPECT_EQ(interstitial.interstitial, loaded);

    interstitial.ShowInterstitial();
    network.finishShowing();
    engine.step();
    engine.stepSeconds(AdInterstitial::kCheckSeconds + 0.1);  // the shown one is spent: replaced
    EXPECT_NE(interstitial.interstitial, loaded);
    EXPECT_TRUE(interstitial.interstitial->isLoaded());
}

// With no video to show, the offer still pays out. The game is never held, and the grant goes
// through the reward flag and the frame step like that of a watched video.
TEST_F(AdsTest, RewardedOfferWithNoVideoGrantsAtOnce) {
    network.setFill(false);
    auto& reward = rewardOf(makeAdObject());
    reward.UserOptToWatchAd();
    EXPECT_FALSE(DataBase::bGameAdStop);
    EXPECT_FALSE(network.showing().has_value());
    engine.step();
    EXPECT_TRUE(DataBase::AdRewordOK);
    EXPECT_FALSE(reward.IsRewarded);
    EXPECT_FALSE(reward.IsClosed);
}

TEST_F(AdsTest, WatchedVideoGrantsOnTheNextFrameStepAndAsksForTheNext) {
    auto& reward = rewardOf(makeAdObject());
    ASSERT_TRUE(reward.rewardBasedVideo->isLoaded());
    reward.UserOptToWatchAd();
    ASSERT_TRUE(DataBase::bGameAdStop);
    ASSERT_TRUE(network.showing().has_value());
    // Taken after the video is on screen, so the difference below counts only the request that
    // finishing it causes.
    const int before = requests(AdFormat::RewardedVideo);

    network.finishShowing();
    EXPECT_TRUE(engine::Log::contains("HandleRewardBasedVideoRewarded event received for 1 reward"));
    EXPECT_TRUE(engine::Log::contains("HandleRewardBasedVideoClosed event received"));
    EXPECT_TRUE(reward.IsRewarded && reward.IsClosed);
    EXPECT_FALSE(DataBase::AdRewordOK) << "a handler touched the global state off the main thread";
    EXPECT_TRUE(DataBase::bGameAdStop) << "a handler touched the global state off the main thread";
    // The next video is requested while the finish is being delivered, before any frame step runs.
    EXPECT_EQ(requests(AdFormat::RewardedVideo), before + 1);

    engine.step();
    EXPECT_TRUE(DataBase::AdRewordOK);
    EXPECT_FALSE(DataBase::bGameAdStop);
    // Both flags must be down again, or a later frame would grant the same reward twice.
    EXPECT_FALSE(reward.IsRewarded || reward.IsClosed);
    EXPECT_TRUE(reward.rewardBasedVideo->isLoaded());
}

// Closing the video after one second releases the game without a reward. IsClosed is still set
// after the step here, whereas the rewarded path clears both flags.
TEST_F(AdsTest, VideoClosedBeforeItsRewardGrantsNothing) {
    auto& reward = rewardOf(makeAdObject());
    reward.UserOptToWatchAd();
    engine.stepSeconds(1);
    ASSERT_TRUE(network.closeShowing());
    engine.step();
    EXPECT_FALSE(DataBase::bGameAdStop);
    EXPECT_FALSE(DataBase::AdRewordOK);
    EXPECT_TRUE(reward.IsClosed);
    EXPECT_FALSE(reward.IsRewarded);
}

// Covers both ads after their owner is gone: an interstitial that was still showing, and the
// network's rewarded video, which outlives the placement and is loaded and shown again.
TEST_F(AdsTest, DestroyedPlacementsAreNeverCalledAgain) {
    engine::GameObject& adMob = makeAdObject();
    interstitialOf(adMob).ShowInterstitial();  // still on screen when its scene goes
    engine.destroy(adMob);
    engine.step();
    // Teardown must have removed the placement's handlers from the shared rewarded video.
    ASSERT_EQ(network.rewardedVideo().handlerCount(), 0u);
    // Emptied after teardown, so an entry found at the end can only come from the events that
    // follow.
    engine::Log::clear();

    network.finishShowing();  // the old card: its closed event reaches no one
    network.rewardedVideo().loadAd(AdRequest{}, "unit");
    ASSERT_TRUE(network.rewardedVideo().show());
    network.finishShowing();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(engine::Log::entries().empty()) << engine::Log::entries().front().text;
}

}  // namespace
