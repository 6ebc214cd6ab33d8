#pragma once
// AdInterstitial: the full-screen ad of the ad breaks, on the game scene's
// ad object "AdMob". RandomAd decides whether a break shows one.
//
// The handlers run on the ad network's thread: they log and set IsClosed
// (atomic); the frame step turns IsClosed into the global bGameAdStop.
// Requests check again every 10 seconds of game time, so an interstitial
// that failed to load is asked for again and a shown one is replaced; that
// clock stands still while an ad holds the game at time scale 0.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

class LocalInterstitial;

class AdInterstitial : public engine::Component {
public:
    static constexpr float kCheckSeconds = 10;

    std::atomic<bool> IsClosed{false};  // the last interstitial was closed or failed to show
    std::shared_ptr<LocalInterstitial> interstitial;  // made by the last request
    float AdFlgTime = kCheckSeconds;                  // seconds until the next readiness check

    ~AdInterstitial() override;
    // A new interstitial for the selected unit (replacing the previous one),
    // with its five handlers, loaded with an empty request.
    void RequestInterstitial();
    // Loaded: bGameAdStop is set and it covers the screen. Otherwise a new
    // request, "Interstitial is not ready yet" and IsClosed. With ads off: nothing.
    void ShowInterstitial();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void release();

    std::string unitId_;  // chosen on creation by AdRealTest
    // Every interstitial made here that may still report: a replaced one can
    // still be on screen, and its closed event must still reach IsClosed.
    std::vector<std::weak_ptr<LocalInterstitial>> made_;
};
