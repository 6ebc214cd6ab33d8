#include "state/settings_flush.h"

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/store/prefs.h"

namespace SettingsFlush {
namespace {

struct Debounce {
    const engine::Engine* engine = nullptr;
    double lastFlush = 0;
    bool flushed = false;  // lastFlush holds a time
    engine::TaskHandle waiting;  // the flush due at the end of the second
};

Debounce& debounce() {
    static Debounce d;
    return d;
}

void flushNow(engine::Engine& engine) {
    Debounce& d = debounce();
    d.lastFlush = engine.time().unscaledTime();
    d.flushed = true;
    engine::Prefs::store().flush();
}

engine::Task flushLater(engine::Engine& engine, double seconds) {
    co_await engine::waitRealSeconds(seconds);
    flushNow(engine);
}

}  // namespace

void request(engine::Engine& engine) {
    Debounce& d = debounce();
    const double now = engine.time().unscaledTime();
    // Another engine (or a new one at the same place, its time starting again) starts afresh.
    if (d.engine != &engine || (d.flushed && now < d.lastFlush)) {
        d = Debounce{};
        d.engine = &engine;
    }
    if (d.waiting.running()) return;
    const double quiet = d.flushed ? now - d.lastFlush : kInterval;
    if (quiet >= kInterval) {
        flushNow(engine);
        return;
    }
    d.waiting = engine.tasks().start(flushLater(engine, kInterval - quiet), nullptr);
}

}  // namespace SettingsFlush
