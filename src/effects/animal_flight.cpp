/*
 * Moves copies of an animal's picture from one point to another and pops the counter when each
 * arrives. fly() only adds an entry to the shared list and starts the task if none is running;
 * move() then ages and places every entry once a frame, and afterwards removes the finished ones.
 */
#include "effects/animal_flight.h"

#include <algorithm>

#include "effects/block_feel.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void AnimalFlight::fly(const engine::Sprite& animal, engine::Vec2 from, engine::Vec2 to, float size,
                       engine::ObjectHandle counter) {
    engine::GameObject& o = gameObject().createChild("RescuedAnimal");
    auto& rect = engine::RectTransform::of(o);
    rect.setAnchorMin({0.5f, 0});
    rect.setAnchorMax({0.5f, 0});
    rect.setSizeDelta({size, size});
    rect.setAnchoredPosition(from);
    o.addComponent<engine::Image>(animal).setRaycastTarget(false);
    flights_.push_back({&o, counter, from, to, size, 0});
    if (!running_) {
        running_ = true;
        task_ = startTask(move());
    }
}

engine::Task AnimalFlight::move() {
    while (!flights_.empty()) {
        co_await engine::endOfFrame();
        const float dt = engine().time().deltaTime();
        for (auto& f : flights_) {
            auto* o = f.object.get();
            // An entry whose object is already gone is skipped here and removed below, where its
            // counter still pops.
            if (!o) continue;
            f.age += dt;
            auto& rect = engine::RectTransform::of(*o);
            if (f.age < kHop) {
                // a happy hop on the spot: up and back in a parabola
                const float u = f.age / kHop;
                // 4u(1-u) is 0 at both ends and 1 halfway, so a size of 100 rises 60 units at 0.15
                // s and is back at its start when the flight begins.
                rect.setAnchoredPosition({f.from.x, f.from.y + 4 * u * (1 - u) * f.size * 0.6f});
                continue;
            }
            const float u = std::min((f.age - kHop) / kFly, 1.0f);
            // Smoothstep: slow at both ends, so the move and the shrink to 0.6 of the size start
            // and stop gently.
            const float eased = u * u * (3 - 2 * u);
            const float arc = 4 * u * (1 - u) * 120;  // a lift over the straight line
            rect.setAnchoredPosition(
                {f.from.x + (f.to.x - f.from.x) * eased, f.from.y + (f.to.y - f.from.y) * eased + arc});
            const float s = 1 - 0.4f * eased;
            rect.setSizeDelta({f.size * s, f.size * s});
        }
        std::erase_if(flights_, [](Flight& f) {
            auto* o = f.object.get();
            if (o && f.age < kHop + kFly) return false;
            if (auto* counter = f.counter.get())
                if (auto* feel = counter->getComponent<BlockFeel>()) feel->pop();
            if (o) o->destroy();
            return true;
        });
    }
    // Reached only with an empty list, so the next fly() starts a new task.
    running_ = false;
}
