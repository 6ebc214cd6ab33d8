/*
 * Registers script commands that drive the local ad network and answers each of them with a fresh
 * JSON snapshot of the ad state. Some handlers act on the network singleton directly, others go
 * through the game's own entry points for an ad break or the watch button; the snapshot is built
 * after the action, so it shows the result. The handlers hold references to the engine and the
 * network, so both must outlive every use of the runner.
 */
#include "app/ad_ops.h"

#include "ads/ad_interstitial.h"
#include "ads/ad_reward.h"
#include "ads/network/local_ad_network.h"
#include "ads/network/local_interstitial.h"
#include "ads/network/local_rewarded_video.h"
#include "ads/random_ad.h"
#include "engine/core/engine.h"
#include "state/data_base.h"
#include "state/game_settings.h"
#include "state/well_known_names.h"

namespace {

// Null when the scene has no ad object or that object lacks the component, so callers must test
// the result.
template <class Placement>
Placement* placementOnAdObject(engine::Engine& engine) {
    engine::GameObject* adObject = engine.find(names::kAdMob);
    return adObject ? adObject->getComponent<Placement>() : nullptr;
}

Json showingJson(const std::optional<ShowingAd>& ad) {
    if (!ad) return nullptr;
    return Json{{"format", std::string(adFormatName(ad->format))},
                {"elapsed", ad->elapsed},
                {"length", ad->length},
                {"closable", ad->closable()}};
}

}  // namespace

Json adStateJson(engine::Engine& engine) {
    auto& network = LocalAdNetwork::instance();
    auto* interstitial = placementOnAdObject<AdInterstitial>(engine);
    Json requests = Json::object();
    for (auto format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo})
        requests[std::string(adFormatName(format))] = network.loadRequests(format);
    // The interstitial's loaded flag comes from the scene's placement, so it is false in a scene
    // without one; the rewarded flag is read from the network itself.
    return Json{{"enabled", GameSettings::adsEnabled()},
                {"showing", showingJson(network.showing())},
                {"banners", network.visibleBanners().size()},
                {"loaded",
                 {{"interstitial", interstitial && interstitial->interstitial && interstitial->interstitial->isLoaded()},
                  {"rewarded", network.rewardedVideo().isLoaded()}}},
                {"requests", requests},
                {"bGameAdStop", DataBase::bGameAdStop},
                {"AdRewordOK", DataBase::AdRewordOK}};
}

void addAdOps(ScriptRunner& runner, engine::Engine& engine) {
    auto& network = LocalAdNetwork::instance();
    network.setWaitForDelivery(true);
    // Copied into each handler, because this local is gone by the time they run; the engine inside
    // it stays a reference.
    auto state = [&engine] { return adStateJson(engine); };
    runner.add("ads", [state](const Json&) { return state(); });
    runner.add("ads_wait", [&network, state](const Json&) {
        network.drain();
        return state();
    });
    runner.add("ads_finish", [&network, state](const Json&) {
        if (!network.showing()) throw ScriptError("no ad is on screen");
        network.finishShowing();
        return state();
    });
    runner.add("ads_close", [&network, state](const Json&) {
        // Tested apart from the close itself, so a script can tell an empty screen from a refused
        // close.
        if (!network.showing()) throw ScriptError("no ad is on screen");
        if (!network.closeShowing()) throw ScriptError("the interstitial cannot be closed before its countdown ends");
        return state();
    });
    runner.add("ads_click", [&network, state](const Json&) {
        if (!network.showing()) throw ScriptError("no ad is on screen");
        network.clickShowing();
        return state();
    });
    runner.add("ads_fill", [&network, state](const Json& c) {
        // The key must be known to exist before a const object is indexed by it. Numbers are
        // refused too, so 0 does not pass for false.
        if (!c.contains("fill") || !c["fill"].is_boolean()) throw ScriptError("\"fill\" must be true or false");
        network.setFill(c["fill"].get<bool>());
        return state();
    });
    runner.add("ads_break", [&engine, state](const Json&) {
        RandomAd::ShowInterstitial(engine);
        return state();
    });
    runner.add("ads_watch", [&engine, state](const Json&) {
        auto* reward = placementOnAdObject<AdReward>(engine);
        if (!reward) throw ScriptError("no \"AdMob\" object with a rewarded placement in this scene");
        reward->UserOptToWatchAd();
        return state();
    });
}
