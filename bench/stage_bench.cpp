// The stage's two hot paths, headless, on the real built dictionary:
//   StageTapToVerdict  one tap judged (tap rule, word judgement, word-assist
//                      recount) on a full 7-column board, over every one- and
//                      two-letter selection; counters p50/p99/max in ms (target p99 <= 0.5);
//                      the second run under a refused-word list of 1,000,000 lines
//                      (the first two letters' selections only), which must not slow a tap
//   StageBusiestFrame  one frame step while a 7-letter word breaks, 20 blocks
//                      fall and three floating texts rise (target <= 0.2 ms)
//   build-stage/bench_pellume --benchmark_filter='^Stage'   (needs the ejdict target built)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "effects/score_popup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_clock.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "scenes/game_scene.h"
#include "stage/can_word_controller.h"
#include "stage/liner.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"

namespace fs = std::filesystem;

namespace {

// Level 2: seven columns of drawn letters; level 3: EXAMPLE on the bottom row.
constexpr const char* kStageList =
    "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time\n"
    "1,1,1,0,0,30,5,9999,0,600\n"
    "2,1,1,0,0,30,5,9999,0,600\n"
    "3,1,1,0,0,30,5,9999,0,600\n";
constexpr const char* kDrawn =
    "?,?,?,*,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,";
// The text runs from the top row down, so its last line is row y = 0, where the busiest-frame
// benchmark taps EXAMPLE.
constexpr const char* kExample =
    "?,?,?,*,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\n?,?,?,?,?,?,?,\nE,X,A,M,P,L,E,";

// Builds a throwaway resource and data folder and points the engine's process-wide settings at it.
// Resource roots and Prefs are global, so only one rig may be alive at a time.
class StageRig {
public:
    explicit StageRig(int refusedLines = 0) {
        engine::Log::setEcho(false);
        base_ = fs::temp_directory_path() / "pellume_stage_bench";
        fs::remove_all(base_);
        fs::create_directories(base_ / "resources/CSV");
        fs::create_directories(base_ / "data");
        write("CSV/StageListData.csv", kStageList);
        write("CSV/stage2.csv", kDrawn);
        write("CSV/stage3.csv", kExample);
        if (refusedLines > 0) {
            std::ofstream list(base_ / "resources/ignore_word.txt");
            // The lines read zq0, zq1 and so on. Each holds a digit, so no selection of letters
            // can equal one: the list adds size without changing a verdict.
            for (int i = 0; i < refusedLines; ++i) list << "zq" << i << "\r\n";
        }
        auto roots = engine::Resources::defaultRoots();
        // The fixture folder goes in front of the default roots, which stay in the list for
        // whatever the fixture does not write.
        roots.insert(roots.begin(), base_ / "resources");
        engine::Resources::setRoots(roots);
        engine::DataFolders::setWritable(base_ / "data");
        engine::Prefs::open(base_ / "data/prefs.sqlite3");
        engine::SystemLanguage::setOverride("en");
        engine_.useTestClock();
        registerGameScenes(engine_);
    }
    // Runs before the members are destroyed, so the engine still exists while Prefs and the roots
    // are reset.
    ~StageRig() {
        engine::Prefs::reset();
        engine::Resources::setRoots(engine::Resources::defaultRoots());
    }

    // Sets the level before the scene loads, steps it until the board is up, and throws with the
    // stage's own reason if it is not ready. A later load brings a new scene, so callers take the
    // returned reference afresh each time.
    PuzzleMain& load(int level) {
        DataBase::playLevel = level;
        DataBase::GameMode_Easy = true;
        engine_.scenes().loadScene(game_scene::kSceneName);
        engine_.stepFrames(2);
        PuzzleMain& stage = *engine_.find("GameRoot")->getComponent<PuzzleMain>();
        if (!stage.boardReady()) throw std::runtime_error("stage cannot start: " + stage.startError());
        engine_.input().injectTap(1, 1);  // leave the start window
        engine_.stepFrames(2);
        engine::Log::clear();
        return stage;
    }
    // Call only after load(): the object is looked up in the current scene and the result
    // dereferenced directly.
    CanWordController& assist() { return *engine_.find("CanWordText")->getComponent<CanWordController>(); }
    engine::Engine& engine() { return engine_; }

private:
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before the engine reads it.
    void write(const std::string& path, const char* text) { std::ofstream(base_ / "resources" / path) << text; }

