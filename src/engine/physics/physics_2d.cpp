/*
 * Answers point queries by gathering the live colliders afresh, filtering them by their boxes and
 * sorting the hits by depth. OverlapPoint takes the front of that list, so both queries agree on
 * the order.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"

namespace engine {

std::vector<BoxCollider2D*> Physics2D::colliders(const Engine& engine) {
    std::vector<BoxCollider2D*> found;
    engine.forEachObject([&](GameObject& object) {
        for (BoxCollider2D* c : object.getComponents<BoxCollider2D>())
            if (c->isActiveAndEnabled()) found.push_back(c);
    });
    return found;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(const Engine& engine, Vec2 worldPoint) {
    std::vector<BoxCollider2D*> hits;
    for (BoxCollider2D* c : colliders(engine))
        if (c->overlapPoint(worldPoint)) hits.push_back(c);
    // Hierarchy order reversed first, so the stable sort keeps "drawn last" ahead among equal z.
    std::reverse(hits.begin(), hits.end());
    // With A and B at z 0 and C at z 1 in hierarchy order, the reversed list C, B, A sorts to B,
    // A, C. An unstable sort could swap B and A.
    std::stable_sort(hits.begin(), hits.end(), [](BoxCollider2D* a, BoxCollider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(const Engine& engine, Vec2 worldPoint) {
    auto hits = OverlapPointAll(engine, worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
