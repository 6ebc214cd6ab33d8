/*
 * One mutex guards the queue and its flags, and jobs run with it released, so a job may post more.
 * wake_ tells the worker that the queue, draining_ or stop_ changed; idleChanged_ tells drainers
 * to look at idle() again.
 */
#include "ads/network/ad_event_worker.h"

AdEventWorker::AdEventWorker() : thread_([this] { run(); }) {}

AdEventWorker::~AdEventWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdEventWorker::post(Job job, double delaySeconds) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    bool wait = false;
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace(Key{Clock::now() + delay, posted_++}, std::move(job));
        wait = waitForDelivery_;
    }
    wake_.notify_all();
    if (wait) drain();
}

void AdEventWorker::drain() {
    if (onWorkerThread()) return;
    std::unique_lock lock(mutex_);
    ++draining_;
    wake_.notify_all();
    // The stop_ test frees a drainer when the worker leaves jobs in the queue.
    idleChanged_.wait(lock, [this] { return idle() || stop_; });
    --draining_;
}

void AdEventWorker::setWaitForDelivery(bool wait) {
    std::lock_guard lock(mutex_);
    waitForDelivery_ = wait;
}

bool AdEventWorker::waitForDelivery() const {
    std::lock_guard lock(mutex_);
    return waitForDelivery_;
}

void AdEventWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (jobs_.empty()) {
            idleChanged_.notify_all();
            wake_.wait(lock);
            continue;
        }
        auto next = jobs_.begin();
        // Draining skips the wait but not the order: jobs due in 0.1 s and 0.3 s still run in that
        // order.
        if (draining_ == 0 && next->first.first > Clock::now()) {
            wake_.wait_until(lock, next->first.first);
            continue;
        }
        Job job = std::move(next->second);
        jobs_.erase(next);
        // With the job out of the map, busy_ alone keeps idle() false until it returns.
        busy_ = true;
        lock.unlock();
        runLogged(job);
        lock.lock();
        busy_ = false;
    }
    idleChanged_.notify_all();
}
