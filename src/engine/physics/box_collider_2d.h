#pragma once
// An axis-aligned box on a scene object, found by the 2D point hit test and
// touched by falling bodies. Its size and offset are in the object's local
// units; the world box follows the object's world position and scale (the
// object's rotation is not applied: boards and animals stay upright).
// The tag of the hit is the tag of the collider's object ("Block").
#include <string>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/render/rect.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size), offset_(offset) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    // A trigger is found by the hit test but never stops a falling body.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) { trigger_ = trigger; }

    const std::string& tag() const;
    // World box, minimum corner bottom-left (y up).
    Rect worldBounds() const;
    // Edges count as inside, so a point on the line between two cells hits one of them.
    bool overlapPoint(Vec2 world) const;

private:
    Vec2 size_{1, 1};
    Vec2 offset_;
    bool trigger_ = false;
};

}  // namespace engine
