#pragma once
// LocalAdNetwork: our own ad network, standing in for an ad SDK. It serves
// house ads (ads for Pellume itself) with no network access and, like an
// SDK, reports everything from a thread of its own: a load ends after a
// short real-time latency in a loaded or failed event, and the ad on screen
// reports opening, started, rewarded and closed there too.
//
// One per process, as is its rewarded-video object. Every operation is safe
// from any thread; handlers run on the event thread only (see ad_handlers.h).
//
// The ad on screen is modelled here, so it runs the same with or without a
// window: its clock moves by advanceShowing() (the card's frame step feeds it
// unscaled time), the close button calls closeShowing(), and scripts or
// tests end it at once with finishShowing().
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/network/ad_event_worker.h"
#include "ads/ad_format.h"
#include "ads/ad_handlers.h"
#include "ads/shown_ad.h"

class LocalBannerView;
class LocalRewardedVideo;

class LocalAdNetwork {
public:
    static constexpr double kDefaultLatency = 0.3;         // real seconds from a load to its result
    static constexpr double kInterstitialCountdown = 3.0;  // real seconds before the card can be closed
    static constexpr double kVideoLength = 5.0;            // real seconds of a rewarded "video"
    static constexpr const char* kNoFillMessage = "No fill";
    static constexpr const char* kNoUnitMessage = "No ad unit id";

    static LocalAdNetwork& instance();
    // What a finished rewarded video grants.
    static Reward houseReward() { return Reward{"reward", 1}; }

    // "initialise": the application id the placements pass.
    void initialize(const std::string& applicationId);
    std::string applicationId() const;
    int initializeCalls() const;

    // ---- behaviour of the stand-in ----
    void setLoadLatency(double realSeconds);
    // Off: every load fails with kNoFillMessage (as when the network has nothing to serve).
    void setFill(bool fill);
    // On: a call that queues events returns once the event thread has delivered them.
    void setWaitForDelivery(bool wait);
    // Delivers every queued event now, latency or not; returns when the event thread is idle.
    void drain();
    std::thread::id eventThreadId() const { return worker_.threadId(); }
    // Drains, then back to the defaults: nothing on screen, no banners, the
    // rewarded video unloaded, counters at 0.
    void resetForTests();

    LocalRewardedVideo& rewardedVideo() { return *rewardedVideo_; }
    // Loads asked for so far, and the unit of the last one, per format.
    int loadRequests(AdFormat format) const;
    std::string lastUnitId(AdFormat format) const;

    // ---- the ad on screen (main thread) ----
    std::optional<ShowingAd> showing() const;
    // The card's clock; a video that reaches its end grants its reward and closes.
    void advanceShowing(double realSeconds);
    // The close button: false (and nothing happens) before the card is closable.
    bool closeShowing();
    // Ends the ad at once: an interstitial closes; a video grants and closes.
    void finishShowing();
    // A tap on the ad itself.
    void clickShowing();

    // Banners that have loaded and are not destroyed, oldest first.
    std::vector<std::shared_ptr<LocalBannerView>> visibleBanners() const;

    // ---- for the ad objects ----
    // Runs `done` on the event thread after the latency, with "" for a fill
    // or the failure message.
    void load(AdFormat format, const std::string& unitId, std::function<void(const std::string& failure)> done);
    void post(std::function<void()> event) { worker_.post(std::move(event)); }
    // Puts the ad on screen; false while another one is there.
    bool beginShowing(std::shared_ptr<ShownAd> ad, AdFormat format);
    void addBanner(const std::shared_ptr<LocalBannerView>& banner);
    void removeBanner(const LocalBannerView* banner);

private:
    LocalAdNetwork();
    void endShowing(bool rewarded);

    mutable std::mutex mutex_;
    std::string applicationId_;
    int initializeCalls_ = 0;
    double latency_ = kDefaultLatency;
    bool fill_ = true;
    std::array<int, 3> loadRequests_{};
    std::array<std::string, 3> lastUnitIds_;
    std::shared_ptr<ShownAd> shownAd_;
    ShowingAd showing_;
    std::vector<std::weak_ptr<LocalBannerView>> banners_;
    std::shared_ptr<LocalRewardedVideo> rewardedVideo_;
    AdEventWorker worker_;  // last: stopped first, before the state its jobs use
};
