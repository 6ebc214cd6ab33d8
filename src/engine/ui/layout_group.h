#pragma once
// Base of the layout groups: they place the active children of their object
// (those with a RectTransform) and may size their own rectangle to fit them.
// The event system lays every group out once a frame before the pointer is
// handled and again before drawing; call layout() to place children at once.
//
// Placed children are pinned to the group's upper-left corner (anchors 0, 1)
// and given their cell's size.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // Size the group's own rectangle to what its children need, per axis.
    bool fitWidth() const { return fitWidth_; }
    bool fitHeight() const { return fitHeight_; }
    void setFit(bool width, bool height) { fitWidth_ = width, fitHeight_ = height; }

    void layout();

protected:
    virtual void layoutChildren(const std::vector<RectTransform*>& children) = 0;
    // What the children need, padding included (for fitting).
    virtual float preferredWidth(const std::vector<RectTransform*>& children) const = 0;
    virtual float preferredHeight(const std::vector<RectTransform*>& children) const = 0;

    // The space before a block of `required` units along an axis (0 x, 1 y),
    // by the padding and the child alignment.
    float startOffset(int axis, float required) const;
    // Pins a child to the upper-left corner, `position` in from the corner along the axis.
    static void placeChild(RectTransform& child, int axis, float position, float size);

    RectTransform& rect() const;

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

}  // namespace engine
