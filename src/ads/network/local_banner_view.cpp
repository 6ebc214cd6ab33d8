/*
 * Banner events travel through the network's worker, while the network itself lists the banner
 * only by weak pointer. The queued jobs hold a shared pointer, so a banner dropped by its owner
 * lives until its last event has run.
 */
#include "ads/network/local_banner_view.h"

#include "ads/network/local_ad_network.h"

std::shared_ptr<LocalBannerView> LocalBannerView::make(std::string adUnitId, AdSize size, AdPosition position) {
    std::shared_ptr<LocalBannerView> banner(new LocalBannerView(std::move(adUnitId), size, position));
    LocalAdNetwork::instance().addBanner(banner);
    return banner;
}

template <class F>
void LocalBannerView::emit(F event) {
    LocalAdNetwork::instance().post([self = shared_from_this(), event] { self->handlers_.call(event); });
}

void LocalBannerView::destroy() {
    destroyed_ = true;
    handlers_.clear();
    LocalAdNetwork::instance().removeBanner(this);
}

void LocalBannerView::loadAd(const AdRequest&) {
    auto self = shared_from_this();
    LocalAdNetwork::instance().load(AdFormat::Banner, adUnitId_, [self](const std::string& failure) {
        // Set before the handlers run, so one that asks isLoaded() already gets true.
        if (failure.empty()) self->loaded_ = true;
        self->handlers_.call([&](AdViewHandlers& h) { reportLoadResult(h, failure); });
    });
}

void LocalBannerView::click() {
    // A tap counts only between a successful load and destroy().
    if (destroyed_ || !loaded_) return;
    emit([](AdViewHandlers& h) {
        invokeHandler(h.onAdOpening);
        invokeHandler(h.onAdLeavingApplication);
        invokeHandler(h.onAdClosed);
    });
}
