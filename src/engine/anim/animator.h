#pragma once
// Plays an AnimatorController on its object. When enabled it enters the
// default state at time 0 (and shows that pose at once); then, once a frame
// after the frame steps (so an animation wins over a behaviour that set the
// same property in its update):
//   1. a set trigger that a transition from the current state (or from any
//      state) waits for is used up and that transition taken;
//   2. the state's time moves on by the frame's game time x speed (real time
//      with UpdateMode::UnscaledTime, for UI that must move during an ad);
//   3. a clip played to its end takes the state's exit transition, if any;
//      otherwise it holds its last pose;
//   4. the current state's clip is applied.
// Triggers that nothing waits for stay set until used or reset.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    enum class UpdateMode { GameTime, UnscaledTime };

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

    const AnimatorController* controller() const { return controller_.get(); }
    void setController(std::shared_ptr<const AnimatorController> controller);

    // Switches at once (time 0 unless given) and applies that pose. An unknown state is logged and ignored.
    void play(std::string_view state, float seconds = 0);
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool isTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }

    const std::string& currentState() const { return state_; }
    bool isInState(std::string_view name) const { return state_ == name; }
    float stateTime() const { return time_; }
    // Time over the clip's length: 1 once a clip has played through.
    float normalizedTime() const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    UpdateMode updateMode() const { return mode_; }
    void setUpdateMode(UpdateMode mode) { mode_ = mode; }

protected:
    void onEnable() override;
    void lateUpdate() override;

private:
    void enter(const AnimatorState& state, float seconds);
    void step(float dt);
    void applyPose();
    const AnimatorState* current() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::string state_;
    float time_ = 0;
    float speed_ = 1;
    UpdateMode mode_ = UpdateMode::GameTime;
    std::set<std::string, std::less<>> triggers_;
};

}  // namespace engine
