/*
 * Turns changes of a component's state into lifecycle calls. refreshState() compares what the
 * component should be now with awoken_ and live_ and runs awake, onEnable or onDisable for the
 * difference, so calling it again with nothing changed runs no step. run() catches what a step
 * throws, and the flags set before the call stay set. startTask() names this component as the
 * task's owner, which lets its tasks be stopped together. object_ is used unchecked and must be
 * set first.
 */
#include "engine/core/component.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

const char* stepName(int step) {
    // Indexed by the value of Component::Step, so the two orders must agree.
    static const char* const names[] = {"awake", "onEnable", "start", "update", "lateUpdate", "onDisable", "onDestroy"};
    return names[step];
}

}  // namespace

Transform& Component::transform() const { return object_->transform(); }

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshState();
}

TaskHandle Component::startTask(Task task) {
    if (!object_->activeInHierarchy()) {
        Log::warning("frame task not started: \"" + object_->name() + "\" is inactive");
        return {};
    }
    TaskHandle handle = engine().tasks().start(std::move(task), this);
    // Going at the end of the frame: the first step ran, no later one will.
    if (destroyQueued_ || object_->destroyQueued()) handle.stop();
    return handle;
}

void Component::stopAllTasks() { engine().tasks().stopOwnedBy(this); }

void Component::refreshState() {
    if (inBatch_) return;
    const bool objectActive = object_->activeInHierarchy() && !destroyQueued_;
    // A deactivated object's tasks end: they do not resume when it comes back.
    if (!objectActive && awoken_) engine().tasks().stopOwnedBy(this);
    if (objectActive && !awoken_) {
        // Set before the call, so a state change made inside awake() does not run awake() again.
        awoken_ = true;
        run(Step::Awake);
    }
    // Read afresh, because awake() may have disabled the component or deactivated its object;
    // onEnable is then skipped.
    const bool want = enabled_ && awoken_ && object_->activeInHierarchy() && !destroyQueued_;
    if (want && !live_) {
        // Set first: if onEnable() disables the component, the nested refreshState() sees it live
        // and runs onDisable at once.
        live_ = true;
        run(Step::OnEnable);
    } else if (!want && live_) {
        live_ = false;
        run(Step::OnDisable);
    }
}

void Component::run(Step step) {
    try {
        switch (step) {
            case Step::Awake: awake(); break;
            case Step::OnEnable: onEnable(); break;
            case Step::Start: start(); break;
            case Step::Update: update(); break;
            case Step::LateUpdate: lateUpdate(); break;
            case Step::OnDisable: onDisable(); break;
            case Step::OnDestroy: onDestroy(); break;
        }
    } catch (const std::exception& error) {
        Log::error(std::string(stepName(static_cast<int>(step))) + " of \"" + object_->name() +
                   "\" failed: " + error.what());
    } catch (...) {
        Log::error(std::string(stepName(static_cast<int>(step))) + " of \"" + object_->name() + "\" failed");
    }
}

}  // namespace engine
