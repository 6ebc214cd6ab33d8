/*
 * Both fades go through startFade, which replaces the running task with a new RunFade that moves
 * the canvas group's alpha once a frame.
 */
#include "popups/fader.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Brisel {

void Fader::awake() {
    m_canvasGroup = getComponent<engine::CanvasGroup>();
    if (!m_canvasGroup)
        engine::Log::warning("Fader on \"" + gameObject().name() + "\" has no CanvasGroup to fade; add one beside it");
}

void Fader::FadeIn() { startFade(1, true); }
void Fader::FadeOut() { startFade(0, false); }

void Fader::startFade(float target, bool usableAtEnd) {
    if (!m_canvasGroup) return;
    // Two fades left running together would both write alpha each frame.
    fade_.stop();
    fade_ = startTask(RunFade(target, usableAtEnd));
}

engine::Task Fader::RunFade(float target, bool usableAtEnd) {
    const engine::Time& time = engine().time();
    // Starting from the current alpha avoids a jump: a 0.5 s fade-out from 0.4 stands at 0.2 after
    // 0.25 s.
    const float a0 = m_canvasGroup->alpha();
    float t = 0;
    while (t < duration) {
        t += time.deltaTime();
        // The group may be gone after a wait, so the handle is tested again.
        if (!m_canvasGroup) co_return;
        m_canvasGroup->setAlpha(a0 + (target - a0) * std::min(t / duration, 1.0f));
        co_await engine::endOfFrame();
    }
    if (!m_canvasGroup) co_return;
    m_canvasGroup->setAlpha(target);
    m_canvasGroup->setInteractable(usableAtEnd);
    m_canvasGroup->setBlocksRaycasts(usableAtEnd);
}

}  // namespace Brisel
