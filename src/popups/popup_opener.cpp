#include "popups/popup_opener.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "popups/popup.h"
#include "state/well_known_names.h"

namespace Brisel {

engine::GameObject* copyPopupUnder(engine::Engine& engine, const engine::Template& popup, engine::Canvas* canvas) {
    // One of a kind: a second tap (or the start window's tap landing on the
    // same button) must not lay a second copy over the first.
    if (popup && Popup::openOfKind(engine, popup.name())) return nullptr;
    engine::GameObject* copy = engine.instantiate(popup);
    if (!copy) return nullptr;
    if (auto* behaviour = copy->getComponent<Popup>()) behaviour->setKind(popup.name());
    copy->setActive(true);
    copy->transform().setLocalScale({0, 0, 0});
    if (canvas) copy->setParent(&canvas->gameObject());
    return copy;
}

void PopupOpener::awake() {
    if (auto* object = engine().find(names::kCanvas, true)) m_canvas = object->getComponent<engine::Canvas>();
}

void PopupOpener::OpenPopup() {
    engine::GameObject* copy = copyPopupUnder(engine(), popupPrefab, m_canvas.get());
    if (!copy) return;
    if (auto* popup = copy->getComponent<Popup>()) popup->Open();
}

engine::GameObject* PopupOpener::OpenWindow() {
    bWindow = true;
    return copyPopupUnder(engine(), popupPrefab, m_canvas.get());
}

void PopupOpener::CloseWindow() {
    bWindow = false;
    if (auto* window = engine().find(kWindowName, true)) window->destroy();
}

}  // namespace Brisel
