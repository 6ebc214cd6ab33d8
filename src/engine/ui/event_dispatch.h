#pragma once
// Delivery of one pointer event to the components of an object that take it.
// A handler that throws is logged and the others still run.
#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

class EventDispatch {
public:
    // Calls `call(handler)` on every live component of `object` that is an
    // `Interface`; true when there was at least one.
    template <class Interface, class F>
    static bool execute(GameObject* object, F&& call) {
        if (!object || !object->activeInHierarchy()) return false;
        bool any = false;
        for (Component* c : object->getComponents<Component>()) {
            auto* handler = dynamic_cast<Interface*>(c);
            if (!handler || !c->isActiveAndEnabled()) continue;
            any = true;
            try {
                call(*handler);
            } catch (const std::exception& error) {
                Log::error("pointer handler on \"" + object->name() + "\" failed: " + error.what());
            }
        }
        return any;
    }

    // The first object from `object` upwards with a live `Interface`, or nullptr.
    template <class Interface>
    static GameObject* handlerOf(GameObject* object) {
        for (GameObject* o = object; o; o = o->parent())
            for (Component* c : o->getComponents<Component>())
                if (dynamic_cast<Interface*>(c) && c->isActiveAndEnabled()) return o;
        return nullptr;
    }

    // Delivers to the first object upwards that takes it; returns that object.
    template <class Interface, class F>
    static GameObject* executeUpwards(GameObject* object, F&& call) {
        GameObject* target = handlerOf<Interface>(object);
        if (target) execute<Interface>(target, call);
        return target;
    }
};

}  // namespace engine
