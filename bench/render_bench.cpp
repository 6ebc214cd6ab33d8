// Drawing cost of the software compositor off screen at 540 x 960 (the
// slowest back end the game runs on). Each timed frame draws and finishes one
// frame; median_ms and p99_ms are over the frames' own CPU times.
//   RenderGameSceneBusiestFrame  the game scene at its busiest: a seven-letter
//       word breaking, 20 blocks falling, three floating texts rising, the
//       status bar and controls, the start window gone (target p99 <= 2 ms)
//   RenderGameSceneClearSequence  the won stage's clear: the banner bursting in,
//       40 pieces of confetti, the moves bonus flying into the score and a
//       rescue text rising, over the board and status bar, timed over the
//       2.6 s the confetti lasts (target p99 <= 2 ms)
//   RenderGameSceneFirstFrame/0  that scene loaded and drawn once from nothing
//       (pictures rasterised, font opened); /1 with the large rasters kept
//       from an earlier run (a start-up after the first)
//   RenderBusyStageFrame         a synthetic stage of 209 world renderers, a third
//       of the letters pulsing so their sizes change every frame
//   RenderFirstFrameColdStart    the synthetic stage's first frame from nothing
// Every benchmark keeps its data (and the raster store) in a folder of its own.
//   build-perf/bench_pellume --benchmark_filter=Render   (the game scene needs
//   the ejdict target built)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/score_popup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_language.h"
#include "engine/platform/system_screen.h"
#include "engine/render/camera.h"
#include "engine/render/fixed_font_metrics.h"
#include "engine/render/raster_store.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/text_layout.h"
#include "engine/render/world_text.h"
#include "engine/store/prefs.h"
#include "scenes/game_scene.h"
#include "stage/liner.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"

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

// CPU time of this thread: a frame's cost without the time other processes take.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

namespace fs = std::filesystem;

// The data folder of a benchmark, and whether rasters are kept between runs.
class BenchData {
public:
    explicit BenchData(bool keepRasters, bool fresh = true) {
        const fs::path folder = fs::temp_directory_path() / "pellume_render_bench_data";
        if (fresh) fs::remove_all(folder);
        engine::DataFolders::setWritable(folder);
        engine::RasterStore::setEnabled(keepRasters);
    }
    ~BenchData() { engine::RasterStore::setEnabled(true); }
};

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void RenderBusyStageFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    BenchData data(false);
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
        const double start = cpuMs();
        // The pulse of a valid word's letters: scale 0.1 to 0.105.
        const float s = 0.1f + 0.005f * std::fabs(std::sin(static_cast<float>(n++) * 0.08f));
        for (std::size_t i = 0; i < letters.size(); i += 3) letters[i]->transform().setLocalScale({s, s, 1});
        frame.drawFrame();
        picture.flush();
        ms.push_back(cpuMs() - start);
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
    BenchData data(false);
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

// ---- the game scene ----

// Level 3 (the first level opens the how-to-play pages): seven columns of
// drawn letters over EXAMPLE on the bottom row.
constexpr int kLevel = 3;
constexpr const char* kStageList =
    "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time\n"
    "1,1,1,0,0,30,5,9999,0,600\n"
    "2,1,1,0,0,30,5,9999,0,600\n"
    "3,1,1,0,0,30,5,9999,0,600\n";
constexpr const char* kExample =
    "?,?,?,*,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\nE,X,A,M,P,L,E,";

