#pragma once
// LocalRewardedVideo: the local network's one rewarded-video object for the
// whole process. It outlives every scene, so each placement attaches its own
// handlers and must remove them when it goes (removeHandlers).
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "ads/ad_handlers.h"
#include "ads/ad_request.h"
#include "ads/shown_ad.h"

class LocalRewardedVideo : public ShownAd, public std::enable_shared_from_this<LocalRewardedVideo> {
public:
    // An id for removeHandlers.
    int addHandlers(RewardedVideoHandlers handlers);
    // Once it returns, those handlers are never called again (it waits for a
    // delivery in progress to end).
    void removeHandlers(int id);
    std::size_t handlerCount() const;

    void loadAd(const AdRequest& request, const std::string& adUnitId);
    bool isLoaded() const { return loaded_; }
    // Plays the video if one is loaded and no other ad is on screen; false when it did not.
    bool show();

    void showEnded(bool rewarded) override;
    void showClicked() override;

    // The network's reset: nothing loaded (the handlers stay with their owners).
    void unload() { loaded_ = false; }

private:
    friend class LocalAdNetwork;
    LocalRewardedVideo() = default;
    template <class F>
    void emit(F event);

    std::atomic<bool> loaded_{false};
    mutable std::mutex handlersMutex_;  // held while handlers run
    std::map<int, RewardedVideoHandlers> handlers_;
    int nextId_ = 1;
};
