#pragma once
// SpinWheel: one Spin turns the object 270 degrees about the screen axis in
// 3 s of game time, paced by a curve over 0..1 (scene data). A Spin while the
// wheel turns is ignored. A wheel switched off mid-spin lands at once where
// the spin would have ended, so it can spin again when it comes back.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"

namespace Brisel {

class SpinWheel : public engine::Component {
public:
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr float kSpinDegrees = 270.0f;

    std::function<float(float)> curve = [](float t) { return t; };  // 0 at the start, 1 at the end
    bool m_spinning = false;

    void Spin();

protected:
    void onDisable() override;

private:
    float progress(float t) const;
    engine::Task RunSpin(float start);

    float start_ = 0;
    engine::TaskHandle spin_;
};

}  // namespace Brisel
