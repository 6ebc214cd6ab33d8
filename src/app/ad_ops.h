#pragma once
// The automation ops of the ads, answered as JSON. Every answer is the ad
// state: {"enabled", "showing": null or {"format", "elapsed", "length",
// "closable"}, "banners", "loaded": {"interstitial", "rewarded"},
// "requests": {"banner", "interstitial", "rewarded"}, "bGameAdStop", "AdRewordOK"}.
//   {"op":"ads"}                 the state
//   {"op":"ads_wait"}            every queued network event delivered first
//   {"op":"ads_finish"}          the ad on screen ends at once (a video grants its reward)
//   {"op":"ads_close"}           the card's close button (an interstitial only after its countdown)
//   {"op":"ads_click"}           a tap on the card ("leaving the app")
//   {"op":"ads_fill","fill":B}   false: every later load fails with "No fill"
//   {"op":"ads_break"}           an ad break (RandomAd.ShowInterstitial)
//   {"op":"ads_watch"}           the out-of-moves offer's watch button (UserOptToWatchAd on "AdMob")
// Adding the ops makes the network deliver events before the call that caused
// them returns, so a script's answers never depend on thread timing.
#include "app/script_runner.h"

namespace engine {
class Engine;
}

void addAdOps(ScriptRunner& runner, engine::Engine& engine);
Json adStateJson(engine::Engine& engine);
