// Drawing cost of a busy stage frame with SDL's software renderer off screen
// (the slowest back end the game runs on): about 150 sprites (backdrop,
// ground, masks, blocks, animals) and 60 block letters, the letters pulsing so
// their sizes change every frame. Each iteration draws and finishes one frame;
// median_ms and p99_ms are over the iterations' own timings.
// RenderFirstFrameColdStart: the same stage's first frame from nothing.
//   build/bench_pellume --benchmark_filter=Render
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/render/camera.h"
#include "engine/render/fixed_font_metrics.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/text_layout.h"
#include "engine/render/world_text.h"

namespace {

using engine::Color;

engine::SpriteRenderer& sprite(engine::Engine& e, const char* path, float x, float y, float z) {
    engine::GameObject& o = e.createObject("Sprite");
    o.transform().setLocalPosition({x, y, z});
    return o.addComponent<engine::SpriteRenderer>(engine::Sprites::get(path));
}

// The stage: 7 x 9 cells, 60 letter blocks with masks, 3 animals, scenery and 20 decorations.
std::vector<engine::GameObject*> buildStage(engine::Engine& e) {
    e.createObject("Main Camera").addComponent<engine::Camera>();
    sprite(e, "StageIMG/green_stage", 0, 160, 100);
    sprite(e, "StageIMG/green_glass", 0, -240, -1);
    sprite(e, "StageIMG/green_jimen", 0, -520, -2);
    std::vector<engine::GameObject*> letters;
    for (int i = 0; i < 63; ++i) {
        const float x = static_cast<float>(i % 7) * 85 - 255;
        const float y = static_cast<float>(i / 7) * 85 - 200;
        sprite(e, "Block/mask", x, y, 0).setColor(Color::white().withAlpha(0.3f));
        if (i % 21 == 10) {
            sprite(e, "Animals/animal_12", x, y, 0);
            continue;
        }
        auto& block = sprite(e, i % 5 ? "Block/block_normal" : "Block/block_selected", x, y, 0);
        engine::GameObject& letter = block.gameObject().createChild("Letter");
        letter.transform().setLocalScale({0.1f, 0.1f, 1});
        auto& text = letter.addComponent<engine::WorldText>(std::string(1, static_cast<char>('A' + i % 26)));
        text.setFontSize(56);
        text.setCharacterSize(10);
        text.setColor(Color::bytes(0x5B, 0x3A, 0x29));
        letters.push_back(&letter);
    }
    for (int i = 0; i < 20; ++i)
        sprite(e, "Animals/animal_20", static_cast<float>(i % 5) * 140 - 280, 500 - static_cast<float>(i / 5) * 60, 50);
    return letters;
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void RenderBusyStageFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::SystemScreen::setSize({540, 960});
    engine::Engine e;
    const auto letters = buildStage(e);
    engine::SdlOffscreen picture(540, 960);
    if (!picture.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    engine::FrameRenderer frame(e, picture.device());
    frame.drawFrame();  // rasterise pictures once, as the first frame of a scene does
    picture.flush();
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The pulse of a valid word's letters: scale 0.1 to 0.105.
        const float s = 0.1f + 0.005f * std::fabs(std::sin(static_cast<float>(n++) * 0.08f));
        for (std::size_t i = 0; i < letters.size(); i += 3) letters[i]->transform().setLocalScale({s, s, 1});
        frame.drawFrame();
        picture.flush();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["objects"] = static_cast<double>(engine::FrameRenderer::worldDrawOrder(e).size());
}
BENCHMARK(RenderBusyStageFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// The first frame of the same stage from nothing: scene built, font opened,
// every picture rasterised, drawn. With the process's own start (measured on
// `pellume --screenshot`), this is the start-up to the first drawn frame.
void RenderFirstFrameColdStart(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::SystemScreen::setSize({540, 960});
    for (auto _ : state) {
        engine::Engine e;
        buildStage(e);
        engine::SdlOffscreen picture(540, 960);
        engine::FrameRenderer(e, picture.device()).drawFrame();
        picture.flush();
    }
}
BENCHMARK(RenderFirstFrameColdStart)->Unit(benchmark::kMillisecond);

// Laying out a dictionary meaning popup: 300 characters of Japanese wrapped to a width.
void RenderTextLayoutWrap(benchmark::State& state) {
    engine::FixedFontMetrics metrics;
    std::string meaning;
    for (int i = 0; i < 20; ++i) meaning += "《C》猫,ネコ;(ライオン・トラなどの)ネコ科の動物 ";
    engine::TextDraw d;
    d.text = meaning;
    d.pixelSize = 36;
    d.box = {0, 0, 900, 2000};
    d.wrap = true;
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextLayout::build(metrics, d));
}
BENCHMARK(RenderTextLayoutWrap)->Unit(benchmark::kMicrosecond);

}  // namespace
