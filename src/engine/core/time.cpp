#include "engine/core/time.h"

namespace engine {

void Time::beginFrame(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    const double scaled = unscaledSeconds * timeScale_;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    deltaTime_ = static_cast<float>(scaled);
    // Sums are kept in double so that long sessions do not drift off whole frames.
    unscaledTime_ += unscaledSeconds;
    time_ += scaled;
}

}  // namespace engine
