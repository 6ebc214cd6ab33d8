// Cost of the UI per frame with a word-book-sized screen: a scroll view of
// 200 rows (an image, two labels and a badge each) under a few panels.
// One frame = the event system's pointer pass with its layout and raycast,
// then the canvas drawing through a recording device.
//   build/bench_pellume --benchmark_filter=Ui
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/render/recording_render_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

// Builds one fixed widget tree, then times repeated engine steps and draws over it. The helper
// hangs a node under its parent and returns the transform, so callers can nest further nodes and
// attach components. Nothing edits the tree inside the timed loop, so the figure is for a settled
// screen.
engine::RectTransform& child(engine::GameObject& parent, const char* name, engine::Vec2 size) {
    auto& r = engine::RectTransform::of(parent.createChild(name));
    r.setSizeDelta(size);
    return r;
}

void BM_UiWordBookFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::SystemScreen::setSize({720, 1280});
    engine::Engine e({.frameSeconds = 1.0 / 60, .seed = 1});
    auto& root = e.createObject("Canvas");
    root.addComponent<engine::Canvas>();
    auto& safe = child(root, "SafeArea", {0, 0});
    safe.setAnchors({0, 0}, {1, 1});
    auto& view = child(safe.gameObject(), "ScrollView", {1000, 1500});
    view.gameObject().addComponent<engine::Image>();
    view.gameObject().addComponent<engine::RectMask>();
    auto& scroll = view.gameObject().addComponent<engine::ScrollRect>();
    auto& content = child(view.gameObject(), "Contents", {1000, 0});
    // Anchors and pivot share y = 1, so that edge of the list stays put when its height grows from
    // the 0 given here.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    auto& list = content.gameObject().addComponent<engine::VerticalLayoutGroup>();
    list.setFit(false, true);
    list.setControlChildWidth(true);
    scroll.setContent(&content);
    scroll.setAxes(false, true);
    // Row heights add up to 200 x 135 = 27,000 units against a view of 1,500, so most rows lie
    // outside the mask.
    for (int i = 0; i < 200; ++i) {
        auto& row = child(content.gameObject(), "ItemWord", {1000, 135});
        row.gameObject().addComponent<engine::Image>();
        child(row.gameObject(), "EngWordText", {600, 60}).gameObject().addComponent<engine::Text>("apple");
        child(row.gameObject(), "DateText", {600, 40}).gameObject().addComponent<engine::Text>("Date:2018/12/29 Count:2");
        child(row.gameObject(), "Badge", {40, 40}).gameObject().addComponent<engine::Image>();
    }
    engine::RecordingRenderDevice device({720, 1280});
    // The middle of the 720 x 1280 screen; the step below takes in this move and the first layout
    // before timing starts.
    e.input().injectMove(360, 640);
    e.step();
    for (auto _ : state) {
        e.step();
        // Cleared before each draw, or the recorded commands would pile up across iterations.
        device.reset();
        engine::CanvasRenderer::draw(device, e);
        benchmark::DoNotOptimize(device.commands().size());
    }
    // The screen size is static state that outlives this function, so it is put back.
    engine::SystemScreen::reset();
}
BENCHMARK(BM_UiWordBookFrame)->Unit(benchmark::kMillisecond);

}  // namespace
