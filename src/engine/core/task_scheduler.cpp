/*
 * Drives coroutines across frames, with one shared TaskRecord per started task. start() runs the
 * first step; a wait inside a step comes back through beginWait(), which notes where and when to
 * go on. The two frame stages pick the records that are ready and hand them to resume(), which
 * destroys the coroutine once it has finished or been cancelled. Finished records stay listed
 * until an end-of-frame pass clears them out.
 */
#include "engine/core/task_scheduler.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Sums of fixed steps land a hair below the exact delay (12 × 1/60 < 0.2).
constexpr double kTimeTolerance = 1e-6;

}  // namespace

TaskScheduler::TaskScheduler(const Time& time) : time_(time) {}

// Frees the coroutine frames while the scheduler and its records still exist.
TaskScheduler::~TaskScheduler() { stopAll(); }

TaskHandle TaskScheduler::start(Task task, const Component* owner) {
    Task::Handle root = task.release();
    if (!root) return {};
    auto record = std::make_shared<TaskRecord>();
    record->scheduler = this;
    record->owner = owner;
    record->root = root;
    record->resumePoint = root;
    // Must be set before the first step, because a wait finds its scheduler through this pointer.
    root.promise().record = record.get();
    // Listed before the first step, so stopOwnedBy() and stopAll() can find the task even while
    // that step runs.
    records_.push_back(record);
    resume(*record);
    return TaskHandle(record);
}

void TaskScheduler::beginWait(TaskRecord& record, std::coroutine_handle<> waiting) {
    record.resumePoint = waiting;
    record.waitFrame = time_.frameCount();
    record.waitEpoch = endOfFrameEpoch_;
    if (record.wait.kind == WaitKind::GameSeconds) record.until = time_.time() + record.wait.seconds;
    if (record.wait.kind == WaitKind::RealSeconds) record.until = time_.unscaledTime() + record.wait.seconds;
}

bool TaskScheduler::due(const TaskRecord& record) const {
    // Frame waits never end in the frame in which they began.
    const bool laterFrame = time_.frameCount() > record.waitFrame;
    switch (record.wait.kind) {
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::GameSeconds: return laterFrame && time_.time() + kTimeTolerance >= record.until;
        case WaitKind::RealSeconds: return laterFrame && time_.unscaledTime() + kTimeTolerance >= record.until;
        case WaitKind::Until: return laterFrame && (!record.wait.predicate || record.wait.predicate());
        // End-of-frame waits are left to resumeEndOfFrame(), which compares epochs instead of
        // frame numbers.
        case WaitKind::EndOfFrame:
        case WaitKind::None: return false;
    }
    return false;
}

void TaskScheduler::resumeFrameWaits() {
    ++walking_;
    const std::size_t count = records_.size();  // tasks started during the walk wait for later frames
    for (std::size_t i = 0; i < count; ++i) {
        // The record lives behind a shared_ptr, so this reference holds even if a resumed task
        // starts others and records_ reallocates.
        TaskRecord& record = *records_[i];
        if (record.finished || record.running) continue;
        bool ready = false;
        // A wait-until predicate may throw; that stops its own task, and the walk goes on with the
        // others.
        try {
            ready = due(record);
        } catch (const std::exception& error) {
            Log::error(std::string("frame task wait condition failed: ") + error.what());
            stop(record);
        }
        if (ready) resume(record);
    }
    --walking_;
}

void TaskScheduler::resumeEndOfFrame() {
    ++walking_;
    // With the epoch at 4, a wait begun before this pass carries 4 and pass is 5, so it resumes;
    // one begun during the pass carries 5 and is left for pass 6.
    const std::uint64_t pass = ++endOfFrameEpoch_;  // waits begun during this pass go to the next frame's
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskRecord& record = *records_[i];
        if (record.finished || record.running) continue;
        if (record.wait.kind == WaitKind::EndOfFrame && record.waitEpoch < pass) resume(record);
    }
    --walking_;
    // Only the outermost walk erases, since removal would shift the indices of a walk still in
    // progress. Running records stay because resume() still uses them after the step.
    if (walking_ == 0) std::erase_if(records_, [](const auto& r) { return r->finished && !r->running; });
}

void TaskScheduler::resume(TaskRecord& record) {
    // Taken out before the step, because a new wait inside the step fills resumePoint and wait
    // again.
    const std::coroutine_handle<> point = std::exchange(record.resumePoint, {});
    record.wait = {};
    if (!point) return;
    record.running = true;
    point.resume();
    record.running = false;
    // Covers a step that ended or failed as well as one that stopped its own task, where stop()
    // could only set the flag.
    if (record.finished || record.cancelled) destroy(record);
}

void TaskScheduler::destroy(TaskRecord& record) {
    record.finished = true;
    record.wait = {};
    record.resumePoint = {};
    // Emptying root first means a repeated call finds nothing to destroy. Destroying the root
    // frame also destroys the Task objects it holds, and with them their nested routines.
    if (const Task::Handle root = std::exchange(record.root, {})) root.destroy();
}

void TaskScheduler::stop(TaskRecord& record) {
    if (record.finished && !record.root) return;
    record.cancelled = true;
    // A task that stops itself (or its owner) is destroyed once its step has returned.
    if (!record.running) destroy(record);
}

// A null owner matches the tasks that were started without one.
void TaskScheduler::stopOwnedBy(const Component* owner) {
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->owner == owner && !records_[i]->finished) stop(*records_[i]);
}

void TaskScheduler::stopAll() {
    for (std::size_t i = 0; i < records_.size(); ++i) stop(*records_[i]);
}

std::size_t TaskScheduler::activeCount() const {
    std::size_t count = 0;
    for (const auto& record : records_)
        if (!record->finished && !record->cancelled) ++count;
    return count;
}

}  // namespace engine
