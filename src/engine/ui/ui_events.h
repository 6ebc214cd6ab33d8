#pragma once
// The UI's event system, one per engine (on the survivor object
// "EventSystem", made by the first canvas): it keeps the canvases, the
// selected control and the primary pointer's hover, press and drag, and turns
// each frame's pointer input into the handler calls of pointer_handlers.h.
// Pointer positions are screen pixels of SystemScreen, as the input reports them.
//
// A frame's pointer input is handled once, at the first of: this component's
// update, or any question below. So a stage can ask, in its own update,
// whether this frame's press went to the UI:
//
//   auto& ui = engine::UiEvents::of(engine());
//   if (input.pressedThisFrame() && !ui.consumedThisFrame()) hitTestBoard(...);
//
// Layout groups are laid out at the same moment (and again before drawing).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec2.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

class UiEvents : public Component {
public:
    // The engine's event system, made on first use.
    static UiEvents& of(Engine& engine);
    // The engine's event system if one was made, else nullptr.
    static UiEvents* find(const Engine& engine);

    // True when this frame's press landed on a raycast target of a canvas:
    // the press belongs to the UI and the board must ignore it.
    bool consumedThisFrame();
    // True while the pointer is over a raycast target.
    bool pointerOverUi();
    // The topmost raycast target under a screen point, or nullptr.
    GameObject* raycast(Vec2 screenPixel) const;

    GameObject* selected() const { return selected_.get(); }
    // Tells the old selection onDeselect and the new one onSelect.
    void setSelected(GameObject* object);

    // Pixels the pointer must move from the press before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Root canvases in drawing order (sortingOrder, then order of enabling).
    std::vector<Canvas*> canvases() const;
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

    // Lays out every active layout group of the canvases, inner groups first.
    void layoutAll();
    // Handles this frame's pointer input if that has not happened yet.
    void processFrame();

protected:
    void update() override;
    void onDestroy() override;

private:
    void updateHover(GameObject* hit);
    void press(GameObject* hit);
    void drag();
    void release(GameObject* hit);

    std::vector<Handle<Canvas>> canvases_;
    ObjectHandle selected_;
    float dragThreshold_ = 10;

    unsigned long long processedFrame_ = ~0ull;
    bool pointerSeen_ = false;
    Vec2 lastPosition_;
    bool overUi_ = false;
    bool consumed_ = false;
    bool pressActive_ = false;
    std::vector<ObjectHandle> hovered_;  // innermost first
    PointerEventData event_;
};

}  // namespace engine
