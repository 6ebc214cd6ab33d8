#pragma once
// The handlers of one ad object, guarded so that a placement removing them
// (on the main thread) never races a delivery (on the network's thread):
// once clear() or set() has returned, the old handlers are never called again.
#include <mutex>
#include <utility>

template <class Handlers>
class HandlerSlot {
public:
    void set(Handlers handlers) {
        std::lock_guard lock(mutex_);
        handlers_ = std::move(handlers);
    }
    void clear() { set(Handlers{}); }

    // Runs f(handlers) while no one can change them.
    template <class F>
    void call(F&& f) {
        std::lock_guard lock(mutex_);
        f(handlers_);
    }

private:
    std::mutex mutex_;
    Handlers handlers_{};
};
