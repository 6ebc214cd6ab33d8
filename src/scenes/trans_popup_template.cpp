#include "scenes/trans_popup_template.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "popups/popup.h"
#include "scenes/scene_kit.h"
#include "screens/word_book/speak_button.h"
#include "screens/word_book/trans_popup_controller.h"
#include "state/data_base.h"
#include "state/texts.h"

namespace trans_popup {

namespace {

using scene_kit::kCocoa;

constexpr engine::Vec2 kCardSize{720, 840};  // the panel picture at 1.2 x, so it keeps its shape
constexpr engine::Vec2 kCardAt{0, 20};
constexpr float kHeaderY = 336;  // the middle of the picture's header band
constexpr engine::Color kCloseTint = engine::Color::bytes(0xFF, 0x9E, 0xB5);

// The window slides up from below the screen instead of growing on the spot,
// so the word's blocks stay in sight while they start to burst: it waits a
// moment, rises with a small overshoot and stands still from 0.5 s on (a
// script presses Close 0.6 s after the word). It drops away again on closing.
std::shared_ptr<const engine::AnimatorController> slideFromBelow() {
    using engine::AnimatedProperty;
    using engine::Ease;
    constexpr float kBelow = -1500;  // the card's top under the screen's bottom edge
    const engine::Vec3 below{kCardAt.x, kBelow, 0};
    const engine::Vec3 rest{kCardAt.x, kCardAt.y, 0};
    engine::AnimationClip open(0.5f);
    open.track("", AnimatedProperty::AnchoredPosition).key(0, below).key(0.2f, below, Ease::OutBack).key(0.5f, rest);
    open.track("", AnimatedProperty::UniformScale).key(0, 1);  // the opener lays it at scale 0
    engine::AnimationClip close(0.25f);
    close.track("", AnimatedProperty::AnchoredPosition).key(0, rest, Ease::InQuad).key(0.25f, below);
    auto c = std::make_shared<engine::AnimatorController>();
    c->addState("Open", std::move(open))
        .addState("Close", std::move(close))
        .addAnyStateTransition("Open", "Open")
        .addAnyStateTransition("Close", "Close");
    return c;
}

engine::GameObject& transPopup(engine::Scene& scene) {
    engine::GameObject& root = scene.createObject(kTemplateName);
    auto& rect = engine::RectTransform::of(root);
    rect.setSizeDelta(kCardSize);
    rect.setAnchoredPosition(kCardAt);
    root.addComponent<engine::Image>(engine::Sprites::get("UI/popup_panel"));
    root.addComponent<engine::Animator>(slideFromBelow());
    auto& popup = root.addComponent<Brisel::Popup>();
    auto& controller = root.addComponent<TransPopupController>();

    scene_kit::label(root, "Title", texts::get(TextId::Meaning), {0, kHeaderY}, {420, 90}, 50);
    controller.NewIcon = &scene_kit::picture(root, "NewIcon", "UI/new_badge", {-252, kHeaderY}, {144, 72}).gameObject();

    engine::Text& eng = scene_kit::label(root, "EngText", "", {0, 222}, {560, 110}, 80);
    controller.EngText = &eng;
    controller.IpaText = &scene_kit::label(root, "IpaText", "", {0, 150}, {600, 50}, 36);
    engine::Button& speak = scene_kit::button(root, "SpeakButton", "UI/icon_sound_on", {268, 222}, {96, 96});
    auto& speaker = speak.gameObject().addComponent<SpeakButton>();
    engine::Handle<SpeakButton> speakerHandle = &speaker;
    speak.onClick().add([speakerHandle]() {
        if (auto* s = speakerHandle.get()) s->Speak();
    });
    controller.Speaker = &speaker;
    engine::Text& jap =
        scene_kit::label(root, "JapText", "", {0, -60}, {600, 340}, 42, kCocoa, engine::TextAnchor::UpperLeft);
    jap.setLineSpacing(1.1f);
    controller.JapText = &jap;

    engine::Handle<Brisel::Popup> self = &popup;
    engine::Button& close = scene_kit::button(root, "CloseButton", "UI/button", {0, -322}, {390, 135}, [self]() {
        if (auto* p = self.get()) p->Close2();
    });
    close.targetGraphic()->setColor(kCloseTint);
    scene_kit::label(close.gameObject(), "Text", texts::get(TextId::Close), {0, 9}, {360, 120}, 52);
    return root;
}

}  // namespace

void registerTransPopupTemplate(engine::Engine& engine) { engine.templates().add(kTemplateName, transPopup); }

}  // namespace trans_popup
