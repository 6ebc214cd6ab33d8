/*
 * Opens the stage's popups through four free functions, bundled into one PopupHooks value.
 * Translation, out-of-moves and how-to-play go through opener components, while a result popup is
 * instantiated here from its template. A missing object or opener ends the call quietly.
 */
#include "scenes/stage_popup_hooks.h"

#include <utility>

#include "engine/core/engine.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "popups/popup_opener2.h"
#include "state/well_known_names.h"

namespace game_scene {

namespace {

void openTranslation(engine::GameObject& stage, std::function<void()> closed) {
    auto* opener = stage.getComponent<Brisel::PopupOpener>();
    engine::GameObject* window = opener ? opener->OpenWindow() : nullptr;
    // The callback is handed over only if a window with a Popup came up; otherwise it is dropped
    // uncalled.
    if (auto* popup = window ? window->getComponent<Brisel::Popup>() : nullptr)
        popup->onWindowClosed = std::move(closed);
}

void openOutOfMoves(engine::GameObject& stage) {
    if (auto* opener = stage.getComponent<Brisel::PopupOpener2>()) opener->OpenPopup();
}

void openHowToPlay(engine::Engine& engine) {
    if (auto* button = engine.find("HowToPlayButton"))
        if (auto* opener = button->getComponent<Brisel::PopupOpener>()) opener->OpenPopup();
}

void openResultPopup(engine::Engine& engine, const engine::Template& popup) {
    engine::GameObject* canvas = engine.find(names::kCanvas);
    engine::GameObject* copy = engine.instantiate(popup, nullptr);
    if (!copy) return;
    copy->setActive(true);
    // Starts at scale 0, as the opening animation grows the card from there.
    copy->transform().setLocalScale({0, 0, 0});
    if (canvas) copy->setParent(canvas);
    if (auto* behaviour = copy->getComponent<Brisel::Popup>()) behaviour->AddBackground();
}

}  // namespace

// Filled by position, so the order must match PopupHooks' members.
PopupHooks stagePopupHooks() { return {openTranslation, openOutOfMoves, openHowToPlay, openResultPopup}; }

}  // namespace game_scene
