#pragma once
// The graphics of the canvases in drawing order (bottom first), each with the
// clip in force and whether touches can reach it. Drawing walks it forwards,
// the raycaster backwards, so what is seen on top is what is touched.
#include <optional>
#include <vector>

#include "engine/render/rect.h"

namespace engine {

class Canvas;
class Graphic;

struct CanvasItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;      // the root canvas it is drawn on
    std::optional<Rect> clip;      // canvas units, lower-left corner and size
    bool blocksRaycasts = true;    // no CanvasGroup above lets touches through
    float groupAlpha = 1;          // every CanvasGroup above, multiplied
};

class CanvasWalk {
public:
    // `canvases` in drawing order; only active objects and enabled graphics.
    static std::vector<CanvasItem> collect(const std::vector<Canvas*>& canvases);
};

}  // namespace engine
