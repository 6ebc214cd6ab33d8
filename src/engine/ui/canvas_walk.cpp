/*
 * Flattens each canvas's object tree into one list, depth first, an object's graphics before those
 * of its children, so later items lie on top. Clip, alpha and the raycast flag travel down the
 * recursion by value, which keeps one branch's groups and masks from affecting its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Upright box around the four corners; a turned mask therefore clips to its bounding box, not to
// its turned outline.
Rect boundsOf(const RectTransform& rect) {
    const auto corners = rect.worldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct Inherited {
    std::optional<Rect> clip;
    bool blocks = true;
    float alpha = 1;
};

// One pass over the components of each object: groups, graphics, masks.
void walk(GameObject& object, Canvas& canvas, Inherited in, std::vector<CanvasItem>& out) {
    if (!object.activeInHierarchy()) return;
    std::vector<Component*> components = object.getComponents<Component>();
    // Groups get a loop of their own, ahead of the graphics, so that a group affects graphics on
    // its own object whatever order the components are in.
    for (Component* c : components)
        if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->enabled()) {
            in.alpha *= group->alpha();
            if (!group->blocksRaycasts()) in.blocks = false;
        }
    // The mask is only remembered here and applied after the loop, so it clips the children but
    // not graphics on its own object.
    const RectMask* mask = nullptr;
    for (Component* c : components) {
        if (auto* graphic = dynamic_cast<Graphic*>(c); graphic && graphic->enabled())
            out.push_back({graphic, &canvas, in.clip, in.blocks, in.alpha});
        else if (auto* m = dynamic_cast<RectMask*>(c); m && m->enabled())
            mask = m;
    }
    if (mask) {
        if (const auto* rect = object.getComponent<RectTransform>()) {
            const Rect own = boundsOf(*rect);
            in.clip = in.clip ? intersect(*in.clip, own) : own;
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) walk(object.child(i), canvas, in, out);
}

}  // namespace

std::vector<CanvasItem> CanvasWalk::collect(const std::vector<Canvas*>& canvases) {
    std::vector<CanvasItem> items;
    for (Canvas* canvas : canvases) {
        GameObject& root = canvas->gameObject();
        // Groups above the canvas object count as well.
        Inherited top;
        // Starts at the parent because walk() applies the canvas object's own groups; starting at
        // the root would count an alpha of 0.5 twice, as 0.25.
        if (GameObject* parent = root.parent()) {
            top.blocks = CanvasGroup::blocksRaycastsAt(*parent);
            top.alpha = CanvasGroup::alphaOf(*parent);
        }
        walk(root, *canvas, top, items);
    }
    return items;
}

}  // namespace engine
