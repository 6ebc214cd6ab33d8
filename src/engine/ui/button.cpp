/*
 * A pointer click and a direct press() share one guarded path to the handlers.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.invoke();
}

void Button::onPointerClick(PointerEventData&) { press(); }

}  // namespace engine
