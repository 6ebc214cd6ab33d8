#pragma once
// Base of every world drawing component (sprites, world texts). The frame
// renderer draws the active ones through each camera in draw order:
//   1. sortingOrder, lower first;
//   2. then world z, larger first (larger z is further back: a background at
//      z 100 lies behind the board at z 0, and a ground at z -2 in front of it);
//   3. then hierarchy order (a parent before its children, siblings in order).
// Headers of drawing components stay SDL-free: they draw through RenderDevice.
#include "engine/core/component.h"

namespace engine {

class Camera;
class RenderDevice;

class Renderer : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    virtual void draw(RenderDevice& device, const Camera& camera) const = 0;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
