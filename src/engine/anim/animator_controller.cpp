/*
 * Builds the tables an Animator reads: states, and one list of transitions in which an absent from
 * means any state and an empty trigger means the end of the clip. The list keeps the order of the
 * calls, and the Animator takes the first match, so earlier transitions have priority.
 */
#include "engine/anim/animator_controller.h"

namespace engine {

AnimatorController& AnimatorController::addState(std::string name, AnimationClip clip, float speed) {
    // Must run before name is moved from below. A default set earlier by setDefaultState is kept.
    if (states_.empty() && default_.empty()) default_ = name;
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::setDefaultState(std::string name) {
    default_ = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::addTransition(std::string from, std::string to, std::string trigger) {
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger)});
    return *this;
}

AnimatorController& AnimatorController::addAnyStateTransition(std::string to, std::string trigger) {
    transitions_.push_back({std::nullopt, std::move(to), std::move(trigger)});
    return *this;
}

AnimatorController& AnimatorController::addExitTransition(std::string from, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), {}});
    return *this;
}

// With duplicate names the first added wins. The pointer goes into states_, so a later addState
// may invalidate it.
const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::defaultState() const { return state(default_); }

}  // namespace engine
