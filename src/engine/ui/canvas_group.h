#pragma once
// Group alpha over a subtree: alpha multiplies into everything drawn below;
// a group that is not interactable disables every control below; one that
// does not block raycasts lets touches pass through its subtree (to what lies
// behind it, UI or board). Groups nest: alphas multiply, and any group above
// can switch the flags off.
#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // Over every enabled group at or above `object`.
    static float alphaOf(const GameObject& object);
    static bool interactableAt(const GameObject& object);
    static bool blocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
