// Cost of one headless frame step with a stage-sized scene: ~100 objects,
// each with a per-frame component, a quarter of them running a frame task.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

// Changes every block's position on each step, so no frame finds the transforms unchanged.
struct Mover : engine::Component {
    float t = 0;
    void update() override {
        t += engine().time().deltaTime();
        transform().setLocalPosition({t, t, 0});
    }
};

struct Blinker : engine::Component {
    int blinks = 0;
    void start() override { startTask(loop(*this)); }
    // The coroutine keeps only a reference to its Blinker, so the component must outlive the task.
    // A round waits 0.2 s, about 12 frames at 1/60 s, then one frame more.
    static engine::Task loop(Blinker& self) {
        for (;;) {
            co_await engine::waitSeconds(0.2);
            ++self.blinks;
            co_await engine::nextFrame();
        }
    }
};

void BM_FrameStep(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Engine e({.frameSeconds = 1.0 / 60, .seed = 1});
    engine::GameObject& board = e.createObject("Board");
    const auto objects = static_cast<int>(state.range(0));
    // An argument of 100 gives 100 blocks with 100 Text children and 25 Blinkers; the label counts
    // only the blocks.
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& block = e.createObject("Block", &board);
        e.createObject("Text", &block);
        block.addComponent<Mover>();
        if (i % 4 == 0) block.addComponent<Blinker>();
    }
    // The first step goes untimed, keeping first-frame work out of the measurement.
    e.step();
    for (auto _ : state) e.step();
    state.SetLabel(std::to_string(objects) + " objects");
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(400);

}  // namespace
