/*
 * Reads words from a SQLite file by two routes. Whole-word lookups go through DictionaryQueries
 * and return a table; prefix scans open their own read-only connection and step row by row, so the
 * caller can end them early. Errors stay inside: the caller sees an empty table or no further
 * words.
 */
#include "stage/stage_dictionary.h"

#include <sqlite3.h>

#include <exception>

#include "dictionary/dictionary_queries.h"
#include "dictionary/sqlite_database.h"
#include "dictionary/sqlite_error.h"
#include "engine/core/log.h"

namespace {

// Cleans up on every return path. The statement is finalized first, since sqlite3_close refuses a
// connection that still has one. A failed open can also leave a handle to close.
struct Statement {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    ~Statement() {
        if (stmt) sqlite3_finalize(stmt);
        if (db) sqlite3_close(db);
    }
};

}  // namespace

StageDictionary::StageDictionary() {
    try {
        db_ = std::make_unique<SqliteDatabase>(DictionaryQueries::kFileName);
    } catch (const std::exception& e) {
        // db_ stays null here, which the lookups and usable() test for.
        reportOnce(std::string("cannot install the dictionary: ") + e.what());
    }
}

StageDictionary::~StageDictionary() = default;

bool StageDictionary::usable() const { return db_ && db_->usable(); }

void StageDictionary::reportOnce(const std::string& what) {
    if (reported_) return;
    reported_ = true;
    engine::Log::error("dictionary lookup failed, read as no row: " + what);
}

DataTable StageDictionary::byWord(std::string_view word) {
    if (!db_) return {};
    try {
        return DictionaryQueries::byWord(*db_, word);
    } catch (const std::exception& e) {
        reportOnce(e.what());
        return {};
    }
}

void StageDictionary::eachPrefixWord(std::string_view prefix,
                                     const std::function<bool(std::string_view word)>& take) {
    if (!db_) return;
    if (!db_->usable()) {
        engine::Log::error("ERROR: Can't execute the query, verify DB origin file");
        return;
    }
    Statement q;
    if (sqlite3_open_v2(db_->workingPath().c_str(), &q.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        reportOnce("Could not open database file: " + db_->workingPath().string());
        return;
    }
    // the same statement as DictionaryQueries::byPrefix, so the rows come in the same order
    if (sqlite3_prepare_v2(q.db, DictionaryQueries::kPrefixSql, -1, &q.stmt, nullptr) != SQLITE_OK) {
        reportOnce(sqlite3_errmsg(q.db));
        return;
    }
    const std::string pattern = DictionaryQueries::prefixPattern(prefix);
    sqlite3_bind_text(q.stmt, 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
        if (!text) continue;  // a NULL word is no word
        // The view points into SQLite's own buffer, which the next step may overwrite, so take
        // must copy any word it keeps.
        const std::string_view word(text, static_cast<size_t>(sqlite3_column_bytes(q.stmt, 0)));
        if (!take(word)) return;
    }
    // Any end other than SQLITE_DONE is an error; words already handed to take stay delivered.
    if (rc != SQLITE_DONE) reportOnce(sqlite3_errmsg(q.db));
}
