// The word book at 100, 1,000, 10,000 and 50,000 stored words, drawn off
// screen at 540 x 960 through the software compositor and the real text
// renderer, as the window shows it:
//   WordBookOpen/N         the scene loaded from the stored book until its first
//                          frame is drawn (the book read, the rows made, drawn)
//   WordBookScrollFrame/N  one frame of a drag down the list: the content moved,
//                          rows rebound, the frame drawn (median_ms, p99_ms)
//   WordBookLeave/N        the book left for an empty scene: its objects gone
//   build/bench_pellume --benchmark_filter=WordBook
// The figures are CPU time of this thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/system_language.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/raster_store.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/word_book_scene.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"
#include "state/word_records.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kEmptyScene = "BenchEmptyScene";

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// A stored book of `words` distinct words, newest first, every third unread.
CreateWordList bookOf(int words) {
    CreateWordList book;
    book.WordList.reserve(static_cast<std::size_t>(words));
    for (int i = 0; i < words; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2026/%02d/%02d %02d:%02d", 12 - (i / 2000) % 12, 28 - (i / 60) % 28,
                      23 - (i / 3) % 24, 59 - i % 60);
        book.WordList.push_back(Word{i + 1, std::to_string(i).insert(0, "word"), 1 + i % 17, time, i % 3 == 0});
    }
    return book;
}

// The word book scene over a stored book, with a frame drawn at every engine step.
class WordBookRig {
public:
    explicit WordBookRig(int words) {
        engine::Log::setEcho(false);
        folder_ = fs::temp_directory_path() / "pellume_word_book_bench";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::DataFolders::setWritable(folder_);
        engine::RasterStore::setEnabled(false);
        engine::Prefs::open(folder_ / "prefs.sqlite3");
        engine::SystemLanguage::setOverride("en");
        engine::SystemScreen::setSize({540, 960});
        DataBase::LangJapanese = false;
        DataBase::NewWordBook = false;
        StoreUtils::SetObject(SaveDataBase::CREATE_WORD, bookOf(words));
        engine::Prefs::store().flush();
        engine_.useTestClock();
        engine_.scenes().registerScene(word_book_scene::kSceneName, word_book_scene::buildWordBookScene);
        engine_.scenes().registerScene(kEmptyScene, [](engine::Scene&) {});
        word_book_scene::registerWordBookTemplates(engine_);
        picture_ = std::make_unique<engine::SdlOffscreen>(540, 960);
        if (picture_->ok()) frame_ = std::make_unique<engine::FrameRenderer>(engine_, picture_->device());
    }
    ~WordBookRig() {
        frame_.reset();
        picture_.reset();
        engine::Prefs::reset();
        engine::RasterStore::setEnabled(true);
        engine::SystemScreen::reset();
        DataBase::WordDataList.clear();
        fs::remove_all(folder_);
    }

    bool ok() const { return frame_ != nullptr; }
    engine::Engine& engine() { return engine_; }

    // The scene loads at the end of the first frame; the list is built and drawn on the next.
    void open() {
        engine_.scenes().loadScene(word_book_scene::kSceneName);
        engine_.stepFrames(2);
        picture_->flush();
    }
    void leave() {
        engine_.scenes().loadScene(kEmptyScene);
        engine_.step();
        picture_->flush();
    }
    void frame() {
        engine_.step();
        picture_->flush();
    }
    engine::ScrollRect* list() {
        engine::GameObject* view = engine_.find("ScrollView");
        return view ? view->getComponent<engine::ScrollRect>() : nullptr;
    }

private:
    fs::path folder_;
    engine::Engine engine_{engine::EngineSettings{1.0 / 60.0, 7}};
    std::unique_ptr<engine::SdlOffscreen> picture_;
    std::unique_ptr<engine::FrameRenderer> frame_;
};

void WordBookOpen(benchmark::State& state) {
    WordBookRig rig(static_cast<int>(state.range(0)));
    if (!rig.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    rig.open();  // fonts and pictures rasterised once, as any earlier screen would have
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        rig.leave();
        state.ResumeTiming();
        const double start = cpuMs();
        rig.open();
        ms.push_back(cpuMs() - start);
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
}

void WordBookScrollFrame(benchmark::State& state) {
    WordBookRig rig(static_cast<int>(state.range(0)));
    if (!rig.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    rig.open();
    engine::ScrollRect* scroll = rig.list();
    if (!scroll || !scroll->content()) {
        state.SkipWithError("the word book has no list");
        return;
    }
    engine::RectTransform& content = *scroll->content();
    // A drag down the first screens of the list and back, 24 canvas units a frame.
    float y = 0;
    float step = 24;
    const float turn = std::min(6000.0f, content.size().y - scroll->viewport().size().y);
    rig.frame();
    std::vector<double> ms;
    for (auto _ : state) {
        const double start = cpuMs();
        y += step;
        if (y > turn || y < 0) step = -step, y += 2 * step;
        content.setAnchoredPosition({0, y});
        rig.frame();
        ms.push_back(cpuMs() - start);
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
}

void WordBookLeave(benchmark::State& state) {
    WordBookRig rig(static_cast<int>(state.range(0)));
    if (!rig.ok()) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        rig.open();
        state.ResumeTiming();
        const double start = cpuMs();
        rig.leave();
        ms.push_back(cpuMs() - start);
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
}

void bookSizes(benchmark::internal::Benchmark* b) {
    for (int words : {100, 1000, 10000, 50000}) b->Arg(words);
}

BENCHMARK(WordBookOpen)->Apply(bookSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(WordBookScrollFrame)->Apply(bookSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(WordBookLeave)->Apply(bookSizes)->Unit(benchmark::kMillisecond);

}  // namespace
