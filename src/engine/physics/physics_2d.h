#pragma once
// 2D queries over the colliders of the loaded scenes (active objects, enabled
// colliders only).
#include <vector>

#include "engine/core/vec2.h"

namespace engine {

class BoxCollider2D;
class Engine;

class Physics2D {
public:
    // World units are pixels at the reference resolution; 100 of them make a metre.
    static constexpr float kGravity = -981.0f;

    // The topmost collider containing the point, or nullptr: the one nearest the
    // camera (lowest world z, as drawing puts larger z further back), and among
    // equals the last in hierarchy order (drawn last, so on top).
    static BoxCollider2D* OverlapPoint(const Engine& engine, Vec2 worldPoint);
    // Every collider containing the point, topmost first.
    static std::vector<BoxCollider2D*> OverlapPointAll(const Engine& engine, Vec2 worldPoint);
    // Every live collider, in hierarchy order.
    static std::vector<BoxCollider2D*> colliders(const Engine& engine);

    Physics2D() = delete;
};

}  // namespace engine
