#pragma once
// RandomAd: the ad break. From level 4 on, a break shows an interstitial
// with the chance AdRate (and only if one is loaded); below it never does.
namespace engine {
class Engine;
}

class RandomAd {
public:
    static constexpr int kFirstAdLevel = 4;

    static void ShowInterstitial(engine::Engine& engine);
    // A uniform draw from 0 to 1, both ends possible.
    static double drawUnit(engine::Engine& engine);

    RandomAd() = delete;
};
