#pragma once
// AdScreen: what the local ad network puts on the screen, on one object
// "AdScreen" that survives scene loads (an ad shown at a retry stays over
// the reloaded stage). A canvas above every other holds:
//   "AdCard"         the full-screen house ad: a card for Pellume itself
//                    with a cat, a countdown (interstitial) or a progress
//                    bar (rewarded video); a tap on it "leaves the app"
//   "AdCloseButton"  closes the card: the interstitial once its countdown
//                    is over, a video at any time (before its end it grants
//                    nothing)
//   "AdBannerStrip"  the house banner at the bottom while a banner is loaded
//
// Game time stands still while an ad shows, so the card runs on real time:
// its frame step feeds the network the unscaled frame time. The same runs
// headless; scripts and tests may also end the ad with
// LocalAdNetwork::finishShowing().
#include <string_view>

#include "engine/core/component.h"
#include "ads/shown_ad.h"
#include "engine/core/handle.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace engine

class AdScreen : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "AdScreen";
    static constexpr std::string_view kCloseButtonName = "AdCloseButton";
    static constexpr int kSortingOrder = 30000;  // above every canvas of the game

    // The engine's ad screen, made on first use.
    static AdScreen& ensure(engine::Engine& engine);

    // The close button's action.
    void close();
    // A tap on the card or the banner strip.
    void clickCard();
    void clickBanner();

protected:
    void awake() override;
    void update() override;

private:
    void build();
    void showCard(const ShowingAd& ad);

    engine::ObjectHandle card_;
    engine::ObjectHandle cat_;
    engine::ObjectHandle closeButton_;
    engine::ObjectHandle progressBar_;
    engine::ObjectHandle bannerStrip_;
    engine::Handle<engine::RectTransform> progressFill_;
    engine::Handle<engine::Text> message_;
    engine::Handle<engine::Text> countdown_;
    engine::Handle<engine::Text> bannerText_;
    engine::Handle<engine::Text> adMark_;
};
