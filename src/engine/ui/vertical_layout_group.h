#pragma once
// Stacks its children from the top down, each at its own height, with a gap
// between them; with controlChildWidth each child is stretched to the inner
// width, else it keeps its width and sits by the child alignment.
#include "engine/ui/layout_group.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    bool controlChildWidth() const { return controlWidth_; }
    void setControlChildWidth(bool on) { controlWidth_ = on; }

protected:
    void layoutChildren(const std::vector<RectTransform*>& children) override;
    float preferredWidth(const std::vector<RectTransform*>& children) const override;
    float preferredHeight(const std::vector<RectTransform*>& children) const override;

private:
    float spacing_ = 0;
    bool controlWidth_ = false;
};

}  // namespace engine
