/*
 * Two buffers keep the lock short: post() fills one under the mutex, while drain() swaps it out
 * and runs the batch unlocked.
 */
#include "engine/core/main_thread_queue.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

std::size_t MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) return 0;
        // running_ was cleared by the last drain, so queued_ gets back an empty vector.
        running_.swap(queued_);
    }
    // Run outside the lock, so the work may post again.
    for (auto& work : running_) {
        // One failing item must not stop those after it.
        try {
            work();
        } catch (const std::exception& error) {
            Log::error(std::string("main-thread work failed: ") + error.what());
        }
    }
    const std::size_t ran = running_.size();
    running_.clear();
    return ran;
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace engine
