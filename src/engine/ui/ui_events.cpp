/*
 * Turns one frame's pointer state into handler calls on scene objects. processFrame lays out the
 * groups, finds the object under the pointer, then runs hover, press, drag and release in that
 * order, with event_ carrying the press and drag targets from one frame to the next. Objects are
 * kept as handles, so one destroyed between frames reads as empty. The canvases list feeds both
 * the raycast and the layout.
 */
#include "engine/ui/ui_events.h"

// Sections: the engine's event system · canvases · raycast · the frame's
// pointer input (hover, press, drag, release) · selection · layout.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// ---- the engine's event system ----

namespace {

// An engine's slot empties when its event system is destroyed (with the
// engine), so a later engine at the same address makes a fresh one.
std::unordered_map<const Engine*, Handle<UiEvents>>& registry() {
    static std::unordered_map<const Engine*, Handle<UiEvents>> slots;
    return slots;
}

}  // namespace

UiEvents& UiEvents::of(Engine& engine) {
    // The reference stays good while other engines are added, since an unordered_map does not move
    // its elements when it grows.
    Handle<UiEvents>& slot = registry()[&engine];
    if (UiEvents* live = slot.get()) return *live;
    CanvasRenderer::install();
    GameObject& object = engine.scenes().survivors().createObject("EventSystem");
    UiEvents& events = object.addComponent<UiEvents>();
    slot = &events;
    return events;
}

UiEvents* UiEvents::find(const Engine& engine) {
    // A lookup with find, unlike the [] above, adds no empty slot for an engine that never had an
    // event system.
    const auto found = registry().find(&engine);
    return found == registry().end() ? nullptr : found->second.get();
}

void UiEvents::update() { processFrame(); }

void UiEvents::onDestroy() { canvases_.clear(); }

// ---- canvases ----

void UiEvents::addCanvas(Canvas& canvas) {
    // Removing first prevents duplicates and moves a canvas added again to the end of the list.
    removeCanvas(canvas);
    canvases_.push_back(&canvas);
}

void UiEvents::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return h.empty() || h.get() == &canvas; });
}

std::vector<Canvas*> UiEvents::canvases() const {
    std::vector<Canvas*> roots;
    // Disabled and nested canvases stay registered and are filtered out here, so a change of their
    // state counts at the next call.
    for (const auto& h : canvases_)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->enableOrder() < b->enableOrder();
    });
    return roots;
}

// ---- raycast ----

GameObject* UiEvents::raycast(Vec2 screenPixel) const {
    const std::vector<CanvasItem> items = CanvasWalk::collect(canvases());
    // Items come in drawing order, so walking backwards meets the topmost first and the first
    // match wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
        const Vec2 p = it->canvas->screenToCanvas(screenPixel);
        if (it->clip && !(p.x >= it->clip->x && p.x <= it->clip->right() && p.y >= it->clip->y &&
                          p.y <= it->clip->bottom()))
            continue;
        if (it->graphic->rectTransform().contains(p)) return &it->graphic->gameObject();
    }
    return nullptr;
}

bool UiEvents::consumedThisFrame() {
    processFrame();
    return consumed_;
}

bool UiEvents::pointerOverUi() {
    processFrame();
    return overUi_;
}

// ---- the frame's pointer input ----

void UiEvents::processFrame() {
    const unsigned long long frame = engine().time().frameCount();
    if (processedFrame_ == frame) return;
    // Marked before any handler runs: a handler that asks consumedThisFrame comes back into this
    // method and must return at once, not handle the input again.
    processedFrame_ = frame;
    // Layout precedes the raycast so that the hit test uses this frame's rectangles.
    layoutAll();

    const Input& input = engine().input();
    const Vec2 position = input.position();
    // Until the pointer has moved or pressed, its position may be a mere starting value, so
    // nothing is hovered.
    if (input.pressedThisFrame() || input.releasedThisFrame() || input.held() || position != lastPosition_)
        pointerSeen_ = true;
    event_.position = position;
    event_.delta = position - lastPosition_;
    lastPosition_ = position;

    GameObject* hit = pointerSeen_ ? raycast(position) : nullptr;
    overUi_ = hit != nullptr;
    consumed_ = false;
    event_.hovered = hit;
    updateHover(hit);
    if (input.pressedThisFrame()) {
        // Set before press so that handlers called from it already get the right answer from
        // consumedThisFrame.
        consumed_ = hit != nullptr;
        press(hit);
    }
    // The press frame itself never drags. A press and release within one frame still runs both
    // steps and can click.
    if (pressActive_ && !input.pressedThisFrame()) drag();
    if (input.releasedThisFrame() && pressActive_) release(hit);
}

void UiEvents::updateHover(GameObject* hit) {
    std::erase_if(hovered_, [](const ObjectHandle& h) { return h.empty(); });
    if (!hovered_.empty() && hit && hovered_.front() == hit) return;
    // The deepest object that stays hovered: the first of hit's chain already in the list.
    GameObject* common = nullptr;
    // If the list is icon, button, panel and the hit is a label in the same button, the common
    // object is the button: the icon is left, the label is entered, and button and panel hear
    // nothing.
    for (GameObject* o = hit; o && !common; o = o->parent())
        if (std::find(hovered_.begin(), hovered_.end(), o) != hovered_.end()) common = o;
    while (!hovered_.empty() && hovered_.front() != common) {
        GameObject* leaving = hovered_.front().get();
        hovered_.erase(hovered_.begin());
        EventDispatch::execute<PointerExitHandler>(leaving, [&](auto& h) { h.onPointerExit(event_); });
    }
    std::vector<GameObject*> entering;
    for (GameObject* o = hit; o && o != common; o = o->parent()) entering.push_back(o);
    // Outer objects are entered first; the list keeps the innermost first.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        hovered_.insert(hovered_.begin(), ObjectHandle(*it));
        EventDispatch::execute<PointerEnterHandler>(*it, [&](auto& h) { h.onPointerEnter(event_); });
    }
}

