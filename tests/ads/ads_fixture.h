#pragma once
// Shared set-up of the ad tests: a quiet engine at a fixed step, the local
// network with no latency and with every event delivered before the call
// that caused it returns (still on the network's own thread), ads on, the
// shipped settings, and the globals the placements touch at their initial
// values.
#include <gtest/gtest.h>

#include "ads/ad_interstitial.h"
#include "ads/ad_reward.h"
#include "ads/network/local_ad_network.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "state/data_base.h"
#include "state/game_settings.h"

namespace ads_test {

inline void resetAdState() {
    engine::Log::setEcho(false);
    engine::Log::clear();
    auto& network = LocalAdNetwork::instance();
    network.resetForTests();
    network.setLoadLatency(0);
    network.setWaitForDelivery(true);
    GameSettings::reload();
    GameSettings::setAdsEnabled(true);
    DataBase::bGameAdStop = false;
    DataBase::AdRewordOK = false;
    DataBase::AdRealTest = true;
    DataBase::AdRate = 0.5f;
    DataBase::playLevel = 1;
    DataBase::LangJapanese = true;
}

class AdsTest : public ::testing::Test {
protected:
    AdsTest() { resetAdState(); }

    // The game scene's ad object "AdMob" with both full-screen placements.
    engine::GameObject& makeAdObject() {
        engine::GameObject& adMob = engine.createObject("AdMob");
        adMob.addComponent<AdInterstitial>();
        adMob.addComponent<AdReward>();
        return adMob;
    }
    AdInterstitial& interstitialOf(engine::GameObject& o) { return *o.getComponent<AdInterstitial>(); }
    AdReward& rewardOf(engine::GameObject& o) { return *o.getComponent<AdReward>(); }

    LocalAdNetwork& network = LocalAdNetwork::instance();
    engine::Engine engine{engine::EngineSettings{1.0 / 60.0, 7}};
};

}  // namespace ads_test
