/*
 * Builds the how-to-play popup as a stack of full-size cards, one stack in Japanese and one in
 * English. The page data is loaded once per build and laid into both stacks, which are handed to a
 * HowToPlayController along with the page number label. The Next button calls that controller and
 * the close button calls the Popup, each through a handle checked at the press. Registration only
 * hands the builder to the engine's templates under the popup's name.
 */
#include "scenes/how_to_play_popup.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/scene_kit.h"
#include "screens/settings/how_to_play_controller.h"
#include "screens/settings/how_to_play_pages.h"
#include "popups/popup.h"
#include "state/data_base.h"
#include "state/texts.h"

namespace {

using engine::Vec2;

// The card is the popup panel at 1.7 canvas units a pixel (larger than the
// other popups, so that a page's picture and text fit at a readable size),
// keeping the panel's own proportions of 600 x 700.
constexpr Vec2 kCard{1020, 1190};
constexpr float kHeaderY = 476;  // the middle of the panel's header band
// Picture and body text share the space between header and footer. The picture covers y 361.5 down
// to -245.5 and the body -254.5 down to -469.5, so only 9 units part them, and resizing one means
// checking the other.
constexpr Vec2 kPicture{780, 607};
constexpr float kPictureY = 58;
constexpr Vec2 kBody{880, 215};
constexpr float kBodyY = -362;
constexpr float kFooterY = -515;
constexpr engine::Color kNextTint{0.55f, 0.85f, 0.45f, 1};

HowToPlayPages pagesToShow() {
    Loaded<HowToPlayPages> loaded = HowToPlayPages::load();
    if (loaded) return loaded.value();
    engine::Log::error("how-to-play pages left blank: " + loaded.error().text());
    // After a failed load the popup is still built with its cards and buttons. buildSet reads
    // kPageCount entries from this result too.
    return HowToPlayPages::blank();
}

// One page: a whole card, so that it hides the pages under it.
void buildPage(engine::GameObject& set, const std::string& name, const HowToPlayPage& page, bool japanese) {
    engine::GameObject& node = scene_kit::node(set, name, {0, 0}, kCard);
    scene_kit::picture(node, "Panel", "UI/popup_panel", {0, 0}, kCard);
    const HowToPlayText& text = page.text(japanese);
    scene_kit::label(node, "Title", text.title, {0, kHeaderY}, {640, 110}, 60);
    // The picture keeps its own proportions inside the 780 x 607 box, so a page picture of another
    // shape is not stretched.
    scene_kit::picture(node, "Picture", page.picture, {0, kPictureY}, kPicture).setPreserveAspect(true);
    engine::Text& body = scene_kit::label(node, "Body", text.body, {0, kBodyY}, kBody, 34, scene_kit::kCocoa,
                                          engine::TextAnchor::UpperCenter);
    body.setWrap(true);
}

// A set of pages, the last page first so that page 1 is drawn on top.
engine::GameObject& buildSet(engine::GameObject& root, const char* name, const char* prefix,
                             const HowToPlayPages& pages, bool japanese) {
    engine::GameObject& set = scene_kit::node(root, name, {0, 0}, kCard);
    // Names count from 1 and the array from 0: with the prefix "PlayJap", n = 1 builds "PlayJap1"
    // from pages[0].
    for (int n = HowToPlayPages::kPageCount; n >= 1; --n)
        buildPage(set, prefix + std::to_string(n), pages.pages[static_cast<size_t>(n - 1)], japanese);
    return set;
}

engine::GameObject& howToPlayPopup(engine::Scene& scene) {
    // The language in force when the popup is built. Here it decides only the Next button's label,
    // since both page sets are made whatever its value.
    const bool japanese = DataBase::LangJapanese;
    const HowToPlayPages pages = pagesToShow();

    engine::GameObject& root = scene.createObject(how_to_play_popup::kTemplateName);
    engine::RectTransform::of(root).setSizeDelta(kCard);
    auto& popup = root.addComponent<Brisel::Popup>();
    root.addComponent<engine::Animator>(engine::AnimatorPresets::popup());
    auto& controller = root.addComponent<HowToPlayController>();
    controller.JapObject = &buildSet(root, "JapObject", "PlayJap", pages, true);
    controller.EngObject = &buildSet(root, "EngObject", "PlayEng", pages, false);
    // The opening text is a literal and does not follow kPageCount if the number of pages changes.
    controller.pagenotext = &scene_kit::label(root, "PageText", "1/8", {0, kFooterY}, {200, 80}, 48);

    // The footer and the buttons are created after both page sets so that they are drawn over the
    // cards, which would otherwise cover them.
    engine::Handle<HowToPlayController> turner = &controller;
    engine::Button& next = scene_kit::button(root, HowToPlayController::kNextButtonName, "UI/button", {300, kFooterY},
                                             {280, 96}, [turner]() {
                                                 if (turner) turner->NextButton();
                                             });
    next.targetGraphic()->setColor(kNextTint);
    scene_kit::label(next.gameObject(), "Text", texts::get(TextId::NextPage, japanese), {-28, 7}, {190, 90}, 42);
    // The arrow lies on top of the button, so it must not take the press itself.
    scene_kit::picture(next.gameObject(), "Arrow", "UI/icon_next", {88, 7}, {56, 56}).setRaycastTarget(false);

    engine::Handle<Brisel::Popup> closer = &popup;
    // The button spans x 375 to 485, clear of the 640-wide title, which ends at 320, and inside
    // the card's edge at 510.
    scene_kit::button(root, "CloseButton", "UI/close_button", {430, kHeaderY}, {110, 110}, [closer]() {
        if (closer) closer->Close();
    });
    return root;
}

}  // namespace

// Adds the template without looking for an existing one; registerGameTemplates makes that check
// before it calls this.
void registerHowToPlayTemplate(engine::Engine& engine) {
    engine.templates().add(how_to_play_popup::kTemplateName, howToPlayPopup);
}
