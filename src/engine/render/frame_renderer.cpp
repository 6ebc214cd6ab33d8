/*
 * Composes a frame from program-wide layers and the objects of one engine. The layer list is
 * shared by every FrameRenderer and kept sorted on insertion, so drawing just walks it twice, once
 * for each side of the world. The world pass gathers cameras and renderers afresh each frame, so
 * nothing has to be registered or invalidated when objects change. The constructor ties
 * drawFrame() to the engine's draw stage and the destructor unties it.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

struct Layer {
    int id;
    int sortKey;
    FrameRenderer::LayerDrawer draw;
};

// Built on first use, so a layer can be registered even while other static objects are being
// initialised.
std::vector<Layer>& layers() {
    static std::vector<Layer> list;
    return list;
}

// Ids count up from 1 and are not handed out again after a removal, so a stale id cannot remove a
// newer layer.
int nextLayerId = 1;

}  // namespace

FrameRenderer::FrameRenderer(Engine& engine, RenderDevice& device) : engine_(engine), device_(device) {
    drawCallback_ = engine_.addDrawCallback([this] { drawFrame(); });
}

// The callback holds `this`, so it must be gone before the object is; the engine therefore has to
// outlive the renderer.
FrameRenderer::~FrameRenderer() { engine_.removeDrawCallback(drawCallback_); }

int FrameRenderer::addLayerDrawer(int sortKey, LayerDrawer draw) {
    auto& list = layers();
    const int id = nextLayerId++;
    // Stable place: after every layer of the same or a lower key.
    auto at = std::upper_bound(list.begin(), list.end(), sortKey,
                               [](int key, const Layer& layer) { return key < layer.sortKey; });
    list.insert(at, Layer{id, sortKey, std::move(draw)});
    return id;
}

void FrameRenderer::removeLayerDrawer(int id) {
    std::erase_if(layers(), [id](const Layer& layer) { return layer.id == id; });
}

// The pointers belong to the scene objects, so the list is good only while those objects live;
// drawWorld() builds a new one each frame.
std::vector<const Renderer*> FrameRenderer::worldDrawOrder(const Engine& engine) {
    struct Entry {
        const Renderer* renderer;
        int order;
        float z;
        std::size_t index;
    };
    std::vector<Entry> entries;
    std::size_t index = 0;
    engine.forEachObject([&](GameObject& object) {
        for (const Renderer* r : object.getComponents<Renderer>())
            if (r->isActiveAndEnabled()) entries.push_back({r, r->sortingOrder(), object.transform().position().z, index++});
    });
    // Lower sorting order first, then larger z first: at equal order z = 5 is drawn before z = 0
    // and ends up behind it. The index of the walk settles ties, so std::sort gives the same
    // result every time.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    std::vector<const Renderer*> out;
    out.reserve(entries.size());
    for (const auto& e : entries) out.push_back(e.renderer);
    return out;
}

void FrameRenderer::drawFrame() {
    device_.clear(Color::black());
    drawLayers(true);
    drawWorld();
    drawLayers(false);
}

void FrameRenderer::drawLayers(bool beforeWorld) {
    // A copy: a drawer may add or remove layers.
    const std::vector<Layer> list = layers();
    for (const auto& layer : list) {
        // Key 0 belongs to the pass after the world. Empty drawers are skipped because calling an
        // empty std::function throws.
        if ((layer.sortKey < 0) != beforeWorld || !layer.draw) continue;
        // One failing drawer is logged and the remaining layers are still drawn. Exceptions not
        // derived from std::exception pass through.
        try {
            layer.draw(device_, engine_);
        } catch (const std::exception& e) {
            Log::error(std::string("draw layer failed: ") + e.what());
        }
    }
}

void FrameRenderer::drawWorld() {
    std::vector<const Camera*> cameras;
    engine_.forEachObject([&](GameObject& object) {
        for (const Camera* c : object.getComponents<Camera>())
            if (c->isActiveAndEnabled()) cameras.push_back(c);
    });
    if (cameras.empty()) return;
    // Stable, so cameras of equal depth keep the order in which the engine lists their objects.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // The order does not depend on the camera, so it is worked out once for all of them.
    const std::vector<const Renderer*> order = worldDrawOrder(engine_);
    for (const Camera* camera : cameras) {
        const Rect vp = camera->pixelViewport();
        if (vp.empty()) continue;
        device_.pushClip(vp);
        if (camera->clearsBackground()) device_.fillRect(vp, camera->backgroundColor());
        for (const Renderer* r : order) r->draw(device_, *camera);
        device_.popClip();
    }
}

}  // namespace engine
