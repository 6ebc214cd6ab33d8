// Cost of making progress durable: a 500-word word book written and flushed,
// and a whole stage-clear save on top of books of 500, 10,000 and 50,000 words
// (CPU time is what the frame thread spends: the first clear of a run finds
// the book the level select read at start; the write itself is the writer
// thread's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "state/data_base.h"
#include "state/review_schedule.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"

namespace fs = std::filesystem;

namespace {

CreateWordList wordBook(int size) {
    CreateWordList book;
    for (int i = 0; i < size; ++i)
        book.WordList.push_back(Word{1000 + i, "word" + std::to_string(i), 1 + i % 7, "2024/05/06 07:08", i % 3 == 0});
    return book;
}

engine::KeyValueStore& freshStore(const char* name) {
    engine::Log::setEcho(false);
    fs::path dir = fs::temp_directory_path() / "pellume_bench" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return engine::Prefs::open(dir / "prefs.sqlite3");
}

void BM_PrefsFlushWordBook500(benchmark::State& state) {
    auto& store = freshStore("flush");
    const CreateWordList book = wordBook(500);
    for (auto _ : state) {
        StoreUtils::SetObject(SaveDataBase::CREATE_WORD, book);
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    engine::Prefs::reset();
}
BENCHMARK(BM_PrefsFlushWordBook500)->Unit(benchmark::kMillisecond);

void BM_SaveDataOnWordBook(benchmark::State& state) {
    auto& store = freshStore("save_data");
    const std::string stored = StoreUtils::ToJson(wordBook(static_cast<int>(state.range(0))));
    store.setString(SaveDataBase::CREATE_WORD, stored);
    store.flush();
    DataBase::playLevel = 3;
    DataBase::BestScore = 420;
    // a review schedule for every word of the book, as a clear leaves it
    SaveDataBase::loadData();
    SaveDataBase::saveData();
    SaveDataBase::waitForSave();
    const std::string schedule = store.getString(ReviewSchedule::REVIEW_SCHEDULE);
    int32_t nextId = 1;
    std::vector<double> frame;
    for (auto _ : state) {
        state.PauseTiming();
        // both records read anew from their text, as after a start, by what the level select shows
        store.setString(SaveDataBase::CREATE_WORD, stored);
        store.setString(ReviewSchedule::REVIEW_SCHEDULE, schedule);
        SaveDataBase::loadData();
        benchmark::DoNotOptimize(ReviewSchedule::due(ReviewSchedule::today()));
        DataBase::WordIDAddList = {nextId, nextId + 1, nextId + 2, 1000};
        DataBase::WordStrAddList = {"new", "newer", "newest", "word0"};
        DataBase::newword_count = 0;
        nextId += 3;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!SaveDataBase::saveData()) state.SkipWithError("saveData failed");
        frame.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        SaveDataBase::waitForSave();
        state.ResumeTiming();
    }
    std::sort(frame.begin(), frame.end());
    state.counters["frame_p99_ms"] = frame[frame.size() * 99 / 100];
    state.counters["frame_max_ms"] = frame.back();
    engine::Prefs::reset();
}
BENCHMARK(BM_SaveDataOnWordBook)->Arg(500)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// A stage clear after an earlier one in the same run, as the frame sees it:
// the time saveData holds the frame (real time, with the writer done with the
// last clear, as it is long before the next). Each clear makes four words
// again, so the book keeps its size; written_ms is the writer's whole write.
void BM_StageClearSaveFrame(benchmark::State& state) {
    auto& store = freshStore("clear_frame");
    store.setString(SaveDataBase::CREATE_WORD, StoreUtils::ToJson(wordBook(static_cast<int>(state.range(0)))));
    store.flush();
    DataBase::playLevel = 3;
    DataBase::BestScore = 420;
    DataBase::WordIDAddList = {1000, 1001, 1002, 1003};
    DataBase::WordStrAddList = {"word0", "word1", "word2", "word3"};
    SaveDataBase::saveData();  // the first clear of the run reads the stored book
    SaveDataBase::waitForSave();
    std::vector<double> frame, written;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!SaveDataBase::saveData()) state.SkipWithError("saveData failed");
        const auto handed = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (!SaveDataBase::waitForSave()) state.SkipWithError("the write failed");
        const auto done = std::chrono::steady_clock::now();
        frame.push_back(std::chrono::duration<double, std::milli>(handed - start).count());
        written.push_back(std::chrono::duration<double, std::milli>(done - start).count());
        state.ResumeTiming();
    }
    std::sort(frame.begin(), frame.end());
    std::sort(written.begin(), written.end());
    state.counters["frame_median_ms"] = frame[frame.size() / 2];
    state.counters["frame_p99_ms"] = frame[frame.size() * 99 / 100];
    state.counters["frame_max_ms"] = frame.back();
    state.counters["written_ms"] = written[written.size() / 2];
    engine::Prefs::reset();
}
BENCHMARK(BM_StageClearSaveFrame)->Arg(500)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
