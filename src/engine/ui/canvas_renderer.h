#pragma once
// Draws the screen canvases over the world: a layer of the frame renderer
// (sort key 100), registered once for the program by the first event system.
// Each frame it lays the canvases out, then draws their graphics in order,
// clipped by RectMasks, at the canvas's scale to the screen.
#include "engine/render/rect.h"
#include "engine/render/render_device.h"

namespace engine {

class Canvas;
class Engine;
class RectTransform;

class CanvasRenderer {
public:
    static constexpr int kLayerSortKey = 100;

    static void install();
    static void draw(RenderDevice& device, Engine& engine);

    // Placement helpers for graphics, in screen pixels:
    // a local rectangle of `rect` as a sprite destination, turned and mirrored
    // about the pivot as the object is;
    static SpriteDraw placeSprite(const RectTransform& rect, Rect local, const Canvas& canvas);
    // the upright bounding box of a local rectangle;
    static Rect pixelBox(const RectTransform& rect, Rect local, const Canvas& canvas);
    // pixels per canvas unit along the object's y axis (scale included).
    static float verticalScale(const RectTransform& rect, const Canvas& canvas);
};

}  // namespace engine
