#pragma once
// Fader: fades the control group of its scene object in or out over
// `duration` seconds of game time. A group faded in ends interactable and
// taking touches; one faded out ends neither. A new fade replaces one still
// running, and a fade of no duration lands on its end state at once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/ui/canvas_group.h"

namespace Brisel {

class Fader : public engine::Component {
public:
    float duration = 0.5f;
    engine::Handle<engine::CanvasGroup> m_canvasGroup;  // of the same scene object, looked up on creation

    void FadeIn();
    void FadeOut();

protected:
    void awake() override;

private:
    void startFade(float target, bool usableAtEnd);
    engine::Task RunFade(float target, bool usableAtEnd);

    engine::TaskHandle fade_;
};

}  // namespace Brisel
