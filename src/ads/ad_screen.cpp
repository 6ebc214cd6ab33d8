/*
 * Draws what the ad network is showing: a full-screen card for a showing ad, or a strip at the
 * bottom for visible banners. ensure makes one object that outlives scene loads, and build lays
 * out its parts once and keeps pointers to those that change. Each update advances the network's
 * showing ad, reads its state back and sets the parts to match. Presses go the other way, straight
 * to the network, and their effect is seen at a later update.
 */
#include "ads/ad_screen.h"

#include <cmath>
#include <string>

#include "ads/network/local_ad_network.h"
#include "ads/network/local_banner_view.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "state/data_base.h"
#include "state/texts.h"
#include "ui/safe_area_bounds.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Color kBackdrop = Color::bytes(0x2F, 0x6F, 0x5E);
constexpr Color kInk = Color::bytes(0x5B, 0x3A, 0x29);
constexpr Color kBarBack = Color::bytes(0xD9, 0xCB, 0xB4);
constexpr Color kBarFill = Color::bytes(0x7C, 0xC3, 0x6E);
constexpr Color kBanner = Color::bytes(0xFF, 0xF4, 0xDC);

// Layout values for uiChild. The defaults centre a 100 by 100 box in its parent, so a caller can
// name just the fields that differ.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
};

GameObject& uiChild(GameObject& parent, std::string name, const Place& place) {
    GameObject& child = parent.createChild(std::move(name));
    auto& rect = engine::RectTransform::of(child);
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.setPivot(place.pivot);
    rect.setSizeDelta(place.size);
    rect.setAnchoredPosition(place.position);
    return child;
}

// Images ignore touches unless told otherwise. Of those built here, only the card, the close
// button and the banner strip catch them, each being the target of a button.
engine::Image& picture(GameObject& object, const char* path, bool catchesTouches = false) {
    auto& image = object.addComponent<engine::Image>(engine::Sprites::get(path));
    image.setPreserveAspect(true);
    image.setRaycastTarget(catchesTouches);
    return image;
}

engine::Image& flat(GameObject& object, Color color, bool catchesTouches = false) {
    auto& image = object.addComponent<engine::Image>();
    image.setColor(color);
    image.setRaycastTarget(catchesTouches);
    return image;
}

engine::Text& label(GameObject& object, int fontSize, Color color) {
    auto& text = object.addComponent<engine::Text>();
    text.setFontSize(fontSize);
    text.setColor(color);
    return text;
}

// A button that only acts: the card and the strip keep their own colours.
engine::Button& plainButton(GameObject& object, engine::Graphic& target) {
    auto& button = object.addComponent<engine::Button>();
    button.setTargetGraphic(&target);
    button.setTransition(engine::Selectable::Transition::None);
    return button;
}

constexpr double kPi = 3.14159265358979323846;

// Rounds up, so 4.2 seconds left reads as 5 and the count does not reach 0 while a visible part of
// a second remains. The tiny subtraction absorbs floating-point residue: 3.0000000001 gives 3, not
// 4.
int wholeSecondsLeft(const ShowingAd& ad) { return static_cast<int>(std::ceil(ad.remaining() - 1e-9)); }

}  // namespace

AdScreen& AdScreen::ensure(engine::Engine& engine) {
    if (GameObject* existing = engine.find(kObjectName, true))
        if (auto* screen = existing->getComponent<AdScreen>()) return *screen;
    GameObject& root = engine.createObject(std::string(kObjectName));
    // Keeps the object across scene loads, so the placements of the next scene find this screen by
    // name instead of building another.
    engine.scenes().dontDestroyOnLoad(root);
    return root.addComponent<AdScreen>();
}

void AdScreen::awake() { build(); }

