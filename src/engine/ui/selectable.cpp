/*
 * Reduces the pointer, selection and interactable flags to one State and fades the target graphic
 * to its colour. Handlers set a flag and then call refreshState(), while update() compares with
 * shown_ to catch changes that reach no handler. A press only asks UiEvents for the selection;
 * selected_ itself changes in onSelect() and onDeselect().
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_events.h"

namespace engine {

void Selectable::awake() { targetGraphic(); }

Graphic* Selectable::targetGraphic() const {
    // Retried until a Graphic is found. After setTargetGraphic() the search stops, even if it was
    // given null.
    if (!targetSet_ && !target_) target_ = getComponent<Graphic>();
    return target_.get();
}

void Selectable::onEnable() { refreshState(true); }

void Selectable::onDisable() {
    // Forgets the pointer so that enabling again does not show a stale press; selected_ is kept.
    inside_ = down_ = false;
    refreshState(true);
}

void Selectable::update() {
    // A CanvasGroup above may have changed interactable.
    if (currentState() != shown_) refreshState(false);
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::interactableAt(gameObject()); }

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // interactable_ is already off, so a refresh during the deselection shows Disabled.
    if (!on && selected_) UiEvents::of(engine()).setSelected(nullptr);
    refreshState(false);
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    targetSet_ = true;
    refreshState(true);
}

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    refreshState(false);
}

Selectable::State Selectable::currentState() const {
    // The order is the priority: a selected button under the pointer shows Selected, not
    // Highlighted.
    if (!isInteractable()) return State::Disabled;
    if (down_) return State::Pressed;
    if (selected_) return State::Selected;
    if (inside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::refreshState(bool instant) {
    // Stored before the early return; otherwise update() would see a difference every frame on an
    // object without a tint.
    shown_ = currentState();
    Graphic* target = targetGraphic();
    if (transition_ != Transition::ColorTint || !target) return;
    Color c = colors_.normalColor;
    switch (shown_) {
    case State::Normal: c = colors_.normalColor; break;
    case State::Highlighted: c = colors_.highlightedColor; break;
    case State::Pressed: c = colors_.pressedColor; break;
    case State::Selected: c = colors_.selectedColor; break;
    case State::Disabled: c = colors_.disabledColor; break;
    }
    const float k = colors_.colorMultiplier;
    c = {c.r * k, c.g * k, c.b * k, c.a * k};
    target->crossFadeColor(c, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::onPointerEnter(PointerEventData&) {
    inside_ = true;
    refreshState(false);
}

void Selectable::onPointerExit(PointerEventData&) {
    inside_ = false;
    refreshState(false);
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    down_ = true;
    UiEvents::of(engine()).setSelected(&gameObject());
    refreshState(false);
}

void Selectable::onPointerUp(PointerEventData&) {
    // Cleared without asking isInteractable(), so a button disabled during a press does not stay
    // down.
    down_ = false;
    refreshState(false);
}

void Selectable::onSelect() {
    selected_ = true;
    refreshState(false);
}

void Selectable::onDeselect() {
    selected_ = false;
    refreshState(false);
}

}  // namespace engine
