#pragma once
// A weak handle on one started task: lets its owner stop it or ask whether it still runs.
#include <memory>

namespace engine {

struct TaskRecord;

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRecord> record) : record_(std::move(record)) {}

    // True until the task has finished, failed or been stopped.
    bool running() const;
    // Stops the task: it is destroyed and never resumed. Safe on an empty or finished handle.
    void stop();

private:
    std::weak_ptr<TaskRecord> record_;
};

}  // namespace engine