void UiEvents::press(GameObject* hit) {
    event_.pressPosition = event_.position;
    // A finger can land far from the last position; that jump is not movement.
    event_.delta = {};
    event_.eligibleForClick = true;
    event_.dragging = false;
    event_.useDragThreshold = true;
    pressActive_ = true;

    // A press on anything but the selected control (or on nothing) ends the selection.
    if (EventDispatch::handlerOf<SelectHandler>(hit) != selected()) setSelected(nullptr);

    GameObject* target = EventDispatch::executeUpwards<PointerDownHandler>(
        hit, [&](auto& h) { h.onPointerDown(event_); });
    // When no object takes the press, the click handler becomes the press target, because release
    // compares the two before it clicks.
    if (!target) target = EventDispatch::handlerOf<PointerClickHandler>(hit);
    event_.pressTarget = target;

    // Looked up apart from the press target, so a button inside a draggable area can take the
    // press while the area takes the drag.
    GameObject* dragTarget = EventDispatch::handlerOf<DragHandler>(hit);
    event_.dragTarget = dragTarget;
    // Runs after useDragThreshold is reset to true, so a handler such as Slider can turn it off
    // for this press.
    EventDispatch::execute<InitializePotentialDragHandler>(
        dragTarget, [&](auto& h) { h.onInitializePotentialDrag(event_); });
}

void UiEvents::drag() {
    GameObject* target = event_.dragTarget.get();
    if (!target) return;
    const bool moving = event_.delta != Vec2{};
    if (!event_.dragging && moving) {
        const Vec2 d = event_.position - event_.pressPosition;
        // With a threshold of 10, a move of (6, 8) is exactly 10 long and starts the drag; (6, 7)
        // is about 9.2 and does not.
        if (!event_.useDragThreshold || std::hypot(d.x, d.y) >= dragThreshold_) {
            EventDispatch::execute<BeginDragHandler>(target, [&](auto& h) { h.onBeginDrag(event_); });
            event_.dragging = true;
            event_.eligibleForClick = false;  // a drag is never a click
        }
    }
    // A pointer at rest sends no onDrag, while the frame that begins a drag sends onBeginDrag and
    // then onDrag.
    if (!event_.dragging || !moving) return;
    // A drag takes the pointer from the control it began on: it is let go at once.
    if (GameObject* pressed = event_.pressTarget.get(); pressed && pressed != target) {
        EventDispatch::execute<PointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(event_); });
        // Cleared so that release does not send a second onPointerUp.
        event_.pressTarget.reset();
    }
    EventDispatch::execute<DragHandler>(target, [&](auto& h) { h.onDrag(event_); });
}

void UiEvents::release(GameObject* hit) {
    GameObject* pressed = event_.pressTarget.get();
    EventDispatch::execute<PointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(event_); });
    GameObject* clickTarget = EventDispatch::handlerOf<PointerClickHandler>(hit);
    // A click needs the release to find the same click handler the press went to, and no drag in
    // between.
    if (pressed && pressed == clickTarget && event_.eligibleForClick)
        EventDispatch::execute<PointerClickHandler>(pressed, [&](auto& h) { h.onPointerClick(event_); });
    if (event_.dragging)
        EventDispatch::execute<EndDragHandler>(event_.dragTarget.get(), [&](auto& h) { h.onEndDrag(event_); });
    // The targets are cleared last, so the handlers above can still read them from the event.
    event_.pressTarget.reset();
    event_.dragTarget.reset();
    event_.dragging = false;
    event_.eligibleForClick = false;
    pressActive_ = false;
}

// ---- selection ----

void UiEvents::setSelected(GameObject* object) {
    if (selected() == object) return;
    GameObject* old = selected();
    // Stored before the calls, so both handlers already see the new selection.
    selected_ = object;
    EventDispatch::execute<SelectHandler>(old, [](auto& h) { h.onDeselect(); });
    EventDispatch::execute<SelectHandler>(object, [](auto& h) { h.onSelect(); });
}

// ---- layout ----

namespace {

void collectGroups(GameObject& object, std::vector<LayoutGroup*>& out) {
    if (!object.activeInHierarchy()) return;
    // Children are collected before their parent, so a group that resizes itself has done so when
    // the outer group measures it.
    for (std::size_t i = 0; i < object.childCount(); ++i) collectGroups(object.child(i), out);
    for (LayoutGroup* group : object.getComponents<LayoutGroup>())
        if (group->enabled()) out.push_back(group);
}

}  // namespace

void UiEvents::layoutAll() {
    std::vector<LayoutGroup*> groups;
    for (Canvas* canvas : canvases()) collectGroups(canvas->gameObject(), groups);
    for (LayoutGroup* group : groups) group->layout();
}

}  // namespace engine
