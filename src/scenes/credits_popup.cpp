/*
 * Describes the credits dialog as a template: registerCreditsTemplate hands the builder
 * creditsPopup to the engine under the template's name, and the builder puts the panel, popup
 * behaviour, animation, texts and close button on one root. The language is read when the builder
 * runs.
 */
#include "scenes/credits_popup.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/core/engine.h"
#include "engine/platform/resources.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/scene_kit.h"
#include "popups/popup.h"
#include "state/data_base.h"
#include "state/texts.h"

namespace {

using engine::Vec2;

constexpr Vec2 kCard{960, 1320};
// Shared by the title and the close button, which keeps them in one row.
constexpr float kHeaderY = 528;

// A text that cannot be loaded gives an empty body rather than a failure.
std::string creditsText(bool japanese) {
    auto text = engine::Resources::loadText(japanese ? "Credits/credits_ja" : "Credits/credits_en");
    return text ? *text : std::string();
}

engine::GameObject& creditsPopup(engine::Scene& scene) {
    const bool japanese = DataBase::LangJapanese;
    engine::GameObject& root = scene.createObject(credits_popup::kTemplateName);
    engine::RectTransform::of(root).setSizeDelta(kCard);
    root.addComponent<engine::Image>(engine::Sprites::get("UI/popup_panel"));
    auto& popup = root.addComponent<Brisel::Popup>();
    // Popup looks for the animator on its own object when closing, so it belongs on the root.
    root.addComponent<engine::Animator>(engine::AnimatorPresets::popup());
    scene_kit::label(root, "Title", texts::get(TextId::CreditsTitle, japanese), {0, kHeaderY}, {600, 110}, 60);
    engine::Text& body = scene_kit::label(root, "Body", creditsText(japanese), {0, -100}, {840, 1000}, 30,
                                          scene_kit::kCocoa, engine::TextAnchor::UpperLeft);
    // The body is 840 wide on a 960 card; unwrapped, a long line could run off it.
    body.setWrap(true);

    // The handle tests empty once the popup is gone, where a captured reference would dangle.
    engine::Handle<Brisel::Popup> closer = &popup;
    scene_kit::button(root, "CloseButton", "UI/close_button", {400, kHeaderY}, {110, 110}, [closer]() {
        if (closer) closer->Close();
    });
    return root;
}

}  // namespace

void registerCreditsTemplate(engine::Engine& engine) {
    engine.templates().add(credits_popup::kTemplateName, creditsPopup);
}
