#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle by
// anchors, a pivot, an anchored position and a size delta (canvas units, y up).
//
//   anchors   fractions of the parent rectangle; equal anchors pin a point,
//             different ones stretch the rectangle with the parent
//   pivot     fraction of this rectangle that the position places (and about
//             which it scales and turns)
//   position  the pivot's offset from the anchor reference point
//   sizeDelta the size beyond what the anchors stretch to
//
// The object's Transform keeps the pivot's local position relative to the
// parent's pivot, so local scale and rotation, world positions and code that
// sets local positions directly all work as on any scene object: a local
// position written from outside is taken as the new anchored position. The two
// are brought in line whenever the rectangle is read.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
public:
    // The object's rectangle, added when it has none yet.
    static RectTransform& of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;

    // Each setter keeps the others: a change of anchors or pivot keeps the
    // anchored position, so the rectangle moves to the new reference point.
    void setAnchorMin(Vec2 anchor);
    void setAnchorMax(Vec2 anchor);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 size);
    void setAnchoredPosition(Vec2 position);

    // The size in canvas units: the parent's size times the anchor span plus sizeDelta.
    Vec2 size() const;
    // Sets one axis (0 x, 1 y) of size() by changing sizeDelta only.
    void setSizeWithCurrentAnchors(int axis, float size);
    void setSize(Vec2 size);

    // In local space: the pivot is the origin, y up; x, y is the lower-left corner.
    Rect rect() const;

    // The lower-left and upper-right edges' offsets from their anchors. Setting
    // one moves that edge only (position and size change together).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // Corners in canvas units (the space of the canvas this object is drawn on),
    // through every scale and rotation: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> worldCorners() const;
    // Whether a point in canvas units lies inside the (possibly turned) rectangle.
    bool contains(Vec2 canvasPoint) const;
    // A point in canvas units in this rectangle's local space (pivot origin).
    Vec2 canvasToLocal(Vec2 canvasPoint) const;
    Vec2 localToCanvas(Vec2 localPoint) const;
    // The bounding box of this rectangle in another rectangle's local space.
    Rect boundsIn(const RectTransform& space) const;

    // The parent's RectTransform, if it has one.
    RectTransform* parentRect() const;
    // The topmost canvas at or above this rectangle, or nullptr.
    Canvas* rootCanvas() const;

private:
    friend class Canvas;

    // Brings the Transform's local position and the anchored position in line.
    void sync() const;
    // This object and every ancestor rectangle, from the top down.
    void syncChain() const;
    Vec2 referencePoint() const;  // anchor reference point, in the parent's local space
    Rect parentLocalRect() const;
    const GameObject* canvasSpace() const;
    Vec3 toCanvas(Vec2 local, const GameObject* space) const;  // after syncChain()

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchored_;
    mutable Vec2 written_;         // the local position this component last wrote
    mutable bool hasWritten_ = false;
    // Looked up once and kept while the parent stays (component lookups are the cost of layout).
    mutable const GameObject* parentSeen_ = nullptr;
    mutable Handle<RectTransform> parentRect_;
    Handle<Canvas> canvas_;  // the Canvas on this object, set by the canvas
};

}  // namespace engine
