#pragma once
// The state machine an Animator runs: named states, each playing one clip,
// and transitions between them, taken when a trigger is set or when the
// state's clip has played to its end. The first state added is the default
// (the one an Animator enters when it is enabled). A controller is shared
// by every copy of a template, so it is built once and kept const.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

struct AnimatorTransition {
    std::optional<std::string> from;  // none: from any state (itself included)
    std::string to;
    std::string trigger;              // empty: at the end of the from state's clip
};

class AnimatorController {
public:
    AnimatorController& addState(std::string name, AnimationClip clip, float speed = 1);
    AnimatorController& setDefaultState(std::string name);
    // On `trigger`, from `from`.
    AnimatorController& addTransition(std::string from, std::string to, std::string trigger);
    // On `trigger`, from whatever state is playing.
    AnimatorController& addAnyStateTransition(std::string to, std::string trigger);
    // When `from` has played its clip to the end.
    AnimatorController& addExitTransition(std::string from, std::string to);

    const AnimatorState* state(std::string_view name) const;
    const AnimatorState* defaultState() const;
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::vector<AnimatorState> states_;
    std::string default_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