    fs::path base_;
    engine::Engine engine_{engine::EngineSettings{1.0 / 60.0, 2024}};
};

double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts its own copy of the samples and takes the value at index q times the count, cut to a whole
// number and capped at the last. With 600 samples p50 is index 300 and p99 index 594. The count
// itself is reported under the name in what.
void reportPercentiles(benchmark::State& state, std::vector<double> samples, const char* what) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[std::min(samples.size() - 1, static_cast<size_t>(q * double(samples.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = samples.back();
    state.counters[what] = static_cast<double>(samples.size());
}

// Each first letter is timed alone and then with every other letter, giving n samples for a board
// of n letters. 48 letters make 48 x 48 = 2304 samples over the whole board, or 96 when the second
// argument limits the first letters to two.
void StageTapToVerdict(benchmark::State& state) {
    StageRig rig(static_cast<int>(state.range(0)));
    // An argument of 0 means no limit.
    const size_t firstLetters = state.range(1) > 0 ? static_cast<size_t>(state.range(1)) : SIZE_MAX;
    PuzzleMain& stage = rig.load(2);
    CanWordController& assist = rig.assist();
    std::vector<BlockData*> letters;
    // Gathers the letter blocks column by column; empty cells and other block types are left out,
    // as only letters are to be tapped.
    for (int x = 0; x < stage.columnLength; ++x)
        for (int y = 0; y < stage.rowLength; ++y)
            if (BlockData* b = stage.PuzzleData(x, y).get(); b && b->blockType == BlockType::ALPHABET) letters.push_back(b);

    // one verdict: the tap and the recount the label change brings
    auto verdict = [&](BlockData& b) {
        // No engine step runs in this loop, so the recount is called by hand and its cost lands in
        // the same sample as the tap.
        const auto t0 = std::chrono::steady_clock::now();
        stage.TapBlockRule(b);
        assist.CheckPotentialWords(stage.EigoText);
        return ms(std::chrono::steady_clock::now() - t0);
    };
    std::vector<double> samples;
    for (auto _ : state) {
        samples.clear();
        for (size_t i = 0; i < letters.size() && i < firstLetters; ++i) {
            BlockData* first = letters[i];
            samples.push_back(verdict(*first));
            for (BlockData* second : letters) {
                // Tapping the first letter again would deselect it instead of making a pair.
                if (second == first) continue;
                samples.push_back(verdict(*second));
                // This tap is left out of the samples. It returns the board to the single first
                // letter, so the next pair does not grow into a three-letter selection.
                stage.TapBlockRule(*second);  // take it back
            }
            stage.TapBlockRule(*first);
            engine::Log::clear();
        }
    }
    reportPercentiles(state, samples, "taps");
}
// A single iteration already walks all the selections; the percentiles come from the samples
// within it, not from repeated iterations.
BENCHMARK(StageTapToVerdict)
    ->ArgNames({"refused", "first"})
    ->Args({0, 0})
    ->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Works in rounds of 60 frames, so 600 iterations make ten rounds. Each round reloads level 3 and
// starts the break, the falls and the texts with the timer paused; then single steps are sampled.
void StageBusiestFrame(benchmark::State& state) {
    StageRig rig;
    auto& e = rig.engine();
    std::vector<double> samples;
    PuzzleMain* stage = nullptr;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            stage = &rig.load(3);
            // The tap order spells the word, so the columns must go from left to right.
            for (int x = 0; x < 7; ++x) stage->TapBlockRule(*stage->PuzzleData(x, 0).get());
            if (stage->btnFlg != ButtonFlg::EIGO) throw std::runtime_error("EXAMPLE is not a word in this dictionary");
            stage->PressEigoButton();  // the break starts in the next frame, with the word's text
            int falling = 0;
            // Goes up from the row above the word and stops at 20 blocks: with no empty cells that
            // is rows 1 and 2 in full and six blocks of row 3. Both loops test the count, so the
            // limit also holds in the middle of a row.
            for (int y = 1; y < 7 && falling < 20; ++y)
                for (int x = 0; x < 7 && falling < 20; ++x)
                    if (BlockData* b = stage->PuzzleData(x, y).get()) {
                        b->liner()->OnStart(stage->CellPosition(x, y), 2);
                        ++falling;
                    }
            auto* texts = stage->getComponent<ScorePopup>();
            texts->RescueOutput(1);
            texts->MovesOutput(3);
            // The frame in which the break begins is stepped here, untimed, so the samples hold
            // only frames with everything already moving.
            e.step();
            framesLeft = 60;  // within the 1.4 s of the break and the falls
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        e.step();
        samples.push_back(ms(std::chrono::steady_clock::now() - t0));
        --framesLeft;
    }
    // The 600th frame is also the last of its round, so Translate here means the break was still
    // running when sampling ended. Any other state would mean quieter frames had been measured.
    if (stage && stage->GameFlg != GameLoopFlg::Translate) state.SkipWithError("the word's break did not run");
    reportPercentiles(state, samples, "frames");
}
BENCHMARK(StageBusiestFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
