#pragma once
// Frame tasks: C++20 coroutines that run across frames.
//
//   engine::Task blink() {
//       show(1);
//       co_await engine::waitSeconds(0.2f);   // game time: stands still at time scale 0
//       show(0);
//   }
//   startTask(blink());                      // first step runs before startTask returns
//
// A Task is move-only and does nothing until it is started by a component
// (which owns it) or awaited by a running task (a nested routine).
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct TaskRecord;

class [[nodiscard]] Task {
public:
    struct promise_type {
        TaskRecord* record = nullptr;           // shared by a routine and the routines it awaits
        std::coroutine_handle<> continuation;   // the awaiting routine, if nested

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a task runs it as a nested routine; the awaiting task goes on when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // The scheduler takes the coroutine over when the task is started.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a suspended task waits for.
enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
};

// The awaitable behind every wait; the scheduler resumes the task when the wait is over.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const { return request.kind == WaitKind::Until && (!request.predicate || request.predicate()); }
    bool await_suspend(Task::Handle waiting);
    void await_resume() const noexcept {}
};

// Resume in the next frame, after the frame steps.
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
// Resume at the end of this frame, after drawing (next frame's end if already past it).
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
// Resume once this many seconds of game time have passed (frozen at time scale 0).
inline WaitAwaiter waitSeconds(double seconds) { return {{WaitKind::GameSeconds, seconds, {}}}; }
// Resume once this many seconds of unscaled time have passed (runs on at time scale 0).
inline WaitAwaiter waitRealSeconds(double seconds) { return {{WaitKind::RealSeconds, seconds, {}}}; }
// Go on at once if the predicate holds, else test it once per frame, after the frame steps.
inline WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {{WaitKind::Until, 0, std::move(predicate)}};
}

}  // namespace engine
