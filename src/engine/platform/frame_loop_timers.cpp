#include <map>
#include <vector>

#include "engine/platform/frame_loop.h"

namespace engine {
namespace {

struct Timers {
    std::map<int, FrameLoop::Timer> byId;  // ids grow: map order is adding order
    int next = 1;
};

Timers& timers() {
    static Timers t;
    return t;
}

}  // namespace

int FrameLoop::addTimer(Timer timer) {
    const int id = timers().next++;
    timers().byId.emplace(id, std::move(timer));
    return id;
}

void FrameLoop::removeTimer(int id) { timers().byId.erase(id); }

void FrameLoop::runTimers() {
    // a timer may add or remove timers: walk a snapshot of the ids
    std::vector<int> ids;
    for (const auto& [id, timer] : timers().byId) ids.push_back(id);
    for (int id : ids) {
        auto it = timers().byId.find(id);
        if (it == timers().byId.end()) continue;
        FrameLoop::Timer timer = it->second;  // a copy: the timer may remove itself
        timer();
    }
}

}  // namespace engine
