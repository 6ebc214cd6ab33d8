/*
 * Attaches handlers to the network's shared rewarded video, asks for a video and turns its events
 * into a granted reward. The handlers set IsRewarded and IsClosed from the network's thread, and
 * update grants the reward once it sees both. When no video can be shown, UserOptToWatchAd sets
 * the same two flags itself.
 */
#include "ads/ad_reward.h"

#include "ads/ad_log_handlers.h"
#include "ads/ad_request.h"
#include "ads/ad_screen.h"
#include "ads/network/local_ad_network.h"
#include "ads/network/local_rewarded_video.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "state/data_base.h"
#include "state/game_settings.h"

using engine::Log;

AdReward::~AdReward() { release(); }

void AdReward::awake() {
    if (!GameSettings::adsEnabled()) return;
    auto& network = LocalAdNetwork::instance();
    network.initialize(GameSettings::get().applicationId);
    // Set before the handlers are attached, because the closed handler reads it on the network's
    // thread through RequestRewardBasedVideo.
    unitId_ = GameSettings::get().rewardedUnits.select(DataBase::AdRealTest);
    rewardBasedVideo = &network.rewardedVideo();
    AdScreen::ensure(engine());

    engine::MainThreadQueue* mainThread = &engine().mainThread();
    RewardedVideoHandlers h;
    h.onAdLoaded = [] { Log::info("HandleRewardBasedVideoLoaded event received"); };
    h.onAdFailedToLoad = [](const std::string& message) {
        Log::info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    };
    h.onAdOpening = [] { Log::info("HandleRewardBasedVideoOpened event received"); };
    h.onAdStarted = [] { Log::info("HandleRewardBasedVideoStarted event received"); };
    h.onAdRewarded = [this](const Reward& reward) {
        Log::info("HandleRewardBasedVideoRewarded event received for " + rewardAmountText(reward.amount) + " " +
                  reward.type);
        IsRewarded = true;
    };
    h.onAdClosed = [this, mainThread] {
        RequestRewardBasedVideo();
        Log::info("HandleRewardBasedVideoClosed event received");
        IsClosed = true;
        // Needed for a video closed without a reward: update clears bGameAdStop only when both
        // flags are set. The posted function captures nothing, so it stays valid if the placement
        // is gone by the time it runs.
        mainThread->post([] { DataBase::bGameAdStop = false; });
    };
    h.onAdLeavingApplication = [] { Log::info("HandleRewardBasedVideoLeftApplication event received"); };
    handlersId_ = rewardBasedVideo->addHandlers(std::move(h));

    RequestRewardBasedVideo();
}

void AdReward::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->loadAd(AdRequest{}, unitId_);
}

void AdReward::UserOptToWatchAd() {
    if (GameSettings::adsEnabled() && rewardBasedVideo && rewardBasedVideo->isLoaded() &&
        rewardBasedVideo->show()) {
        DataBase::bGameAdStop = true;
    } else {
        // Both flags together make the next update set AdRewordOK, the same route a watched video
        // takes.
        IsRewarded = true;
        IsClosed = true;
    }
}

void AdReward::update() {
    if (IsRewarded && IsClosed) {
        IsRewarded = false;
        IsClosed = false;
        DataBase::AdRewordOK = true;
        DataBase::bGameAdStop = false;
    }
}

void AdReward::onDestroy() { release(); }

void AdReward::release() {
    // Waits for a delivery in progress: afterwards no handler of ours runs again.
    if (rewardBasedVideo && handlersId_ != 0) rewardBasedVideo->removeHandlers(handlersId_);
    // Zero marks the handlers as removed, so the destructor's call after onDestroy does not remove
    // them twice.
    handlersId_ = 0;
}
