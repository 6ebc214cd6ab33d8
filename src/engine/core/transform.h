#pragma once
// Placement of a scene object: local position, scale and rotation (about the
// screen axis, degrees) under its parent, and the world values derived from them.
#include "engine/core/vec3.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) { localPosition_ = position; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }

    // World values, through every parent.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;

    // A point of this object's local space in world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    GameObject& gameObject() const { return *owner_; }

private:
    Vec3 toParent(Vec3 local) const;
    Vec3 fromParent(Vec3 inParent) const;

    GameObject* owner_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::one();
    float localRotation_ = 0;
};

}  // namespace engine
