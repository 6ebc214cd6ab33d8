#pragma once
// AdEventWorker: the ad network's own thread. Jobs (load results, show
// events) run there in order of their due time, then of posting; a job
// posted with a delay stands for the network's latency and waits it out in
// real time.
//
// Determinism for tests and scripts: drain() makes every queued job due at
// once and returns when the thread is idle (also after the jobs those jobs
// posted); with waitForDelivery on, every post() from another thread
// drains before it returns. No caller ever sleeps on the clock.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

class AdEventWorker {
public:
    using Job = std::function<void()>;

    AdEventWorker();
    // Stops the thread; jobs not yet run are dropped.
    ~AdEventWorker();
    AdEventWorker(const AdEventWorker&) = delete;
    AdEventWorker& operator=(const AdEventWorker&) = delete;

    void post(Job job, double delaySeconds = 0);
    // From the worker itself it returns at once (the jobs run after the current one).
    void drain();
    void setWaitForDelivery(bool wait);
    bool waitForDelivery() const;

    std::thread::id threadId() const { return thread_.get_id(); }
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<Clock::time_point, std::uint64_t>;  // due, then posting order

    void run();
    static void runLogged(Job& job);
    bool idle() const { return jobs_.empty() && !busy_; }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idleChanged_;
    std::map<Key, Job> jobs_;
    std::uint64_t posted_ = 0;
    int draining_ = 0;  // while above 0 every job is due
    bool busy_ = false;
    bool stop_ = false;
    bool waitForDelivery_ = false;
    std::thread thread_;  // last: starts once everything above is ready
};
