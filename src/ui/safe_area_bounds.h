#pragma once
// Keeps a UI rectangle inside the device's safe area (away from notches and
// rounded corners) by pulling its anchors in; applied once, on creation.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_metrics.h"

class SafeAreaBounds : public engine::Component {
public:
    explicit SafeAreaBounds(engine::ScreenMetrics& screen = engine::ScreenMetrics::system()) : screen_(&screen) {}

    engine::Handle<engine::RectTransform> target;  // the object's own rectangle

    // Anchors already inside the safe area stay as they are.
    void ApplySafeArea();

protected:
    void awake() override;

private:
    engine::ScreenMetrics* screen_;
};
