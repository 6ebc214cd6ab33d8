// Cost of making progress durable: a 500-word word book written and flushed,
// and a whole stage-clear save on top of books of 500, 10,000 and 50,000 words
// (CPU time is what the frame thread spends; wall time includes the disk).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "state/data_base.h"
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
    int32_t nextId = 1;
    for (auto _ : state) {
        state.PauseTiming();
        store.setString(SaveDataBase::CREATE_WORD, stored);  // the book keeps its size
        DataBase::WordIDAddList = {nextId, nextId + 1, nextId + 2, 1000};
        DataBase::WordStrAddList = {"new", "newer", "newest", "word0"};
        DataBase::newword_count = 0;
        nextId += 3;
        state.ResumeTiming();
        if (!SaveDataBase::saveData()) state.SkipWithError("saveData failed");
    }
    engine::Prefs::reset();
}
BENCHMARK(BM_SaveDataOnWordBook)->Arg(500)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
