#pragma once
// A screen-overlay canvas: the root of a tree of UI objects, drawn over the
// world in the order of sortingOrder (higher on top; equal orders in the order
// the canvases were enabled).
//
// Canvas units: the reference resolution (1080 x 1920) is fitted into the
// screen (SystemScreen: the letterboxed picture) and scaled uniformly; the canvas covers the whole screen, so on a
// screen of another aspect ratio it is wider or taller than the reference.
// The origin is the canvas centre, y up. Inside a canvas, later siblings draw
// on top of earlier ones and children on top of their parent.
//
// A Canvas below another canvas is only a grouping; the topmost one counts.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec2.h"

namespace engine {

class GameObject;
class UiEvents;

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 resolution) { reference_ = resolution; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The whole screen in canvas units.
    Vec2 size() const;
    // Screen pixels (origin top-left, y down) to canvas units and back.
    Vec2 screenToCanvas(Vec2 pixel) const;
    Vec2 canvasToScreen(Vec2 point) const;

    bool isRootCanvas() const;
    // The topmost canvas at or above `object`, or nullptr when it is not UI.
    static Canvas* rootCanvasOf(const GameObject& object);

    // Order of enabling, the tie-break of equal sorting orders.
    unsigned long long enableOrder() const { return enableOrder_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    int sortingOrder_ = 0;
    Vec2 reference_ = kReferenceResolution;
    Handle<UiEvents> events_;
    unsigned long long enableOrder_ = 0;
};

}  // namespace engine
