#pragma once
// Base of the toolkit's views (the recycling table view, the paged view): a
// behaviour on a UI rectangle that keeps its own rectangle at hand.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

class ViewController : public engine::Component {
public:
    // The view's own rectangle, looked up on first use and kept (added when missing).
    engine::RectTransform& CachedRectTransform();

    // A view may carry a title for a navigation bar; the base has none.
    virtual std::string Title() const { return {}; }
    virtual void SetTitle(const std::string& title);

private:
    engine::Handle<engine::RectTransform> cachedRectTransform_;
};
