#pragma once
// AnimatedButton: on a press it plays the "Pressed" animation of its scene
// object and clicks 0.1 s of game time later, so the squash is seen first.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_handlers.h"

namespace Brisel {

class AnimatedButton : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr double kClickDelaySeconds = 0.1;

    bool interactable = true;
    engine::Callbacks<> m_OnClick;
    engine::Handle<engine::Animator> m_animator;  // of the same scene object, looked up on creation

    engine::Callbacks<>& onClick() { return m_OnClick; }

    // Only while interactable and active.
    void Press();
    engine::Task InvokeOnClickAction();

    void onPointerDown(engine::PointerEventData& event) override;

protected:
    void awake() override;
};

}  // namespace Brisel
