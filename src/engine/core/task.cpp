#include "engine/core/task.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/task_scheduler.h"

namespace engine {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    TaskRecord* record = promise.record;
    // A nested routine hands control back to its caller, unless the task failed.
    if (promise.continuation && record && !record->finished) return promise.continuation;
    if (record && !promise.continuation) record->finished = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    // A failing task ends (with its callers); the frame loop goes on.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::error(std::string("frame task failed: ") + error.what());
    } catch (...) {
        Log::error("frame task failed with an unknown exception");
    }
    if (record) record->finished = true;
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    child.promise().record = parent.promise().record;
    child.promise().continuation = parent;
    return child;
}

bool WaitAwaiter::await_suspend(Task::Handle waiting) {
    TaskRecord* record = waiting.promise().record;
    if (!record || !record->scheduler) return false;  // not run by a scheduler: nothing to wait on
    record->wait = std::move(request);
    record->scheduler->beginWait(*record, waiting);
    return true;
}

}  // namespace engine
