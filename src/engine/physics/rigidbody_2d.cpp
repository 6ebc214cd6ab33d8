/*
 * Moves a body under gravity, pushes it out of the colliders it has entered, then tells listeners
 * about new contacts. update drives each step: resolve corrects position and velocity and fills
 * the touching list, and announce runs for entries absent from the previous step's list. Contacts
 * are held as handles because listeners may destroy objects between steps.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collision_listener_2d.h"
#include "engine/physics/physics_2d.h"

namespace engine {
namespace {

// Boxes this close count as touching, so a body resting on the ground keeps its
// contact in frames where it does not move (time scale 0).
constexpr float kContactSlop = 0.01f;

// Tests each axis for a gap of at most slop: boxes 0.005 apart are near at a slop of 0.01, boxes
// 0.02 apart are not.
bool near(const Rect& a, const Rect& b, float slop) {
    return a.x <= b.right() + slop && b.x <= a.right() + slop && a.y <= b.bottom() + slop &&
           b.y <= a.bottom() + slop;
}

}  // namespace

std::vector<BoxCollider2D*> Rigidbody2D::contacts() const {
    std::vector<BoxCollider2D*> live;
    for (const auto& c : contacts_)
        if (c) live.push_back(c.get());
    return live;
}

void Rigidbody2D::update() {
    const float dt = engine().time().deltaTime();
    // Velocity changes before position, so the move below already includes this step's gravity.
    velocity_.y += Physics2D::kGravity * gravityScale_ * dt;
    Vec3 p = transform().position();
    transform().setPosition({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});

    std::vector<Handle<BoxCollider2D>> touching;
    if (auto* own = getComponent<BoxCollider2D>(); own && own->isActiveAndEnabled()) resolve(*own, touching);
    // contacts_ holds the new list before any listener runs, so contacts() called from a listener
    // shows this step.
    auto previous = std::exchange(contacts_, touching);
    for (auto& other : touching) {
        const bool isNew = std::find(previous.begin(), previous.end(), other) == previous.end();
        // The handle is tested again because a listener called earlier in this loop may have
        // destroyed the collider.
        if (isNew && other) announce(*getComponent<BoxCollider2D>(), *other);
    }
}

void Rigidbody2D::resolve(BoxCollider2D& own, std::vector<Handle<BoxCollider2D>>& touching) {
    for (BoxCollider2D* other : Physics2D::colliders(engine())) {
        if (&other->gameObject() == &gameObject() || other->isTrigger()) continue;
        // Read again for each collider, since a push from an earlier one may have moved the body.
        const Rect a = own.worldBounds();
        const Rect b = other->worldBounds();
        if (!near(a, b, kContactSlop)) continue;
        touching.emplace_back(other);
        // The smaller of the two ways out: a body spanning y 9 to 11 on a ground spanning 0 to 10
        // gives min(11 - 0, 10 - 9) = 1, so it is lifted by 1.
        const float overlapX = std::min(a.right() - b.x, b.right() - a.x);
        const float overlapY = std::min(a.bottom() - b.y, b.bottom() - a.y);
        if (overlapX <= 0 || overlapY <= 0) continue;  // touching only
        Vec3 p = transform().position();
        // Equal overlaps are settled vertically, so an exact corner hit counts as a landing.
        if (overlapY <= overlapX) {
            const bool above = a.center().y >= b.center().y;
            p.y += above ? overlapY : -overlapY;
            // Only motion into the other box is cancelled; a body already moving away keeps its
            // speed.
            velocity_.y = above ? std::max(velocity_.y, 0.0f) : std::min(velocity_.y, 0.0f);
        } else {
            const bool right = a.center().x >= b.center().x;
            p.x += right ? overlapX : -overlapX;
            velocity_.x = 0;
        }
        transform().setPosition(p);
    }
}

void Rigidbody2D::announce(BoxCollider2D& own, BoxCollider2D& other) {
    // Taken before the first listeners run, as they may destroy the other collider, which is then
    // not told.
    Handle<BoxCollider2D> otherHandle(other);
    for (auto* listener : gameObject().getComponents<CollisionListener2D>()) listener->onCollisionEnter2D(other);
    if (!otherHandle) return;
    for (auto* listener : other.gameObject().getComponents<CollisionListener2D>()) listener->onCollisionEnter2D(own);
}

}  // namespace engine
