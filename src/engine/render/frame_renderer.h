#pragma once
// Draws one whole frame of the running game through a RenderDevice:
//   1. the output cleared to black (the letterbox bars);
//   2. layers with a negative sort key;
//   3. the world through every active camera, by camera depth: the camera's
//      background in its viewport, then the active renderers in draw order
//      (see Renderer), clipped to the viewport;
//   4. layers with a sort key of 0 or more (the UI toolkit's canvases).
// Layers are drawn in order of sort key, then of registration. They are
// registered once for the whole program, so the toolkit need not know which
// runner (window, screenshot, benchmark) is drawing.
#include <functional>
#include <vector>

namespace engine {

class Engine;
class Renderer;
class RenderDevice;

class FrameRenderer {
public:
    using LayerDrawer = std::function<void(RenderDevice& device, Engine& engine)>;

    // Hooks drawFrame() into the engine's draw stage until destroyed.
    FrameRenderer(Engine& engine, RenderDevice& device);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws now (also outside the frame loop, as the screenshot does).
    void drawFrame();

    static int addLayerDrawer(int sortKey, LayerDrawer draw);
    static void removeLayerDrawer(int id);

    // The active renderers of the running scenes in draw order.
    static std::vector<const Renderer*> worldDrawOrder(const Engine& engine);

private:
    void drawLayers(bool beforeWorld);
    void drawWorld();

    Engine& engine_;
    RenderDevice& device_;
    int drawCallback_ = 0;
};

}  // namespace engine
