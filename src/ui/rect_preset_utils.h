#pragma once
// Named anchor and pivot settings for a UI rectangle. The floating score texts
// anchor themselves with SetAnchor(rect, AnchorPresets::BottonCenter, 0, 0).
#include "engine/ui/rect_transform.h"

enum class AnchorPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,  // sets the anchored position only
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};

enum class PivotPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

class RectPresetUtils {
public:
    // The anchored position becomes (offsetX, offsetY), then the anchors follow
    // the preset (and keep that anchored position).
    static void SetAnchor(engine::RectTransform& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
    // A value outside the presets changes nothing.
    static void SetPivot(engine::RectTransform& source, PivotPresets preset);
};
