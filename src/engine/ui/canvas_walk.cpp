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

Rect boundsOf(const RectTransform& rect) {
    const auto corners = rect.worldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void walk(GameObject& object, Canvas& canvas, std::optional<Rect> clip, bool blocks, std::vector<CanvasItem>& out) {
    if (!object.activeInHierarchy()) return;
    for (CanvasGroup* group : object.getComponents<CanvasGroup>())
        if (group->enabled() && !group->blocksRaycasts()) blocks = false;
    for (Graphic* graphic : object.getComponents<Graphic>())
        if (graphic->enabled()) out.push_back({graphic, &canvas, clip, blocks});
    if (const auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
        if (const auto* rect = object.getComponent<RectTransform>()) {
            const Rect own = boundsOf(*rect);
            clip = clip ? intersect(*clip, own) : own;
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) walk(object.child(i), canvas, clip, blocks, out);
}

}  // namespace

std::vector<CanvasItem> CanvasWalk::collect(const std::vector<Canvas*>& canvases) {
    std::vector<CanvasItem> items;
    for (Canvas* canvas : canvases) {
        GameObject& root = canvas->gameObject();
        walk(root, *canvas, std::nullopt, CanvasGroup::blocksRaycastsAt(root), items);
    }
    return items;
}

}  // namespace engine
