/*
 * Runs the spin as a task that sets the rotation anew each frame from the angle saved at the
 * start, while m_spinning bars a second spin until the task ends or onDisable clears it.
 */
#include "screens/common/spin_wheel.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Brisel {

void SpinWheel::Spin() {
    // An inactive wheel cannot run the spin: it would be left spinning for ever.
    if (m_spinning || !gameObject().activeInHierarchy()) return;
    m_spinning = true;
    start_ = transform().localRotation();
    spin_ = startTask(RunSpin(start_));
}

float SpinWheel::progress(float t) const { return curve ? curve(t) : t; }

engine::Task SpinWheel::RunSpin(float start) {
    const engine::Time& time = engine().time();
    float t = 0;
    while (t < kSpinSeconds) {
        transform().setLocalRotation(start + progress(t / kSpinSeconds) * kSpinDegrees);
        t += time.deltaTime();
        co_await engine::endOfFrame();
    }
    // The last frame of the loop falls before the full time, so the exact end angle is set here,
    // whatever the curve gave.
    transform().setLocalRotation(start + kSpinDegrees);
    m_spinning = false;
}

void SpinWheel::onDisable() {
    if (!m_spinning) return;
    spin_.stop();
    transform().setLocalRotation(start_ + kSpinDegrees);
    m_spinning = false;
}

}  // namespace Brisel
