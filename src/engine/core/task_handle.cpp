/*
 * Reaches a task through its weak record: once that is gone, running() is false and stop() does
 * nothing.
 */
#include "engine/core/task_handle.h"

#include "engine/core/task_scheduler.h"

namespace engine {

bool TaskHandle::running() const {
    const auto record = record_.lock();
    return record && !record->finished && !record->cancelled;
}

void TaskHandle::stop() {
    if (const auto record = record_.lock()) record->scheduler->stop(*record);
}

}  // namespace engine
