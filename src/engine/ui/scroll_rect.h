#pragma once
// A scroll view: drags move the content rectangle inside the viewport, the
// content glides on after release (inertia, slowing by decelerationRate per
// second) and, when Elastic, springs back within elasticity seconds once it is
// pulled past its edges (Clamped never lets it past). Time is real time, so a
// list scrolls while the game's time scale is 0.
//
// normalizedPosition: 0 shows the content's left (bottom) end, 1 its right
// (top) end; a list starts at y = 1. onValueChanged fires with it after any
// frame in which the content moved or a size changed.
//
// The content should be a child of the viewport (the ScrollRect's own
// rectangle unless set). Give the viewport a RectMask to clip the rows.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/rect.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    RectTransform& viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType type) { movement_ = type; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float rate) { deceleration_ = rate; }

    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const { return {normalizedPosition(0), normalizedPosition(1)}; }
    void setNormalizedPosition(Vec2 position);
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(int axis, float value);

    Callbacks<Vec2>& onValueChanged() { return onValueChanged_; }

    void onInitializePotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;

protected:
    void onDisable() override;
    void lateUpdate() override;

private:
    Rect viewBounds() const;
    // The content in viewport space, grown to the view's size where it is smaller.
    Rect contentBounds() const;
    // How far the content must move to sit within its bounds after moving by `delta`.
    Vec2 offsetAfter(Vec2 delta) const;
    void setContentPosition(Vec2 position);
    bool pointerInViewport(const PointerEventData& event, Vec2& local) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;

    bool hasPrevious_ = false;
    Vec2 prevPosition_;
    Rect prevView_, prevContent_;
    Callbacks<Vec2> onValueChanged_;
};

}  // namespace engine
