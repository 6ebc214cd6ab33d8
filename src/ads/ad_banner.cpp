/*
 * Requests a banner as soon as its object wakes, and destroys the old view before each new request
 * and when the object goes.
 */
#include "ads/ad_banner.h"

#include "ads/ad_log_handlers.h"
#include "ads/ad_screen.h"
#include "ads/network/local_ad_network.h"
#include "ads/network/local_banner_view.h"
#include "state/data_base.h"
#include "state/game_settings.h"

AdBanner::~AdBanner() { release(); }

void AdBanner::awake() {
    if (!GameSettings::adsEnabled()) return;
    LocalAdNetwork::instance().initialize(GameSettings::get().applicationId);
    AdScreen::ensure(engine());
    RequestBanner();
}

void AdBanner::RequestBanner() {
    if (bannerView) bannerView->destroy();
    const std::string& unit = GameSettings::get().bannerUnits.select(DataBase::AdRealTest);
    bannerView = LocalBannerView::make(unit, AdSize::standardBanner(), AdPosition::Bottom);
    bannerView->setHandlers(loggingAdViewHandlers());
    bannerView->loadAd(AdRequest{});
}

void AdBanner::onDestroy() { release(); }

// Runs from both onDestroy and the destructor; the pointer is reset, so the second call finds
// nothing to destroy.
void AdBanner::release() {
    if (bannerView) bannerView->destroy();
    bannerView.reset();
}