void AdScreen::build() {
    GameObject& root = gameObject();
    engine::RectTransform::of(root);
    root.addComponent<engine::Canvas>().setSortingOrder(kSortingOrder);

    // The card covers the whole screen and catches every touch under it.
    GameObject& card = uiChild(root, "AdCard", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    plainButton(card, flat(card, kBackdrop, true)).onClick().add([this] { clickCard(); });
    card_ = &card;

    GameObject& panel = uiChild(card, "AdPanel", {.position = {0, 60}, .size = {900, 1050}});
    // picture keeps an image's proportions; that is switched off here so the panel fills its whole
    // 900 by 1050 box.
    picture(panel, "UI/popup_panel").setPreserveAspect(false);
    label(uiChild(panel, "AdTitle", {.position = {0, 405}, .size = {800, 130}}), 80, kInk).setText("Pellume");
    GameObject& cat = uiChild(panel, "AdPicture", {.position = {0, 110}, .size = {400, 400}});
    picture(cat, "Animals/animal_10");
    cat_ = &cat;
    message_ = &label(uiChild(panel, "AdMessage", {.position = {0, -210}, .size = {800, 200}}), 56, kInk);
    countdown_ = &label(uiChild(panel, "AdCountdown", {.position = {0, -370}, .size = {800, 90}}), 48, kInk);

    GameObject& bar = uiChild(panel, "AdProgress", {.position = {0, -450}, .size = {700, 36}});
    flat(bar, kBarBack);
    // Both anchors start at the bar's left edge, so the fill has no width at first. showCard moves
    // the right anchor to the ad's progress: 0.25 covers a quarter of the 700-unit bar, or 175
    // units.
    GameObject& fill = uiChild(bar, "AdProgressFill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    flat(fill, kBarFill);
    progressBar_ = &bar;
    progressFill_ = &engine::RectTransform::of(fill);

    // The pieces held to the screen's edges keep inside the safe area (a notch, a home bar).
    GameObject& mark = uiChild(card, "AdMark", {{0, 1}, {0, 1}, {0, 1}, {40, -40}, {240, 80}});
    mark.addComponent<SafeAreaBounds>();
    adMark_ = &label(mark, 44, Color::white());
    adMark_->setAlignment(engine::TextAnchor::UpperLeft);

    GameObject& close = uiChild(card, std::string(kCloseButtonName), {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {140, 140}});
    close.addComponent<SafeAreaBounds>();
    plainButton(close, picture(close, "UI/close_button", true)).onClick().add([this] { this->close(); });
    closeButton_ = &close;

    // The standard banner (320 x 50) at three canvas units a point fills a 1080-wide screen's 960.
    GameObject& strip = uiChild(root, "AdBannerStrip", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {960, 150}});
    strip.addComponent<SafeAreaBounds>();
    plainButton(strip, flat(strip, kBanner, true)).onClick().add([this] { clickBanner(); });
    picture(uiChild(strip, "AdBannerCat", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {120, 120}}), "Animals/animal_10");
    bannerText_ = &label(uiChild(strip, "AdBannerText", {.position = {60, 0}, .size = {780, 130}}), 40, kInk);
    bannerStrip_ = &strip;

    // Both start hidden; update turns on whichever has something to show.
    card.setActive(false);
    strip.setActive(false);
}

void AdScreen::update() {
    auto& network = LocalAdNetwork::instance();
    // Uses unscaled time because the game is held at time scale 0 during an ad, and a scaled clock
    // would never finish the countdown. The state is read after this step, so the card shows the
    // time as of this frame.
    network.advanceShowing(engine().time().unscaledDeltaTime());
    const auto ad = network.showing();
    if (card_) card_->setActive(ad.has_value());
    if (ad) showCard(*ad);
    if (bannerStrip_) {
        // A showing ad takes precedence: the strip stays hidden under the card even while banners
        // are visible, and returns once the ad has ended.
        const bool banner = !ad && !network.visibleBanners().empty();
        bannerStrip_->setActive(banner);
        if (banner && bannerText_)
            bannerText_->setText(texts::get(TextId::AdBanner));
    }
}

// Runs on every update while an ad is showing and sets each changing part from the ad's current
// state, so nothing is left over from the ad before.
void AdScreen::showCard(const ShowingAd& shown) {
    const ShowingAd* ad = &shown;
    const bool video = ad->format == AdFormat::RewardedVideo;
    const int seconds = wholeSecondsLeft(shown);
    if (message_) message_->setText(texts::get(TextId::AdMessage));
    if (adMark_) adMark_->setText(texts::get(TextId::AdMark));
    std::string counting;
    // A rewarded video shows its count down to and including 0. Other formats show theirs only
    // while it is above 0; after that the text is empty.
    if (video)
        counting = texts::format(TextId::AdRewardIn, {std::to_string(seconds)});
    else if (seconds > 0)
        counting = texts::format(TextId::AdCloseIn, {std::to_string(seconds)});
    if (countdown_) countdown_->setText(counting);
    if (progressBar_) progressBar_->setActive(video);
    if (progressFill_) progressFill_->setAnchorMax({static_cast<float>(ad->progress()), 1});
    if (closeButton_) closeButton_->setActive(ad->closable());
    // The cat hops twice a second on the card's own (real-time) clock.
    if (cat_) {
        // The sine has a period of one second and abs folds its lower half up, giving two peaks.
        // At 0.25 seconds hop is 1 and the scale is 1.03 by 0.97; at 0.5 seconds hop is back to 0
        // and the cat has its normal shape.
        const float hop = static_cast<float>(std::abs(std::sin(ad->elapsed * kPi * 2)));
        cat_->transform().setLocalScale({1 + 0.03f * hop, 1 - 0.03f * hop, 1});
    }
}

// Only tells the network. The card is hidden by update, once the network reports no showing ad.
void AdScreen::close() { LocalAdNetwork::instance().closeShowing(); }

void AdScreen::clickCard() { LocalAdNetwork::instance().clickShowing(); }

// One strip stands for all visible banners, so a press on it is passed to each of them.
void AdScreen::clickBanner() {
    for (auto& banner : LocalAdNetwork::instance().visibleBanners()) banner->click();
}
