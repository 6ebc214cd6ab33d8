#pragma once
// Work handed to the frame loop from other threads (ad network events).
// post() is safe from any thread; the engine drains the queue at the input
// stage of each frame, in posting order. Work posted while draining runs in
// the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs everything posted so far; returns how many ran. Engine only.
    std::size_t drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;  // kept to reuse its storage
};

}  // namespace engine
