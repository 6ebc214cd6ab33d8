#pragma once
// LocalBannerView: a house banner of the local network. It shows itself once
// loaded, at the bottom or the top of the screen, until destroyed.
#include <atomic>
#include <memory>
#include <string>

#include "ads/ad_handlers.h"
#include "ads/ad_request.h"
#include "ads/handler_slot.h"

struct AdSize {
    int width = 320;  // density-independent pixels
    int height = 50;

    static AdSize standardBanner() { return AdSize{}; }
};

enum class AdPosition { Top, Bottom };

class LocalBannerView : public std::enable_shared_from_this<LocalBannerView> {
public:
    static std::shared_ptr<LocalBannerView> make(std::string adUnitId, AdSize size, AdPosition position);

    void setHandlers(AdViewHandlers handlers) { handlers_.set(std::move(handlers)); }
    // Takes it off the screen and removes its handlers.
    void destroy();

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }
    // A tap on the banner: it opens, leaves the app for the game's page, and closes on return.
    void click();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    LocalBannerView(std::string adUnitId, AdSize size, AdPosition position)
        : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
    template <class F>
    void emit(F event);

    const std::string adUnitId_;
    const AdSize size_;
    const AdPosition position_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> destroyed_{false};
    HandlerSlot<AdViewHandlers> handlers_;
};
