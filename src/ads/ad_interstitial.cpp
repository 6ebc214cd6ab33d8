/*
 * Keeps an interstitial requested ahead of need and shows it when asked. awake picks the unit and
 * makes the first request, and update renews it on a countdown. A close, or a show that could not
 * happen, travels through IsClosed to update, which clears bGameAdStop.
 */
#include "ads/ad_interstitial.h"

#include <algorithm>

#include "ads/ad_log_handlers.h"
#include "ads/ad_screen.h"
#include "ads/network/local_interstitial.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "state/data_base.h"
#include "state/game_settings.h"

AdInterstitial::~AdInterstitial() { release(); }

void AdInterstitial::awake() {
    if (!GameSettings::adsEnabled()) return;
    unitId_ = GameSettings::get().interstitialUnits.select(DataBase::AdRealTest);
    AdScreen::ensure(engine());
    RequestInterstitial();
}

void AdInterstitial::RequestInterstitial() {
    interstitial = LocalInterstitial::make(unitId_);
    interstitial->setHandlers(loggingAdViewHandlers([this] { IsClosed = true; }));
    // Entries whose interstitial no longer exists are dropped first, so the list does not grow
    // with every request.
    std::erase_if(made_, [](const std::weak_ptr<LocalInterstitial>& kept) { return kept.expired(); });
    made_.push_back(interstitial);
    interstitial->loadAd(AdRequest{});
}

void AdInterstitial::ShowInterstitial() {
    if (!GameSettings::adsEnabled()) return;
    if (interstitial && interstitial->isLoaded() && interstitial->show()) {
        DataBase::bGameAdStop = true;
    } else {
        RequestInterstitial();
        engine::Log::info("Interstitial is not ready yet");
        IsClosed = true;
    }
}

void AdInterstitial::update() {
    if (GameSettings::adsEnabled()) {
        AdFlgTime -= engine().time().deltaTime();
        if (AdFlgTime < 0) {
            if (!interstitial || !interstitial->isLoaded()) RequestInterstitial();
            AdFlgTime = kCheckSeconds;
        }
    }
    // exchange reads and clears in one step, so a close reported by the network's thread between a
    // separate read and write cannot be lost.
    if (IsClosed.exchange(false)) DataBase::bGameAdStop = false;
}

void AdInterstitial::onDestroy() { release(); }

void AdInterstitial::release() {
    // After this no handler of ours runs, so none can touch a destroyed placement.
    for (auto& kept : made_)
        if (auto live = kept.lock()) live->destroy();
    made_.clear();
    interstitial.reset();
}
