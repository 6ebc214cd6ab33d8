#pragma once
// The events an ad object reports, as handler sets a placement attaches.
// Handlers run on the ad network's event thread, never in the frame step:
// they may only log, set atomics and queue work for the main thread. A
// handler must not attach or remove handlers (that waits for delivery to end).
#include <functional>
#include <string>

// Banner views and interstitials.
struct AdViewHandlers {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLeavingApplication;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// The rewarded-video object.
struct RewardedVideoHandlers {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdStarted;
    std::function<void(const Reward& reward)> onAdRewarded;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLeavingApplication;
};

// Calls a handler if it is set.
template <class F, class... Args>
void invokeHandler(const F& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

// Tells a handler set how a load ended: an empty failure means the ad is loaded.
template <class Handlers>
void reportLoadResult(Handlers& h, const std::string& failure) {
    if (failure.empty())
        invokeHandler(h.onAdLoaded);
    else
        invokeHandler(h.onAdFailedToLoad, failure);
}
