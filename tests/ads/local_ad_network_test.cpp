// The local ad network on its own: events from its own thread, the card's
// timeline and what each way of ending it reports.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/network/local_ad_network.h"
#include "ads/network/local_interstitial.h"
#include "ads/network/local_rewarded_video.h"
#include "ads_fixture.h"

namespace {

// What a set of handlers saw, and on which threads.
struct Seen {
    // Handlers run on the network's thread. One lock covers both pushes, so events[i] and
    // threads[i] belong together. The tests read the vectors without it, so they must first call
    // drain() or have waiting for delivery switched on.
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    void note(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }
};

// The lambdas hold seen by reference, so it must outlive their registration. A reward is noted as
// type and whole amount, for example "rewarded:reward:1".
RewardedVideoHandlers recording(Seen& seen) {
    RewardedVideoHandlers h;
    h.onAdLoaded = [&] { seen.note("loaded"); };
    h.onAdFailedToLoad = [&](const std::string& m) { seen.note("failed:" + m); };
    h.onAdOpening = [&] { seen.note("opening"); };
    h.onAdStarted = [&] { seen.note("started"); };
    h.onAdRewarded = [&](const Reward& r) { seen.note("rewarded:" + r.type + ":" + std::to_string(int(r.amount))); };
    h.onAdClosed = [&] { seen.note("closed"); };
    h.onAdLeavingApplication = [&] { seen.note("left"); };
    return h;
}

class LocalAdNetworkTest : public ::testing::Test {
protected:
    LocalAdNetworkTest() { ads_test::resetAdState(); }
    // The network is shared by the whole process. This body runs before the members are destroyed,
    // so the handlers are taken off while seen still exists.
    ~LocalAdNetworkTest() override {
        network.rewardedVideo().removeHandlers(handlers);
        network.resetForTests();
    }
    void loadVideo() { network.rewardedVideo().loadAd(AdRequest{}, "unit"); }

    LocalAdNetwork& network = LocalAdNetwork::instance();
    Seen seen;
    // Declared after network and seen because its initialiser uses both, and members are set up in
    // declaration order. The registration comes before resetAdState() in the constructor body and
    // has to survive it.
    int handlers = network.rewardedVideo().addHandlers(recording(seen));
};

TEST_F(LocalAdNetworkTest, EventsArriveOnTheNetworksOwnThread) {
    // resetAdState() turned waiting on. With it off, drain() is what makes sure the events have
    // arrived before the test goes on.
    network.setWaitForDelivery(false);
    loadVideo();
    // The load has to be through before show(), which refuses a video that is not loaded.
    network.drain();
    network.rewardedVideo().show();
    network.finishShowing();
    network.drain();

    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "opening", "started", "rewarded:reward:1", "closed"}));
    for (auto id : seen.threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, network.eventThreadId());
    }
}

TEST_F(LocalAdNetworkTest, LoadsFailWithoutFillOrUnit) {
    network.setFill(false);
    loadVideo();
    // Fill is back on, so the second failure can come only from the unit.
    network.setFill(true);
    network.rewardedVideo().loadAd(AdRequest{}, "");
    EXPECT_EQ(seen.events, (std::vector<std::string>{std::string("failed:") + LocalAdNetwork::kNoFillMessage,
                                                     std::string("failed:") + LocalAdNetwork::kNoUnitMessage}));
    EXPECT_FALSE(network.rewardedVideo().isLoaded());
    EXPECT_FALSE(network.rewardedVideo().show());
}

struct VideoEnding {
    const char* name;
    double watchedSeconds;  // real seconds of the card's clock before the action
    bool pressClose;        // then the close button (else nothing more)
    std::vector<std::string> after;
};

class VideoEndingTest : public LocalAdNetworkTest, public ::testing::WithParamInterface<VideoEnding> {};

TEST_P(VideoEndingTest, ReportsRewardOnlyForTheWholeVideo) {
    const VideoEnding& c = GetParam();
    loadVideo();
    ASSERT_TRUE(network.rewardedVideo().show());
    // Drops loaded, opening and started, so that the comparison covers just the events of the
    // ending.
    seen.events.clear();
    // Reaching kVideoLength ends the card without a press and reports the reward before the close.
    // Any shorter time leaves it up for closeShowing(), which then reports only the close.
    network.advanceShowing(c.watchedSeconds);
    if (c.pressClose) {
        EXPECT_TRUE(network.closeShowing());
    }
    EXPECT_EQ(seen.events, c.after);
    EXPECT_FALSE(network.showing().has_value());
    EXPECT_FALSE(network.rewardedVideo().isLoaded()) << "a shown video must be loaded again";
}

// The cases sit on both sides of the limit: the full length rewards, 0.01 s less does not.
INSTANTIATE_TEST_SUITE_P(
    Endings, VideoEndingTest,
    ::testing::Values(VideoEnding{"PlayedToTheEnd", LocalAdNetwork::kVideoLength, false, {"rewarded:reward:1", "closed"}},
                      VideoEnding{"ClosedAtOnce", 0, true, {"closed"}},
                      VideoEnding{"ClosedJustBeforeTheEnd", LocalAdNetwork::kVideoLength - 0.01, true, {"closed"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(LocalAdNetworkTest, InterstitialCanBeClosedOnlyAfterItsCountdown) {
    auto interstitial = LocalInterstitial::make("unit");
    // Needs no mutex although the handlers run on another thread: waiting for delivery is on, so
    // each event is in before the call that caused it returns.
    std::vector<std::string> events;
    AdViewHandlers h;
    h.onAdLoaded = [&] { events.push_back("loaded"); };
    h.onAdOpening = [&] { events.push_back("opening"); };
    h.onAdClosed = [&] { events.push_back("closed"); };
    h.onAdLeavingApplication = [&] { events.push_back("left"); };
    interstitial->setHandlers(std::move(h));
    interstitial->loadAd(AdRequest{});
    ASSERT_TRUE(interstitial->show());
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(network.rewardedVideo().show()) << "one ad on screen at a time";

    // Half a second short: the click is reported and leaves the card up, and the close is refused
    // with no event. Another 0.5 s lands exactly on the countdown, which is already enough to
    // close.
    network.advanceShowing(LocalAdNetwork::kInterstitialCountdown - 0.5);
    network.clickShowing();
    EXPECT_FALSE(network.closeShowing());
    network.advanceShowing(0.5);
    EXPECT_TRUE(network.closeShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "left", "closed"}));
    EXPECT_FALSE(interstitial->show()) << "a shown interstitial is spent";
}

}  // namespace
