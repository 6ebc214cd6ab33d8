#pragma once
// Frame time. Game logic reads time from here, never from the system clock.
// The frame's times are fixed when the frame begins: a change of the time
// scale shows from the next frame on.
#include <cstdint>

namespace engine {

class Time {
public:
    // 0 freezes game time (deltaTime 0, time stands, game-time waits pause); negative counts as 0.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    float deltaTime() const { return deltaTime_; }                  // scaled seconds of this frame
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }  // real seconds of this frame
    double time() const { return time_; }                           // game seconds so far (scaled sum)
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }        // frames begun so far

    // Called by the engine at the start of each frame.
    void beginFrame(double unscaledSeconds);

private:
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
