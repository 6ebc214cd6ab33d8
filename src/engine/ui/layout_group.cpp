/*
 * Gathers the children that take part in layout, fits the group's own size to them if asked, and
 * hands them to the subclass's layoutChildren(). Subclasses use startOffset() to find where the
 * content begins and placeChild() to set one axis of a child at a time.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& LayoutGroup::rect() const { return RectTransform::of(gameObject()); }

void LayoutGroup::layout() {
    std::vector<RectTransform*> children;
    GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        // Hidden children and those about to be destroyed leave no gap.
        if (!child.activeSelf() || child.destroyQueued()) continue;
        if (auto* r = child.getComponent<RectTransform>()) children.push_back(r);
    }
    // Width goes before height because a preferred height may depend on the width, and both
    // precede layoutChildren(), which aligns within the final size.
    if (fitWidth_) rect().setSizeWithCurrentAnchors(0, preferredWidth(children));
    if (fitHeight_) rect().setSizeWithCurrentAnchors(1, preferredHeight(children));
    layoutChildren(children);
}

float LayoutGroup::startOffset(int axis, float required) const {
    const Vec2 size = rect().size();
    const float available = axis == 0 ? size.x : size.y;
    // In a width of 500 with padding 10 on both sides, content of 320 leaves 160 free; a fraction
    // of 0.5 starts it at 10 + 80 = 90.
    const float needed = required + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float fraction = axis == 0 ? anchorFractionX(alignment_) : anchorFractionY(alignment_);
    return (axis == 0 ? padding_.left : padding_.top) + (available - needed) * fraction;
}

void LayoutGroup::placeChild(RectTransform& child, int axis, float position, float size) {
    // With both anchors on the parent's top left corner, sizeDelta is the child's size itself and
    // positions count from that corner.
    child.setAnchors({0, 1}, {0, 1});
    Vec2 delta = child.sizeDelta();
    Vec2 anchored = child.anchoredPosition();
    if (axis == 0) {
        delta.x = size;
        anchored.x = position + size * child.pivot().x;
    } else {
        delta.y = size;
        // Negative because y grows upwards: position 10, size 100 and pivot 0.5 give -60.
        anchored.y = -position - size * (1 - child.pivot().y);
    }
    child.setSizeDelta(delta);
    child.setAnchoredPosition(anchored);
}

}  // namespace engine