// The game scene on a fixture level, drawn off screen at 540 x 960.
class GameSceneRig {
public:
    // `keepData`: the data folder of an earlier rig stays (its kept rasters too).
    explicit GameSceneRig(bool keepRasters = false, bool keepData = false) : data_(keepRasters, !keepData) {
        engine::Log::setEcho(false);
        base_ = fs::temp_directory_path() / "pellume_render_bench";
        fs::remove_all(base_);
        fs::create_directories(base_ / "resources/CSV");
        std::ofstream(base_ / "resources/CSV/StageListData.csv") << kStageList;
        std::ofstream(base_ / "resources/CSV/stage3.csv") << kExample;
        auto roots = engine::Resources::defaultRoots();
        roots.insert(roots.begin(), base_ / "resources");
        engine::Resources::setRoots(roots);
        engine::Prefs::open(engine::DataFolders::writable() / "prefs.sqlite3");
        engine::SystemLanguage::setOverride("en");
        engine::SystemScreen::setSize({540, 960});
        engine_.useTestClock();
        registerGameScenes(engine_);
    }
    ~GameSceneRig() {
        engine::Prefs::reset();
        engine::Resources::setRoots(engine::Resources::defaultRoots());
    }

    engine::Engine& engine() { return engine_; }

    // The level loaded and started, its start window showing.
    PuzzleMain& start() {
        DataBase::playLevel = kLevel;
        DataBase::GameMode_Easy = true;
        engine_.scenes().loadScene(game_scene::kSceneName);
        engine_.stepFrames(2);
        PuzzleMain& stage = *engine_.find("GameRoot")->getComponent<PuzzleMain>();
        if (!stage.boardReady()) throw std::runtime_error("stage cannot start: " + stage.startError());
        return stage;
    }
    // ... and the start window tapped away.
    PuzzleMain& load() {
        PuzzleMain& stage = start();
        engine_.input().injectTap(1, 1);
        engine_.stepFrames(2);
        return stage;
    }

    // EXAMPLE breaking, 20 blocks above falling and three floating texts rising.
    void startBusiestMoment(PuzzleMain& stage) {
        for (int x = 0; x < 7; ++x) stage.TapBlockRule(*stage.PuzzleData(x, 0).get());
        if (stage.btnFlg != ButtonFlg::EIGO) throw std::runtime_error("EXAMPLE is not a word in this dictionary");
        stage.PressEigoButton();
        int falling = 0;
        for (int y = 1; y < 7 && falling < 20; ++y)
            for (int x = 0; x < 7 && falling < 20; ++x)
                if (BlockData* b = stage.PuzzleData(x, y).get()) {
                    b->liner()->OnStart(stage.CellPosition(x, y), 2);
                    ++falling;
                }
        auto* texts = stage.getComponent<ScorePopup>();
        texts->RescueOutput(1);
        texts->MovesOutput(3);
        engine_.step();
    }

private:
    BenchData data_;
    fs::path base_;
    engine::Engine engine_{engine::EngineSettings{1.0 / 60.0, 2024}};
};

// Times the draw stage of every engine frame: one callback before the frame
// renderer's, one after it that also finishes the picture.
class DrawTimer {
public:
    DrawTimer(engine::Engine& e, engine::SdlOffscreen& picture) : picture_(picture) {
        e.addDrawCallback([this] { start_ = cpuMs(); });
        frame_ = std::make_unique<engine::FrameRenderer>(e, picture.device());
        e.addDrawCallback([this] {
            const double mid = cpuMs();
            picture_.flush();
            if (on) {
                ms.push_back(cpuMs() - start_);
                recording.push_back(mid - start_);
            }
        });
    }

    bool on = false;
    std::vector<double> ms;
    std::vector<double> recording;  // the frame walked and recorded, before the compositor draws it

private:
    engine::SdlOffscreen& picture_;
    std::unique_ptr<engine::FrameRenderer> frame_;
    double start_ = 0;
};

