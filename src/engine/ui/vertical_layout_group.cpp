/*
 * Stacks children one after another along the vertical axis and reports the size such a stack
 * needs. layoutChildren sums the heights first, because the start offset depends on the whole
 * stack, then places each child and advances.
 */
#include "engine/ui/vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

void VerticalLayoutGroup::layoutChildren(const std::vector<RectTransform*>& children) {
    const float inner = rect().size().x - padding().horizontal();
    float stack = 0;
    for (const RectTransform* c : children) stack += c->size().y;
    // Gaps lie only between children: three of height 20 with spacing 5 take 70. The check keeps
    // size() - 1 from wrapping around on an empty list.
    if (!children.empty()) stack += spacing_ * static_cast<float>(children.size() - 1);

    float y = startOffset(1, stack);
    for (RectTransform* child : children) {
        const Vec2 size = child->size();
        const float width = controlWidth_ ? inner : size.x;
        placeChild(*child, 0, startOffset(0, width), width);
        placeChild(*child, 1, y, size.y);
        y += size.y + spacing_;
    }
}

float VerticalLayoutGroup::preferredWidth(const std::vector<RectTransform*>& children) const {
    float widest = 0;
    for (const RectTransform* c : children) widest = std::max(widest, c->size().x);
    return padding().horizontal() + widest;
}

float VerticalLayoutGroup::preferredHeight(const std::vector<RectTransform*>& children) const {
    float stack = 0;
    for (const RectTransform* c : children) stack += c->size().y;
    if (!children.empty()) stack += spacing_ * static_cast<float>(children.size() - 1);
    return padding().vertical() + stack;
}

}  // namespace engine
