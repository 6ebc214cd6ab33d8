#pragma once
// Runs the frame tasks: keeps each started task, resumes it when its wait is
// over, and destroys it when it ends, fails or is stopped (with its owner).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"

namespace engine {

class Component;
class Time;
class TaskScheduler;

// One started task and what it waits for. Internal to the scheduler.
struct TaskRecord {
    TaskScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    Task::Handle root;
    std::coroutine_handle<> resumePoint;   // the innermost routine that is waiting
    WaitRequest wait;
    std::uint64_t waitFrame = 0;           // frame in which the wait began
    std::uint64_t waitEpoch = 0;           // end-of-frame pass in which the wait began
    double until = 0;                      // game or unscaled time at which a delay ends
    bool running = false;                  // inside resume(): destruction must wait
    bool finished = false;
    bool cancelled = false;
};

class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task's first step at once; it then belongs to `owner` (may be null: the engine's).
    TaskHandle start(Task task, const Component* owner);
    void stopOwnedBy(const Component* owner);
    void stopAll();
    std::size_t activeCount() const;

    // Frame stages, called by the engine.
    void resumeFrameWaits();   // next frame, delays, wait-until
    void resumeEndOfFrame();   // end of frame; also drops finished tasks

    // Used by the awaitables and task handles.
    void beginWait(TaskRecord& record, std::coroutine_handle<> waiting);
    void stop(TaskRecord& record);

private:
    bool due(const TaskRecord& record) const;
    void resume(TaskRecord& record);
    void destroy(TaskRecord& record);

    const Time& time_;
    std::vector<std::shared_ptr<TaskRecord>> records_;
    std::uint64_t endOfFrameEpoch_ = 0;
    int walking_ = 0;
};

}  // namespace engine
