// The ad network's events in a browser page, which has one thread: jobs wait
// in the same queue, ordered by due time and posting, and a frame-loop timer
// runs those that are due at the start of each frame. drain() runs them all
// at once, as the threaded worker does.
#include <map>

#include "ads/network/ad_event_worker.h"
#include "engine/platform/frame_loop.h"

namespace {
std::map<const AdEventWorker*, int>& timers() {
    static std::map<const AdEventWorker*, int> ids;
    return ids;
}
}  // namespace

AdEventWorker::AdEventWorker() {
    timers()[this] = engine::FrameLoop::addTimer([this] { run(); });
}

AdEventWorker::~AdEventWorker() {
    stop_ = true;  // a job being run that destroys the network runs no other
    engine::FrameLoop::removeTimer(timers()[this]);
    timers().erase(this);
}

void AdEventWorker::post(Job job, double delaySeconds) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    jobs_.emplace(Key{Clock::now() + delay, posted_++}, std::move(job));
    if (waitForDelivery_) drain();
}

void AdEventWorker::drain() {
    if (busy_) return;  // from a job: the jobs it posted run right after it
    ++draining_;
    run();
    --draining_;
}

void AdEventWorker::setWaitForDelivery(bool wait) { waitForDelivery_ = wait; }

bool AdEventWorker::waitForDelivery() const { return waitForDelivery_; }

// The due jobs (every job while draining), including those they post.
void AdEventWorker::run() {
    if (busy_) return;
    while (!stop_ && !jobs_.empty()) {
        auto next = jobs_.begin();
        if (draining_ == 0 && next->first.first > Clock::now()) break;
        Job job = std::move(next->second);
        jobs_.erase(next);
        busy_ = true;
        runLogged(job);
        busy_ = false;
    }
}
