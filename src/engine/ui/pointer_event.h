#pragma once
// What a pointer handler is told: the primary pointer's positions in screen
// pixels (origin top-left, y down, as the input reports them) and the objects
// the press and the drag went to.
#include "engine/core/handle.h"
#include "engine/core/vec2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position;             // now, screen pixels
    Vec2 pressPosition;        // where the press began
    Vec2 delta;                // movement since the last frame, screen pixels
    ObjectHandle hovered;      // the topmost raycast target under the pointer (may be empty)
    ObjectHandle pressTarget;  // the object that took the press (its down handler), if any
    ObjectHandle dragTarget;   // the object that takes the drag, if any
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a handler may clear it at the press to drag at once
};

}  // namespace engine
