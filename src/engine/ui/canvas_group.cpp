/*
 * Climbs from an object through its parents and folds every enabled group met on the way into one
 * answer. Alphas multiply, so 0.5 above 0.5 gives 0.25, and a flag stays on only while no group
 * clears it. With no groups the answers are 1 and true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {

template <class F>
void forEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* group : o->getComponents<CanvasGroup>())
            if (group->enabled()) visit(*group);
}

}  // namespace

float CanvasGroup::alphaOf(const GameObject& object) {
    float alpha = 1;
    forEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

}  // namespace engine
