/*
 * One video object serves several sets of handlers, and each event goes to all sets attached when
 * it is delivered, whichever placement asked for the load or show. handlersMutex_ is held through
 * the whole round, which is why removeHandlers() waits for a running delivery.
 */
#include "ads/network/local_rewarded_video.h"

#include "ads/network/local_ad_network.h"

template <class F>
void LocalRewardedVideo::emit(F event) {
    LocalAdNetwork::instance().post([self = shared_from_this(), event] {
        std::lock_guard lock(self->handlersMutex_);
        for (auto& [id, handlers] : self->handlers_) event(handlers);
    });
}

int LocalRewardedVideo::addHandlers(RewardedVideoHandlers handlers) {
    std::lock_guard lock(handlersMutex_);
    // Ids count up from 1 and are not reused, so removing an old id again cannot hit a newer
    // placement's handlers.
    const int id = nextId_++;
    handlers_.emplace(id, std::move(handlers));
    return id;
}

void LocalRewardedVideo::removeHandlers(int id) {
    std::lock_guard lock(handlersMutex_);
    handlers_.erase(id);
}

std::size_t LocalRewardedVideo::handlerCount() const {
    std::lock_guard lock(handlersMutex_);
    return handlers_.size();
}

void LocalRewardedVideo::loadAd(const AdRequest&, const std::string& adUnitId) {
    auto self = shared_from_this();
    LocalAdNetwork::instance().load(AdFormat::RewardedVideo, adUnitId, [self](const std::string& failure) {
        if (failure.empty()) self->loaded_ = true;
        std::lock_guard lock(self->handlersMutex_);
        for (auto& [id, h] : self->handlers_) {
            if (failure.empty())
                invokeHandler(h.onAdLoaded);
            else
                invokeHandler(h.onAdFailedToLoad, failure);
        }
    });
}

bool LocalRewardedVideo::show() {
    if (!loaded_) return false;
    if (!LocalAdNetwork::instance().beginShowing(shared_from_this(), AdFormat::RewardedVideo)) return false;
    // One load pays for one show; a refused show leaves the video loaded.
    loaded_ = false;
    emit([](RewardedVideoHandlers& h) {
        invokeHandler(h.onAdOpening);
        invokeHandler(h.onAdStarted);
    });
    return true;
}

void LocalRewardedVideo::showEnded(bool rewarded) {
    // The reward is posted before the close, and the worker keeps posting order, so a placement
    // learns of its grant before onAdClosed.
    if (rewarded) {
        emit([reward = LocalAdNetwork::houseReward()](RewardedVideoHandlers& h) {
            invokeHandler(h.onAdRewarded, reward);
        });
    }
    emit([](RewardedVideoHandlers& h) { invokeHandler(h.onAdClosed); });
}

void LocalRewardedVideo::showClicked() {
    emit([](RewardedVideoHandlers& h) { invokeHandler(h.onAdLeavingApplication); });
}
