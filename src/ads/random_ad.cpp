/*
 * Settles whether a break asks the placement for an interstitial: level and ads setting first,
 * then the draw, then the lookup by object name. No random number is used up when the first test
 * fails.
 */
#include "ads/random_ad.h"

#include "ads/ad_interstitial.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "state/data_base.h"
#include "state/game_settings.h"
#include "state/well_known_names.h"

namespace {
constexpr int kDrawSteps = 1 << 24;
}

double RandomAd::drawUnit(engine::Engine& engine) {
    return static_cast<double>(engine.random().between(0, kDrawSteps)) / kDrawSteps;
}

void RandomAd::ShowInterstitial(engine::Engine& engine) {
    if (DataBase::playLevel < kFirstAdLevel || !GameSettings::adsEnabled()) return;
    // With AdRate at 0.25, a draw of 0.2 goes on and 0.3 returns.
    if (drawUnit(engine) > DataBase::AdRate) return;
    engine::GameObject* adObject = engine.find(names::kAdMob);
    AdInterstitial* placement = adObject ? adObject->getComponent<AdInterstitial>() : nullptr;
    if (!placement) {
        engine::Log::warning("RandomAd: no \"AdMob\" object with an interstitial placement; the break shows no ad");
        return;
    }
    placement->ShowInterstitial();
}
