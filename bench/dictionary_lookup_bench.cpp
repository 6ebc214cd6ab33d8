// Dictionary lookups as the game runs them: each one opens its own
// read-only connection, prepares one statement with a bound value, steps it
// to the end collecting the rows, finalizes and closes.
//   build/bench_pellume --benchmark_filter=Dictionary
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_file_check.h"
#include "dictionary/dictionary_queries.h"

namespace {

const std::string kDictionary = std::string(PELLUME_GENERATED_RESOURCES) + "/ejdict.sqlite3";

// Rows of sql with value bound, as (word, mean) pairs.
std::vector<std::pair<std::string, std::string>> lookup(const char* sql, const std::string& value, int wordColumn) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(kDictionary.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + kDictionary + " (build the ejdict target)");
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    sqlite3_bind_text(stmt, 1, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    std::vector<std::pair<std::string, std::string>> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, wordColumn)),
                          reinterpret_cast<const char*>(sqlite3_column_text(stmt, wordColumn + 1)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void DictionaryExactLookup(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = lookup("SELECT item_id, word, mean FROM items WHERE word = ?", "cat", 1);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(DictionaryExactLookup)->Unit(benchmark::kMicrosecond);

// The word assist's lookup for a one-letter selection: the longest answers.
void DictionaryPrefixLookup(benchmark::State& state) {
    std::string prefix = DictionaryQueries::prefixPattern(std::string(1, static_cast<char>('a' + state.range(0))));
    size_t count = 0;
    for (auto _ : state) {
        auto rows = lookup(DictionaryQueries::kPrefixSql, prefix, 0);
        count = rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(prefix);
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(DictionaryPrefixLookup)->DenseRange(0, 25)->Unit(benchmark::kMillisecond);

// The start-up check that the installed copy is whole (once per run).
void DictionaryWholeCopyCheck(benchmark::State& state) {
    for (auto _ : state) {
        std::string why;
        if (!DictionaryFileCheck::whole(kDictionary, why)) state.SkipWithError(why.c_str());
    }
}
BENCHMARK(DictionaryWholeCopyCheck)->Unit(benchmark::kMillisecond);

}  // namespace
