/*
 * Works each rectangle out from its parent's: size() scales the parent's size by the anchor span,
 * and referencePoint() turns anchors and pivot into the point that anchored_ is measured from.
 * sync() reconciles anchored_ with the Transform, and the setters run it before and after changing
 * a field. Canvas-space queries run syncChain() first, then pass through world space. The cached
 * fields are mutable, so const reads can still move the Transform.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rect = object.getComponent<RectTransform>()) return *rect;
    return object.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    // A parent without a rectangle leaves the handle empty and is looked up again on each call, so
    // a RectTransform added to it later is found.
    if (parent == parentSeen_)
        if (RectTransform* cached = parentRect_.get()) return cached;
    parentSeen_ = parent;
    parentRect_ = parent->getComponent<RectTransform>();
    return parentRect_.get();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    const RectTransform* top = this;
    // Later hits overwrite earlier ones, so the outermost canvas wins over nested ones.
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (Canvas* c = r->canvas_.get()) found = c;
        top = r;
    }
    // Above a plain object the chain of rectangles breaks; look on from there.
    if (const GameObject* above = top->gameObject().parent())
        if (Canvas* c = Canvas::rootCanvasOf(*above)) found = c;
    return found;
}

// ---- the anchored position and the Transform ----

Rect RectTransform::parentLocalRect() const {
    if (const RectTransform* parent = parentRect()) return parent->rect();
    return {};
}

Vec2 RectTransform::referencePoint() const {
    const Rect p = parentLocalRect();
    // Parent 400 wide with a centred pivot (p.x = -200), anchors 0.25 to 0.75, pivot 0: fx is 0.25
    // and the reference x is -100. With pivot 1 it is 100.
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {p.x + p.w * fx, p.y + p.h * fy};
}

void RectTransform::sync() const {
    Transform& t = transform();
    const Vec3 local = t.localPosition();
    const Vec2 reference = referencePoint();
    // A local position that someone else wrote is the new placement.
    if (!hasWritten_ || local.x != written_.x || local.y != written_.y)
        anchored_ = {local.x - reference.x, local.y - reference.y};
    // With no outside write anchored_ stands and the object follows its reference point: anchored
    // 10, reference moved from 0 to 50 by a parent resize, local x goes from 10 to 60.
    const Vec2 wanted = reference + anchored_;
    t.setLocalPosition({wanted.x, wanted.y, local.z});
    written_ = wanted;
    hasWritten_ = true;
}

void RectTransform::syncChain() const {
    if (const RectTransform* parent = parentRect()) parent->syncChain();
    sync();
}

Vec2 RectTransform::anchoredPosition() const {
    sync();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    // Uses up a pending outside write, or the Transform's first position. Otherwise the second
    // sync() would take that for the new placement and overwrite `position`.
    sync();
    anchored_ = position;
    sync();
}

void RectTransform::setAnchorMin(Vec2 anchor) { setAnchors(anchor, anchorMax_); }
void RectTransform::setAnchorMax(Vec2 anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    sync();  // adopt an outside write against the old anchors first
    anchorMin_ = min;
    anchorMax_ = max;
    sync();
}

void RectTransform::setPivot(Vec2 pivot) {
    sync();
    pivot_ = pivot;
    sync();
}

void RectTransform::setSizeDelta(Vec2 size) {
    sync();
    sizeDelta_ = size;
    sync();
}

// ---- size ----

Vec2 RectTransform::size() const {
    // A root canvas ignores its anchors and sizeDelta, which also ends the climb through the
    // parents.
    if (const Canvas* canvas = canvas_.get(); canvas && canvas->isRootCanvas()) return canvas->size();
    const Rect p = parentLocalRect();
    return {p.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, p.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    const Rect p = parentLocalRect();
    Vec2 delta = sizeDelta_;
    if (axis == 0)
        delta.x = size - p.w * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - p.h * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(delta);
}

void RectTransform::setSize(Vec2 size) {
    setSizeWithCurrentAnchors(0, size.x);
    setSizeWithCurrentAnchors(1, size.y);
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 a = anchoredPosition();
    // The parent's size cancels out: the stretched part moves the pivot and the edge alike,
    // leaving only sizeDelta's share.
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vec2 offset) {
    const Vec2 change = offset - offsetMin();
    const Vec2 a = anchoredPosition();
    setSizeDelta({sizeDelta_.x - change.x, sizeDelta_.y - change.y});
    // Pivot 0.5, sizeDelta 100, position 0 has edges at -50 and 50. Setting the lower one to -20
    // is a change of 30: sizeDelta 70, position 15, edges -20 and 50.
    setAnchoredPosition({a.x + change.x * (1 - pivot_.x), a.y + change.y * (1 - pivot_.y)});
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 change = offset - offsetMax();
    const Vec2 a = anchoredPosition();
    setSizeDelta({sizeDelta_.x + change.x, sizeDelta_.y + change.y});
    setAnchoredPosition({a.x + change.x * pivot_.x, a.y + change.y * pivot_.y});
}

// ---- canvas space ----

// The canvas's own local space is canvas space.
const GameObject* RectTransform::canvasSpace() const {
    const Canvas* canvas = rootCanvas();
    return canvas ? &canvas->gameObject() : nullptr;
}

Vec3 RectTransform::toCanvas(Vec2 local, const GameObject* space) const {
    const Vec3 world = transform().transformPoint({local.x, local.y, 0});
    // Without a canvas, world space stands in for canvas space.
    return space ? space->transform().inverseTransformPoint(world) : world;
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    syncChain();
    const GameObject* space = canvasSpace();
    const Rect r = rect();
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = toCanvas(local[i], space);
        corners[i] = {p.x, p.y};
    }
    return corners;
}

Vec2 RectTransform::localToCanvas(Vec2 localPoint) const {
    syncChain();
    const Vec3 p = toCanvas(localPoint, canvasSpace());
    return {p.x, p.y};
}

Vec2 RectTransform::canvasToLocal(Vec2 canvasPoint) const {
    syncChain();
    const GameObject* space = canvasSpace();
    const Vec3 world = space ? space->transform().transformPoint({canvasPoint.x, canvasPoint.y, 0})
                             : Vec3{canvasPoint.x, canvasPoint.y, 0};
    const Vec3 local = transform().inverseTransformPoint(world);
    return {local.x, local.y};
}

bool RectTransform::contains(Vec2 canvasPoint) const {
    const Vec3 scale = transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // a shrunk-away popup takes no touches
    const Vec2 p = canvasToLocal(canvasPoint);
    const Rect r = rect();
    // The test runs in local space, where a turned rectangle is upright again. Edges count as
    // inside, so two touching rectangles both contain their shared border.
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// The corners pass through canvas space, so both rectangles need the same root canvas. All four
// are compared because under rotation any corner may be the outermost.
Rect RectTransform::boundsIn(const RectTransform& space) const {
    const auto corners = worldCorners();
    Vec2 lo = space.canvasToLocal(corners[0]);
    Vec2 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = space.canvasToLocal(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
