/*
 * Plays one controller state at a time: state_ holds its name, time_ how far its clip has run, and
 * the pose is written from those two. current() looks the name up in the controller on each use,
 * so no pointer to a state outlives a call. A step takes at most one triggered transition, moves
 * the time, takes at most one exit transition and then applies the pose.
 */
#include "engine/anim/animator.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    triggers_.clear();
    state_.clear();
    // A disabled animator stays without a state here; onEnable enters the default one later.
    if (isActiveAndEnabled()) onEnable();
}

const AnimatorState* Animator::current() const { return controller_ ? controller_->state(state_) : nullptr; }

void Animator::onEnable() {
    triggers_.clear();
    state_.clear();
    time_ = 0;
    if (!controller_) return;
    if (const AnimatorState* start = controller_->defaultState()) enter(*start, 0);
}

void Animator::play(std::string_view name, float seconds) {
    const AnimatorState* target = controller_ ? controller_->state(name) : nullptr;
    if (!target) {
        Log::warning("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(name) + "\"");
        return;
    }
    enter(*target, seconds);
}

void Animator::enter(const AnimatorState& state, float seconds) {
    state_ = state.name;
    time_ = seconds;
    applyPose();
}

float Animator::normalizedTime() const {
    const AnimatorState* s = current();
    if (!s || !(s->clip.length() > 0)) return 1;
    // time_ is not wrapped or clamped, so this passes 1 in a looping or held clip.
    return time_ / s->clip.length();
}

void Animator::lateUpdate() {
    const Time& t = engine().time();
    step(mode_ == UpdateMode::UnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void Animator::step(float dt) {
    if (!controller_) return;
    for (const AnimatorTransition& tr : controller_->transitions()) {
        if (tr.trigger.empty() || (tr.from && *tr.from != state_)) continue;
        const auto set = triggers_.find(tr.trigger);
        if (set == triggers_.end()) continue;
        const AnimatorState* target = controller_->state(tr.to);
        // The trigger is erased only after the target is found, so an unknown target leaves it set
        // for a later transition in the list.
        if (!target) continue;
        triggers_.erase(set);
        state_ = target->name;
        // The frame's time is still added below, so the new state is first shown at dt x speed,
        // not at 0.
        time_ = 0;
        break;
    }
    const AnimatorState* s = current();
    if (!s) return;
    time_ += dt * speed_ * s->speed;
    const float length = s->clip.length();
    if (!s->clip.loop() && time_ >= length) {
        for (const AnimatorTransition& tr : controller_->transitions()) {
            if (!tr.trigger.empty() || !tr.from || *tr.from != state_) continue;
            if (const AnimatorState* next = controller_->state(tr.to)) {
                // The clip's last pose is shown before the next state starts.
                s->clip.apply(gameObject(), length);
                state_ = next->name;
                // The overshoot carries over: a 0.3 s clip reaching 0.35 starts the next state at
                // 0.05.
                time_ -= length;
                break;
            }
        }
    }
    applyPose();
}

void Animator::applyPose() {
    if (const AnimatorState* s = current()) s->clip.apply(gameObject(), time_);
}

}  // namespace engine
