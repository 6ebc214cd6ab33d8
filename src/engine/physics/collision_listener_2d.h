#pragma once
// Implemented by a component that wants to hear when a falling body on its
// object first touches another collider (a landing). Called once per contact
// that begins; a body resting on the same collider is not announced again.
namespace engine {

class BoxCollider2D;

class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;
    virtual void onCollisionEnter2D(BoxCollider2D& other) = 0;
};

}  // namespace engine
