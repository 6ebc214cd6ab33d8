#pragma once
// A simple falling body for decorative objects: gravity, then it lands on and
// rests against the other (non-trigger) colliders, pushed out along the axis
// of least overlap. It needs a BoxCollider2D on its own object to touch
// anything. Bodies do not push each other: every other collider stands still
// for this one. It moves in its frame step by the scaled frame time, so it
// stands still while the time scale is 0.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec2.h"

namespace engine {

class BoxCollider2D;

class Rigidbody2D : public Component {
public:
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale) { gravityScale_ = scale; }
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    // Colliders touched in the last step.
    std::vector<BoxCollider2D*> contacts() const;

protected:
    void update() override;

private:
    void resolve(BoxCollider2D& own, std::vector<Handle<BoxCollider2D>>& touching);
    void announce(BoxCollider2D& own, BoxCollider2D& other);

    float gravityScale_ = 1;
    Vec2 velocity_;
    std::vector<Handle<BoxCollider2D>> contacts_;
};

}  // namespace engine
