#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle (each step only while the component is enabled and its object is
// active in the hierarchy):
//   awake()      once, when first active: at once on creation, or after the
//                whole template / scene being built is in place
//   onEnable()   after awake and whenever it becomes active again
//   start()      once, at the start of the first frame after creation
//   update()     every frame, in creation order
//   lateUpdate() every frame, after update and the frame's task waits
//   onDisable()  when it stops being active (also before destruction)
//   onDestroy()  once, at the queued destruction (children before parents)
// Its frame tasks are stopped when it is destroyed or its object is deactivated.
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    // A disabled component skips its frame steps; its tasks go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* getComponent() const;

    // Runs the task's first step now; the task then belongs to this component.
    // An inactive object cannot start tasks (a warning is logged, the task dropped);
    // on an object queued for destruction only the first step runs.
    TaskHandle startTask(Task task);
    void stopTask(TaskHandle& task) { task.stop(); }
    void stopAllTasks();

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Engine;
    friend class GameObject;

    enum class Step { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

    // Brings awake/onEnable/onDisable up to date with the object's activity.
    void refreshState();
    // Runs one lifecycle step; an exception is logged and the frame goes on.
    void run(Step step);

    GameObject* object_ = nullptr;
    std::size_t slot_ = 0;        // place in the engine's creation-order list
    std::size_t startSlot_ = 0;   // place in the list waiting for the first frame, while not started
    std::size_t batchSlot_ = 0;   // place in the list waiting for awake, while inBatch_
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;           // onEnable called without a matching onDisable
    bool started_ = false;
    bool inBatch_ = false;        // awake waits for the template or scene being built
    bool destroyQueued_ = false;
};

}  // namespace engine
