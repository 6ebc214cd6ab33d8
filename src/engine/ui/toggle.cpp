/*
 * Keeps a switch's state, its check mark and its group in step. Clicks and setters meet in set,
 * which applies the group's rule, stores the state, lets the group switch the others off, starts
 * the mark's fade and finally calls the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showGraphic(true);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
    group_ = group;
    if (group) {
        group->registerToggle(*this);
        if (isOn_) group->notifyToggleOn(*this, true);
    }
}

void Toggle::onEnable() {
    Selectable::onEnable();
    // Enabling snaps the mark to the current state without a fade.
    showGraphic(true);
}

void Toggle::onDestroy() {
    if (ToggleGroup* group = group_.get()) group->unregisterToggle(*this);
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* group = group_.get();
    // The group keeps its last toggle on unless it allows none.
    if (!on && isOn_ && group && !group->allowSwitchOff()) {
        bool otherOn = false;
        for (Toggle* t : group->activeToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    if (isOn_ == on) return;
    isOn_ = on;
    // The others go off, and their listeners run, before this toggle's own listeners do.
    if (on && group) group->notifyToggleOn(*this, notify);
    showGraphic(false);
    if (notify) onValueChanged_.invoke(isOn_);
}

void Toggle::showGraphic(bool instant) {
    if (Graphic* g = graphic_.get()) g->crossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

}  // namespace engine
