#include "ads/network/local_ad_network.h"

#include <algorithm>

#include "ads/network/local_banner_view.h"
#include "ads/network/local_rewarded_video.h"

LocalAdNetwork& LocalAdNetwork::instance() {
    static LocalAdNetwork network;
    return network;
}

// A plain new, because the video's constructor is private and open to this class as a friend;
// std::make_shared could not reach it.
LocalAdNetwork::LocalAdNetwork() : rewardedVideo_(new LocalRewardedVideo) {}

void LocalAdNetwork::initialize(const std::string& applicationId) {
    std::lock_guard lock(mutex_);
    applicationId_ = applicationId;
    ++initializeCalls_;
}

std::string LocalAdNetwork::applicationId() const {
    std::lock_guard lock(mutex_);
    return applicationId_;
}

int LocalAdNetwork::initializeCalls() const {
    std::lock_guard lock(mutex_);
    return initializeCalls_;
}

void LocalAdNetwork::setLoadLatency(double realSeconds) {
    std::lock_guard lock(mutex_);
    latency_ = realSeconds > 0 ? realSeconds : 0;
}

void LocalAdNetwork::setFill(bool fill) {
    std::lock_guard lock(mutex_);
    fill_ = fill;
}

void LocalAdNetwork::setWaitForDelivery(bool wait) { worker_.setWaitForDelivery(wait); }

void LocalAdNetwork::drain() { worker_.drain(); }

void LocalAdNetwork::resetForTests() {
    // Drained before mutex_ is taken: a queued job may call load() or another locking method, and
    // waiting for it with the lock held would never end.
    worker_.drain();
    std::lock_guard lock(mutex_);
    applicationId_.clear();
    initializeCalls_ = 0;
    latency_ = kDefaultLatency;
    fill_ = true;
    loadRequests_.fill(0);
    lastUnitIds_.fill({});
    shownAd_.reset();
    banners_.clear();
    rewardedVideo_->unload();
    worker_.setWaitForDelivery(false);
}

int LocalAdNetwork::loadRequests(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return loadRequests_[static_cast<std::size_t>(format)];
}

std::string LocalAdNetwork::lastUnitId(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return lastUnitIds_[static_cast<std::size_t>(format)];
}

void LocalAdNetwork::load(AdFormat format, const std::string& unitId,
                          std::function<void(const std::string& failure)> done) {
    double latency = 0;
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        ++loadRequests_[static_cast<std::size_t>(format)];
        lastUnitIds_[static_cast<std::size_t>(format)] = unitId;
        latency = latency_;
        // The result is fixed when the load is asked for, so a later setFill() does not change it.
        // A missing unit id wins over a missing fill.
        if (unitId.empty())
            failure = kNoUnitMessage;
        else if (!fill_)
            failure = kNoFillMessage;
    }
    // Posted without the lock: with waitForDelivery on, done may run before post() returns.
    worker_.post([done = std::move(done), failure] { done(failure); }, latency);
}

std::optional<ShowingAd> LocalAdNetwork::showing() const {
    std::lock_guard lock(mutex_);
    if (!shownAd_) return std::nullopt;
    return showing_;
}

bool LocalAdNetwork::beginShowing(std::shared_ptr<ShownAd> ad, AdFormat format) {
    std::lock_guard lock(mutex_);
    if (shownAd_ || !ad) return false;
    shownAd_ = std::move(ad);
    const double length = format == AdFormat::RewardedVideo ? kVideoLength : kInterstitialCountdown;
    showing_ = ShowingAd{format, 0, length};
    return true;
}

void LocalAdNetwork::advanceShowing(double realSeconds) {
    bool videoEnded = false;
    {
        std::lock_guard lock(mutex_);
        // Written as a negated comparison so that NaN is turned away along with zero and negative
        // steps.
        if (!shownAd_ || !(realSeconds > 0)) return;
        showing_.elapsed += realSeconds;
        // A video at 4.9 s fed 0.2 s reaches 5.1 of 5.0 and ends with its reward; an interstitial
        // past its 3.0 s only becomes closable and stays.
        videoEnded = showing_.format == AdFormat::RewardedVideo && showing_.elapsed >= showing_.length;
    }
    if (videoEnded) endShowing(true);
}

bool LocalAdNetwork::closeShowing() {
    {
        std::lock_guard lock(mutex_);
        if (!shownAd_ || !showing_.closable()) return false;
    }
    // Never rewarded from here: a video closed at 2 of 5 seconds ends without a grant.
    endShowing(false);
    return true;
}

void LocalAdNetwork::finishShowing() {
    std::optional<ShowingAd> now = showing();
    if (now) endShowing(now->format == AdFormat::RewardedVideo);
}

void LocalAdNetwork::clickShowing() {
    std::shared_ptr<ShownAd> ad;
    {
        std::lock_guard lock(mutex_);
        // The copied pointer keeps the ad alive for the call after the lock is gone.
        ad = shownAd_;
    }
    if (ad) ad->showClicked();
}

void LocalAdNetwork::endShowing(bool rewarded) {
    std::shared_ptr<ShownAd> ad;
    {
        std::lock_guard lock(mutex_);
        // Taking the pointer under the lock lets one caller alone report the end; another call
        // racing to end the same ad finds null and does nothing.
        ad = std::move(shownAd_);
        shownAd_.reset();
    }
    // Outside the lock: with waitForDelivery the events are delivered before this returns.
    if (ad) ad->showEnded(rewarded);
}

void LocalAdNetwork::addBanner(const std::shared_ptr<LocalBannerView>& banner) {
    std::lock_guard lock(mutex_);
    banners_.push_back(banner);
}

void LocalAdNetwork::removeBanner(const LocalBannerView* banner) {
    std::lock_guard lock(mutex_);
    // Entries whose banner no longer exists are swept out in the same pass.
    std::erase_if(banners_, [banner](const std::weak_ptr<LocalBannerView>& kept) {
        auto live = kept.lock();
        return !live || live.get() == banner;
    });
}

std::vector<std::shared_ptr<LocalBannerView>> LocalAdNetwork::visibleBanners() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<LocalBannerView>> visible;
    for (const auto& kept : banners_) {
        auto banner = kept.lock();
        if (banner && banner->isLoaded() && !banner->destroyed()) visible.push_back(std::move(banner));
    }
    return visible;
}
