/*
 * An interstitial goes from loading to one show, then reports its end and taps as jobs on the
 * network's worker. Each job holds the object alive and looks up the handlers when it runs, so
 * those cleared by destroy() in the meantime are not called.
 */
#include "ads/network/local_interstitial.h"

#include "ads/network/local_ad_network.h"

std::shared_ptr<LocalInterstitial> LocalInterstitial::make(std::string adUnitId) {
    return std::shared_ptr<LocalInterstitial>(new LocalInterstitial(std::move(adUnitId)));
}

template <class F>
void LocalInterstitial::emit(F event) {
    LocalAdNetwork::instance().post([self = shared_from_this(), event] { self->handlers_.call(event); });
}

void LocalInterstitial::destroy() {
    destroyed_ = true;
    handlers_.clear();
}

void LocalInterstitial::loadAd(const AdRequest&) {
    auto self = shared_from_this();
    LocalAdNetwork::instance().load(AdFormat::Interstitial, adUnitId_, [self](const std::string& failure) {
        if (failure.empty()) self->loaded_ = true;
        self->handlers_.call([&](AdViewHandlers& h) { reportLoadResult(h, failure); });
    });
}

bool LocalInterstitial::show() {
    if (destroyed_ || !loaded_) return false;
    if (!LocalAdNetwork::instance().beginShowing(shared_from_this(), AdFormat::Interstitial)) return false;
    // Cleared only after the network took the ad: when another ad is on screen, the loaded one is
    // kept for a later try.
    loaded_ = false;
    emit([](AdViewHandlers& h) { invokeHandler(h.onAdOpening); });
    return true;
}

// The reward flag is ignored, as an interstitial has nothing to grant.
void LocalInterstitial::showEnded(bool) {
    emit([](AdViewHandlers& h) { invokeHandler(h.onAdClosed); });
}

void LocalInterstitial::showClicked() {
    emit([](AdViewHandlers& h) { invokeHandler(h.onAdLeavingApplication); });
}
