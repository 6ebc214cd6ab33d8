#pragma once
// LocalInterstitial: one full-screen house ad of the local network. A fresh
// object per request; once shown it is no longer loaded, so a new one must
// be made and loaded for the next break.
#include <atomic>
#include <memory>
#include <string>

#include "ads/ad_handlers.h"
#include "ads/ad_request.h"
#include "ads/handler_slot.h"
#include "ads/shown_ad.h"

class LocalInterstitial : public ShownAd, public std::enable_shared_from_this<LocalInterstitial> {
public:
    static std::shared_ptr<LocalInterstitial> make(std::string adUnitId);

    void setHandlers(AdViewHandlers handlers) { handlers_.set(std::move(handlers)); }
    // Removes the handlers and retires the object; a card already on screen
    // stays until the player closes it (its events then reach no one).
    void destroy();

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return loaded_; }
    // Covers the screen if loaded and no other ad is there; false when it did not.
    bool show();
    const std::string& adUnitId() const { return adUnitId_; }

    void showEnded(bool rewarded) override;
    void showClicked() override;

private:
    explicit LocalInterstitial(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    template <class F>
    void emit(F event);

    const std::string adUnitId_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> destroyed_{false};
    HandlerSlot<AdViewHandlers> handlers_;
};
