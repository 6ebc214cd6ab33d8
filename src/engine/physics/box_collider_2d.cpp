/*
 * Derives a collider's world box from its object's transform on each call, so nothing cached can
 * go stale after a move.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

const std::string& BoxCollider2D::tag() const { return gameObject().tag(); }

Rect BoxCollider2D::worldBounds() const {
    const Vec3 centre = transform().transformPoint({offset_.x, offset_.y, 0});
    const Vec3 scale = transform().lossyScale();
    // A mirrored object has a negative scale: size 2 at scale -3 must still give width 6.
    const float w = std::abs(size_.x * scale.x);
    const float h = std::abs(size_.y * scale.y);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    const Rect box = worldBounds();
    return world.x >= box.x && world.x <= box.right() && world.y >= box.y && world.y <= box.bottom();
}

}  // namespace engine
