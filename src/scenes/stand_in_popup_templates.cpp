/*
 * Builds two simple cards, how-to-play and translation, and registers their builders as templates.
 * Each builder makes the card, adds its behaviour component, then the texts, and last a close
 * button bound to that behaviour. The behaviour has to be on the root before the button is made,
 * because the button looks it up there.
 */
#include "scenes/stand_in_popup_templates.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/scene_kit.h"
#include "screens/stand_in_popups.h"
#include "state/data_base.h"
#include "state/texts.h"

namespace game_scene {

namespace {

using scene_kit::kCocoa;

constexpr engine::Vec2 kCardSize{900, 1050};
// 1.5 times the 260 x 90 button picture, so it keeps its proportions.
constexpr engine::Vec2 kButtonSize{390, 135};


// The card: the popup panel picture (it takes the touches on it), its title and the animation.
engine::GameObject& card(engine::Scene& scene, const char* name, const std::string& title, engine::Vec2 size = kCardSize) {
    engine::GameObject& root = scene.createObject(name);
    auto& rect = engine::RectTransform::of(root);
    rect.setSizeDelta(size);
    root.addComponent<engine::Image>(engine::Sprites::get("UI/popup_panel"));
    root.addComponent<engine::Animator>(engine::AnimatorPresets::popup());
    // Measured from the top edge, so the title follows the card's height: 1050 gives y 420, 700
    // gives y 245.
    scene_kit::label(root, "Title", title, {0, size.y / 2 - 105}, {800, 120}, 64);
    return root;
}

engine::Text& body(engine::GameObject& root, const char* name, std::string text, float y = 80) {
    return scene_kit::label(root, name, std::move(text), {0, y}, {780, 520}, 48);
}

template <class Popup, class Method>
void action(engine::GameObject& root, const char* name, const char* caption, engine::Vec2 at, Method method) {
    // Looked up once, while building; the press goes through the handle and does nothing if the
    // popup is gone.
    engine::Handle<Popup> popup = root.getComponent<Popup>();
    auto& b = scene_kit::button(root, name, "UI/button", at, kButtonSize, [popup, method]() {
        if (auto* p = popup.get()) (p->*method)();
    });
    // Raised by 9 because the button's face sits above the picture's centre (about 0.067 of the
    // height, 135 here).
    scene_kit::label(b.gameObject(), "Text", caption, {0, 9}, kButtonSize, 48);
}

engine::GameObject& howToPlayPopup(engine::Scene& scene) {
    engine::GameObject& root = card(scene, kHowToPlayPopup, texts::get(TextId::HowToPlay));
    root.addComponent<StandInHowToPlay>();
    body(root, "Page",
         texts::get(TextId::HowToPlayRule));
    action<StandInHowToPlay>(root, "CloseButton", texts::get(TextId::Close).c_str(), {0, -380}, &StandInHowToPlay::Close);
    return root;
}

// A window over the board that leaves the word button free and lies below
// where the floating score texts start (1400 above the canvas bottom).
engine::GameObject& transPopup(engine::Scene& scene) {
    engine::GameObject& root = card(scene, kTransPopup, "", {600, 700});
    root.addComponent<StandInTranslation>();
    scene_kit::label(root, "EngText", "", {0, 280}, {540, 100}, 64);
    scene_kit::label(root, "JapText", "", {0, 30}, {520, 360}, 40, kCocoa, engine::TextAnchor::UpperLeft);
    // With a height of 135 the button's top is at -182.5, clear of the "JapText" box, which ends
    // at 30 - 180 = -150.
    action<StandInTranslation>(root, "CloseButton", texts::get(TextId::Close).c_str(), {0, -250}, &StandInTranslation::Close2);
    return root;
}

}  // namespace

void registerStandInPopupTemplates(engine::Engine& engine) {
    auto& templates = engine.templates();
    // Builders are passed as functions, so a further card needs its own builder and a line here.
    templates.add(kHowToPlayPopup, howToPlayPopup);
    templates.add(kTransPopup, transPopup);
}

}  // namespace game_scene
