#pragma once
// Keeps the camera's picture at the target aspect ratio: on its first frame it
// lowers a screen taller than the target to the target's height, then gives
// the camera a centred viewport with bars left and right on a wider screen,
// at top and bottom on a taller one. Adds a camera to its object if it has none.
#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/ui/screen_metrics.h"

class FixResolutionCamera : public engine::Component {
public:
    explicit FixResolutionCamera(engine::ScreenMetrics& screen = engine::ScreenMetrics::system()) : screen_(&screen) {}

    engine::Vec2 targetResolution{1080, 1920};  // pixels (tx, ty)

protected:
    void awake() override;
    void start() override;

private:
    engine::ScreenMetrics* screen_;
};
