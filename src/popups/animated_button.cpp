/*
 * Turns a pointer-down into an animator trigger and a click that runs later as a task of this
 * component.
 */
#include "popups/animated_button.h"

#include "engine/core/game_object.h"

namespace Brisel {

void AnimatedButton::awake() { m_animator = getComponent<engine::Animator>(); }

void AnimatedButton::onPointerDown(engine::PointerEventData&) { Press(); }

void AnimatedButton::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Without an animator only the animation is lost; the click still follows.
    if (engine::Animator* animator = m_animator.get()) animator->setTrigger("Pressed");
    startTask(InvokeOnClickAction());
}

engine::Task AnimatedButton::InvokeOnClickAction() {
    co_await engine::waitSeconds(kClickDelaySeconds);
    m_OnClick.invoke();
}

}  // namespace Brisel