// Times frame steps in rounds: each round is set up untimed, then its frames
// are stepped and drawn under the timer. One round runs untimed first, so
// every picture and text of the moment has been seen once, as in play.
// False (and the benchmark skipped) when a round throws.
template <class Round>
bool timeRounds(benchmark::State& state, GameSceneRig& rig, DrawTimer& timer, int framesPerRound,
                const Round& round) {
    int framesLeft = 0;
    try {
        round();
        rig.engine().stepFrames(framesPerRound);
        for (auto _ : state) {
            if (framesLeft == 0) {
                timer.on = false;
                round();
                framesLeft = framesPerRound;
                timer.on = true;
            }
            rig.engine().step();
            --framesLeft;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
    return true;
}

void RenderGameSceneBusiestFrame(benchmark::State& state) {
    GameSceneRig rig;
    engine::SdlOffscreen picture(540, 960);
    if (!picture.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    DrawTimer timer(rig.engine(), picture);
    PuzzleMain* stage = nullptr;
    constexpr int kFramesPerRound = 60;  // within the 1.4 s of the break and the falls
    const auto round = [&] {
        stage = &rig.load();
        rig.startBusiestMoment(*stage);
    };
    if (!timeRounds(state, rig, timer, kFramesPerRound, round)) return;
    if (stage && stage->GameFlg != GameLoopFlg::Translate) state.SkipWithError("the word's break did not run");
    state.counters["median_ms"] = percentile(timer.ms, 0.5);
    state.counters["p99_ms"] = percentile(timer.ms, 0.99);
    state.counters["world"] = static_cast<double>(engine::FrameRenderer::worldDrawOrder(rig.engine()).size());
    state.counters["recording_ms"] = percentile(timer.recording, 0.5);
}
BENCHMARK(RenderGameSceneBusiestFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

void RenderGameSceneClearSequence(benchmark::State& state) {
    GameSceneRig rig;
    engine::SdlOffscreen picture(540, 960);
    if (!picture.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    DrawTimer timer(rig.engine(), picture);
    constexpr int kFramesPerRound = 156;  // the confetti's 2.6 s
    const auto round = [&] {
        PuzzleMain& stage = rig.load();
        auto* texts = stage.getComponent<ScorePopup>();
        texts->GameClearOutput();
        texts->MovesOutput(5);
        texts->RescueOutput(1);
        rig.engine().step();
    };
    if (!timeRounds(state, rig, timer, kFramesPerRound, round)) return;
    state.counters["median_ms"] = percentile(timer.ms, 0.5);
    state.counters["p99_ms"] = percentile(timer.ms, 0.99);
}
BENCHMARK(RenderGameSceneClearSequence)->Iterations(624)->Unit(benchmark::kMillisecond);

// From nothing to the game scene's first drawn frame: pictures cleared, the
// scene loaded and started, the off-screen picture and the font opened, drawn.
// Argument 1: the large rasters were kept by an earlier run.
void RenderGameSceneFirstFrame(benchmark::State& state) {
    const bool kept = state.range(0) == 1;
    const auto firstFrame = [&](bool keepData) {
        engine::Sprites::clear();
        GameSceneRig rig(kept, keepData);
        const double start = cpuMs();
        rig.start();
        engine::SdlOffscreen picture(540, 960);
        engine::FrameRenderer(rig.engine(), picture.device()).drawFrame();
        picture.flush();
        return cpuMs() - start;
    };
    if (kept) firstFrame(false);  // the earlier run
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(firstFrame(kept));
    state.counters["median_ms"] = percentile(ms, 0.5);
}
BENCHMARK(RenderGameSceneFirstFrame)->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond);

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

// Reading one kept full-screen raster back, checks included.
void RenderRasterStoreLoadFullScreen(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "pellume_raster_bench";
    fs::remove_all(folder);
    engine::RasterStore store(folder);
    std::vector<std::uint32_t> px(1080u * 1920u);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint32_t>(i * 2654435761u);
    if (!store.save("<svg bench/>", {1080, 1920}, 1080, 1920, px.data(), 1080)) {
        state.SkipWithError("cannot write the raster");
        return;
    }
    for (auto _ : state) {
        auto raster = store.load("<svg bench/>", {1080, 1920});
        if (!raster) state.SkipWithError("the raster did not read back");
        benchmark::DoNotOptimize(raster);
    }
    fs::remove_all(folder);
}
BENCHMARK(RenderRasterStoreLoadFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
