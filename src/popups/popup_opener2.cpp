/*
 * Looks up the canvas on creation; OpenPopup then copies the template under it and opens the copy.
 */
#include "popups/popup_opener2.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "state/well_known_names.h"

namespace Brisel {

void PopupOpener2::awake() {
    if (auto* object = engine().find(names::kCanvas, true)) m_canvas = object->getComponent<engine::Canvas>();
}

void PopupOpener2::OpenPopup() {
    engine::GameObject* copy = copyPopupUnder(engine(), popupPrefab, m_canvas.get());
    if (!copy) return;
    // A copy without a Popup stays in place, but nothing lays a background for it.
    if (auto* popup = copy->getComponent<Popup>()) popup->Open();
}

}  // namespace Brisel
