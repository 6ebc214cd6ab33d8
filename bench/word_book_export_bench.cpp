// The word book's export: 10,000 words with their meanings and IPA read from
// the built dictionary, written as CSV and as the Anki file (target: 200 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "dictionary/dictionary_queries.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/store/prefs.h"
#include "screens/word_book/word_book_export.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"

namespace fs = std::filesystem;

namespace {

// A word book of the first `size` dictionary words, stored as the game stores it.
fs::path storeWordBook(int size) {
    engine::Log::setEcho(false);
    fs::path dir = fs::temp_directory_path() / "pellume_bench" / "export";
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::DataFolders::setWritable(dir);
    engine::Prefs::open(dir / "prefs.sqlite3");
    SqliteDatabase db(DictionaryQueries::kFileName);
    DataTable t = db.ExecuteQuery("SELECT item_id, word FROM items ORDER BY item_id LIMIT ?", {size});
    CreateWordList book;
    for (const DataRow& row : t.Rows)
        book.WordList.push_back(Word{row.getInt("item_id").value_or(0), row.getText("word").value_or(""), 2,
                                     "2026/12/25 10:00", false});
    StoreUtils::SetObject(SaveDataBase::CREATE_WORD, book);
    return dir;
}

void exportBench(benchmark::State& state, const char* name) {
    const fs::path dir = storeWordBook(10000);
    const fs::path file = dir / name;
    for (auto _ : state) {
        std::string error;
        if (!WordBookExport::write(file, error)) state.SkipWithError(error.c_str());
    }
    state.counters["bytes"] = double(fs::file_size(file));
    engine::Prefs::reset();
}

void BM_ExportWordBook10000Csv(benchmark::State& state) { exportBench(state, "book.csv"); }
void BM_ExportWordBook10000Anki(benchmark::State& state) { exportBench(state, "book.tsv"); }
BENCHMARK(BM_ExportWordBook10000Csv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWordBook10000Anki)->Unit(benchmark::kMillisecond);

}  // namespace
