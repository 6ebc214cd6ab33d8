/*
 * Carries a dialog from opening to destruction. Opening lays a background and remembers it in
 * m_background; closing marks the popup, plays its animation and leaves the removal of both
 * objects to RunPopupDestroy. openOfKind and releaseGamePause scan the engine's objects and read
 * closing_, so a popup that is still animating shut no longer counts as open.
 */
#include "popups/popup.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "state/data_base.h"
#include "state/well_known_names.h"

namespace Brisel {

void Popup::Open() { AddBackground(); }
void Popup::Open2() { AddBackground2(); }
void Popup::AddBackground() { layBackground(backgroundColor, "PopupBackground"); }
void Popup::AddBackground2() { layBackground(backgroundColor2, "PopupBackground2"); }

void Popup::layBackground(engine::Color color, const char* name) {
    auto& e = engine();
    engine::GameObject* canvas = e.find(names::kCanvas, true);
    engine::GameObject& background = e.createObject(name, canvas);
    m_background = &background;
    auto& image = background.addComponent<engine::Image>(engine::Sprite::solid(color));
    // The sprite's colour carries the strength of the dimming; the tint alpha carries only the
    // fade, up to 1 here and back to 0 in RemoveBackground.
    image.setTintAlpha(0);
    image.crossFadeAlpha(1, 0.4f, false);
    background.transform().setLocalScale(engine::Vec3::one());
    auto& rect = engine::RectTransform::of(background);
    if (auto* c = canvas ? canvas->getComponent<engine::Canvas>() : nullptr)
        rect.setSizeDelta(c->size());
    else if (canvas)
        rect.setSizeDelta(engine::RectTransform::of(*canvas).size());
    // Directly behind the popup: it takes the popup's place and the popup moves one up.
    if (canvas && gameObject().parent() == canvas) background.setSiblingIndex(gameObject().siblingIndex());
}

void Popup::RemoveBackground() {
    auto* background = m_background.get();
    if (!background) return;
    if (auto* image = background->getComponent<engine::Image>()) image->crossFadeAlpha(0, 0.2f, false);
}

void Popup::playCloseAnimation() {
    auto* animator = getComponent<engine::Animator>();
    if (animator && animator->isInState("Open")) animator->play("Close");
}

Popup* Popup::openOfKind(engine::Engine& engine, std::string_view kind) {
    Popup* found = nullptr;
    // A popup that no opener made has an empty kind, so an empty search would match it.
    if (kind.empty()) return nullptr;
    engine.forEachObject([&](engine::GameObject& object) {
        // The scan visits the remaining objects even after a match; this keeps the first one
        // found.
        if (found || object.destroyQueued()) return;
        if (auto* popup = object.getComponent<Popup>(); popup && popup->isOpen() && popup->kind() == kind) found = popup;
    });
    return found;
}

void Popup::releaseGamePause() {
    // Set before the scan, which skips closing popups, so this one cannot count as a holder. With
    // two holders open, closing the first leaves bGamePause set and closing the second clears it.
    closing_ = true;
    holdsGamePause = false;
    bool held = false;
    engine().forEachObject([&](engine::GameObject& object) {
        if (held || object.destroyQueued()) return;
        if (auto* popup = object.getComponent<Popup>(); popup && popup->isOpen() && popup->holdsGamePause) held = true;
    });
    if (!held) DataBase::bGamePause = false;
}

void Popup::Close() {
    releaseGamePause();
    playCloseAnimation();
    RemoveBackground();
    startTask(RunPopupDestroy());
}

void Popup::Close2() {
    // Marks the popup only; unlike Close, this leaves bGamePause as it is.
    markClosing();
    playCloseAnimation();
    engine::Log::info("Scene;" + DataBase::SceneName);
    if (DataBase::SceneName == names::kGameScene) {
        // opened as a window there: no background to fade
        if (onWindowClosed) onWindowClosed();
    } else {
        RemoveBackground();
    }
    startTask(RunPopupDestroy());
}

engine::Task Popup::RunPopupDestroy() {
    // A destroyTime under 0.2 s would cut the background's fade-out short.
    co_await engine::waitSeconds(destroyTime);
    if (auto* background = m_background.get()) background->destroy();
    gameObject().destroy();
}

}  // namespace Brisel
