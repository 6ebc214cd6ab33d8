#include "engine/store/key_value_store.h"

// Sections: SQLite helpers · open and validate · rows recovered from an unreadable
// file · rows set aside · move aside · reads and writes · flush
//
// Journal: a rollback journal in TRUNCATE mode with synchronous=FULL. The
// commit point of a flush is the journal truncated and synced, which survives
// a kill and a power cut; at rest the store is one file plus an empty journal,
// so moving or copying it needs no checkpoint and no shared-memory file (WAL
// would need both). Flushes are rare (a stage clear, a setting), so the extra
// syncs of a rollback journal cost nothing the player notices.

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <system_error>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/core/log.h"
#include "engine/platform/data_folders.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMostRetired = 8;  // texts made later that a store kept from its next batch
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK(kind IN (0, 1)),"
    " int_value INTEGER, text_value TEXT)";
// Rows that held no value of their kind, kept as they were; columns without a
// type, so every value keeps its own storage class.
constexpr const char* kCreateSetAside =
    "CREATE TABLE IF NOT EXISTS prefs_set_aside(key, kind, int_value, text_value, set_aside_at)";
constexpr int kKindInt = 0;
constexpr int kKindString = 1;
// Sibling files SQLite may keep next to the store; they travel with it when it is moved aside.
constexpr const char* kSiblings[] = {"-journal", "-wal", "-shm"};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    void bindText(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    std::string text(int column) const {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

std::string localStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool pathExists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The value of a row read as (key, kind, int_value, text_value, ...); nothing
// when it holds no value of its kind.
std::optional<std::variant<int32_t, std::string, std::shared_ptr<KeyValueStore::LazyText>>> valueOfRow(const Statement& row) {
    sqlite3_stmt* s = row.get();
    if (sqlite3_column_type(s, 0) == SQLITE_NULL || sqlite3_column_type(s, 1) != SQLITE_INTEGER) return std::nullopt;
    const int kind = sqlite3_column_int(s, 1);
    if (kind == kKindInt && sqlite3_column_type(s, 2) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
    } else if (kind == kKindString && sqlite3_column_type(s, 3) == SQLITE_TEXT) {
        return row.text(3);
    }
    return std::nullopt;
}

}  // namespace

// ---- open and validate ------------------------------------------------------

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) { openFile(); }

KeyValueStore::~KeyValueStore() {
    waitForWriter();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
    closeDb();
}

void KeyValueStore::closeDb() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::openFile() {
    bool fileThere = pathExists(file_);
    std::string reason;
    if (tryLoad(reason)) return;
    closeDb();
    values_.clear();
    if (!fileThere) {
        Log::error("preference store " + file_.string() + " cannot be created (" + reason +
                   "); settings and progress are kept in memory only");
        return;
    }
    moveAside(reason);
    if (!movedAside_) return;
    std::string again;
    if (!tryLoad(again)) {
        closeDb();
        values_.clear();
        Log::error("preference store " + file_.string() + " cannot be created (" + again +
                   "); settings and progress are kept in memory only");
    }
    recoverRows(*movedAside_);
}

// ---- rows recovered from an unreadable file -------------------------------------

// A damaged file often holds most of its rows on sound pages: each one that
// still reads back with a value of its kind is carried into the new store,
// so a damaged page costs only the rows on it. The table is read in rowid
// order, resuming past a page that fails, and the key index serves the rows
// the table scan cannot reach.
void KeyValueStore::recoverRows(const fs::path& aside) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(aside.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return;
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    std::map<std::string, Value> found;
    const auto take = [&](const Statement& row) {
        if (auto value = valueOfRow(row)) found.emplace(row.text(0), std::move(*value));
    };

    Statement byRowid(db.get(), "SELECT key, kind, int_value, text_value, rowid FROM prefs WHERE rowid > ? ORDER BY rowid");
    sqlite3_int64 after = 0;  // the store's rowids start at 1
    sqlite3_int64 skip = 1;
    // after a failed step the scan resumes further on, each time twice as far
    // (the key index below finds what is skipped); the tries are bounded, so a
    // ruined file is quick
    for (int tries = 0; byRowid.ok() && tries < 62; ++tries) {
        sqlite3_reset(byRowid.get());
        sqlite3_bind_int64(byRowid.get(), 1, after);
        int rc;
        while ((rc = sqlite3_step(byRowid.get())) == SQLITE_ROW) {
            take(byRowid);
            after = sqlite3_column_int64(byRowid.get(), 4);
            skip = 1;
        }
        if (rc == SQLITE_DONE || after > std::numeric_limits<sqlite3_int64>::max() - skip) break;
        after += skip;
        skip *= 2;
    }
    Statement keys(db.get(), "SELECT key FROM prefs ORDER BY key");
    Statement byKey(db.get(), "SELECT key, kind, int_value, text_value FROM prefs WHERE key = ?");
    while (keys.ok() && byKey.ok() && sqlite3_step(keys.get()) == SQLITE_ROW) {
        const std::string key = keys.text(0);
        if (found.count(key)) continue;
        sqlite3_reset(byKey.get());
        byKey.bindText(1, key);
        if (sqlite3_step(byKey.get()) == SQLITE_ROW) take(byKey);
    }
    if (found.empty()) return;

    size_t carried = 0;
    for (auto& [key, value] : found) {
        if (values_.count(key)) continue;
        set(key, std::move(value));
        ++carried;
    }
    const bool kept = flush();
    Log::warning("preference store " + file_.string() + ": recovered " + std::to_string(carried) + " rows from " +
                 aside.string() + (kept ? "" : ", in memory only until a flush succeeds"));
}

// Opens the file and loads every row; false (with a reason) when it cannot be used.
bool KeyValueStore::tryLoad(std::string& reason) {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_busy_timeout(db_, 1000);
    if (!exec(db_, "PRAGMA synchronous=FULL", reason)) return false;
    if (!exec(db_, "PRAGMA journal_mode=TRUNCATE", reason)) return false;

    Statement tables(db_, "SELECT count(*) FROM sqlite_master");
    if (!tables.ok() || sqlite3_step(tables.get()) != SQLITE_ROW) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    if (sqlite3_column_int(tables.get(), 0) == 0) return exec(db_, kCreateTable, reason);

    Statement columns(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    std::string names;
    while (columns.ok() && sqlite3_step(columns.get()) == SQLITE_ROW) names += columns.text(0) + ",";
    if (names != "key,kind,int_value,text_value,") {
        reason = "no table prefs(key, kind, int_value, text_value)";
        return false;
    }
    // A row that breaks the table's CHECK or NOT NULL is one bad row, found
    // and set aside below; anything else the check finds is a damaged file.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok()) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        std::string line = check.text(0);
        if (line == "ok" || line.rfind("CHECK constraint failed in prefs", 0) == 0 ||
            line.rfind("NULL value in prefs.", 0) == 0)
            continue;
        reason = "integrity check failed: " + line;
        return false;
    }
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
        return false;
    }

    Statement rows(db_, "SELECT key, kind, int_value, text_value, rowid FROM prefs");
    if (!rows.ok()) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    values_.clear();
    std::vector<std::pair<sqlite3_int64, std::string>> badRows;  // rowid, key
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = rows.get();
        if (sqlite3_column_type(s, 0) == SQLITE_NULL) {
            badRows.emplace_back(sqlite3_column_int64(s, 4), "(no key)");
            continue;
        }
        if (auto value = valueOfRow(rows)) {
            values_[rows.text(0)] = std::move(*value);
            continue;
        }
        badRows.emplace_back(sqlite3_column_int64(s, 4), rows.text(0));
    }
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    // one bad row costs that row only: every good one is already read
    for (const auto& [rowid, key] : badRows) setAside(rowid, key);
    return true;
}

// ---- rows set aside -----------------------------------------------------------

// Moves a row that holds no value of its kind into the side table, raw values
// and all, so a later write of its key cannot overwrite what it held.
void KeyValueStore::setAside(long long rowid, const std::string& key) {
    std::string error;
    bool moved = exec(db_, kCreateSetAside, error) && exec(db_, "BEGIN IMMEDIATE", error);
    if (moved) {
        Statement copy(db_, "INSERT INTO prefs_set_aside(key, kind, int_value, text_value, set_aside_at)"
                            " SELECT key, kind, int_value, text_value, datetime('now') FROM prefs WHERE rowid = ?");
        Statement erase(db_, "DELETE FROM prefs WHERE rowid = ?");
        moved = copy.ok() && erase.ok();
        if (moved) {
            sqlite3_bind_int64(copy.get(), 1, rowid);
            sqlite3_bind_int64(erase.get(), 1, rowid);
            moved = sqlite3_step(copy.get()) == SQLITE_DONE && sqlite3_step(erase.get()) == SQLITE_DONE;
        }
        if (!moved) error = sqlite3_errmsg(db_);
        moved = moved && exec(db_, "COMMIT", error);
        if (!moved && !sqlite3_get_autocommit(db_)) {
            std::string ignored;
            exec(db_, "ROLLBACK", ignored);
        }
    }
    setAside_.push_back(key);
    if (moved) {
        Log::error("preference store " + file_.string() + ": row '" + key +
                   "' holds no value of its kind; kept it in table prefs_set_aside and read every other row");
    } else {
        Log::error("preference store " + file_.string() + ": row '" + key +
                   "' holds no value of its kind and cannot be set aside (" + error +
                   "); it is read as absent and every other row is kept");
    }
}

// ---- move aside -------------------------------------------------------------

// Renames the unreadable file (and its journal) to a free name beside it; never deletes.
void KeyValueStore::moveAside(const std::string& reason) {
    std::string base = file_.string() + ".unreadable-" + localStamp();
    fs::path target = base;
    for (int n = 2; pathExists(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(file_, target, ec);
    if (ec) {
        Log::error("preference store " + file_.string() + " cannot be read (" + reason +
                   ") and cannot be moved aside to " + target.string() + " (" + ec.message() +
                   "); settings and progress are kept in memory only");
        return;
    }
    for (const char* suffix : kSiblings) {
        fs::path sibling = file_.string() + suffix;
        if (pathExists(sibling)) fs::rename(sibling, target.string() + suffix, ec);
    }
    movedAside_ = target;
    Log::error("preference store " + file_.string() + " cannot be read (" + reason + "); kept it as " +
               target.string() + " and started with an empty store");
}

// ---- reads and writes -------------------------------------------------------

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t defaultValue) const {
    const Value* v = find(key);
    return v && std::holds_alternative<int32_t>(*v) ? std::get<int32_t>(*v) : defaultValue;
}

const std::string& KeyValueStore::LazyText::get() {
    std::call_once(once, [this] {
        text = make();
        make = nullptr;
    });
    return text;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = find(key);
    if (v && std::holds_alternative<std::shared_ptr<LazyText>>(*v)) return std::get<std::shared_ptr<LazyText>>(*v)->get();
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(defaultValue);
}

bool KeyValueStore::holdsText(std::string_view key, std::string_view text) const {
    const Value* v = find(key);
    return v && std::holds_alternative<std::string>(*v) && std::get<std::string>(*v) == text;
}

bool KeyValueStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

std::optional<KeyValueStore::Kind> KeyValueStore::kindOf(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return std::nullopt;
    return std::holds_alternative<int32_t>(*v) ? Kind::Int : Kind::String;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
}

void KeyValueStore::set(std::string_view key, Value value) {
    if (auto it = values_.find(key); it != values_.end()) {
        if (auto* lazy = std::get_if<std::shared_ptr<LazyText>>(&it->second)) {
            // a store that cannot write keeps no more than a few
            if (retired_.size() >= kMostRetired) retired_.clear();
            retired_.push_back(std::move(*lazy));
        }
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::setInt(std::string_view key, int32_t value) { set(key, value); }

void KeyValueStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

const void* KeyValueStore::laterToken(std::string_view key) const {
    const Value* v = find(key);
    return v && std::holds_alternative<std::shared_ptr<LazyText>>(*v) ? std::get<std::shared_ptr<LazyText>>(*v).get()
                                                                       : nullptr;
}

void KeyValueStore::setStringLater(std::string_view key, std::function<std::string()> make) {
    auto lazy = std::make_shared<LazyText>();
    lazy->make = std::move(make);
    set(key, std::move(lazy));
}

void KeyValueStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::deleteAll() {
    values_.clear();
    pending_.clear();
    pendingClear_ = true;
}

bool KeyValueStore::hasPendingChanges() const {
    std::lock_guard lock(mutex_);
    const bool writing = inFlight_ && !(report_ && *report_);
    return pendingClear_ || !pending_.empty() || writing;
}

// ---- flush --------------------------------------------------------------------

namespace {

bool& writerThreadWanted() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static bool wanted = false;  // a page without threads writes inline
#else
    static bool wanted = true;
#endif
    return wanted;
}

}  // namespace

void KeyValueStore::setWriterThread(bool on) { writerThreadWanted() = on; }

bool KeyValueStore::flush() {
    waitForWriter();
    if (!hasPendingChanges()) return true;
    if (!db_) {
        Log::error("preference store " + file_.string() + " is not open: changes are kept in memory only");
        return false;
    }
    Batch batch{std::move(pending_), pendingClear_, std::move(retired_)};
    retired_.clear();
    pending_.clear();
    pendingClear_ = false;
    if (!commit(batch)) {
        pending_ = std::move(batch.changes);
        pendingClear_ = batch.clear;
        Log::error("preference store " + file_.string() + ": flush failed (" + writeError_ +
                   "); nothing was written and the changes stay pending for the next flush");
        return false;
    }
    ++commits_;
    DataFolders::changed();  // a browser keeps the file only once it is copied out
    return true;
}

void KeyValueStore::flushInBackground() {
    waitForWriter();  // one write at a time; the next starts when the last has reported
    if (!hasPendingChanges()) return;
    if (!db_) {
        lastBackgroundOk_ = flush();  // logs and keeps the changes pending
        return;
    }
    {
        std::lock_guard lock(mutex_);
        inFlight_ = Batch{std::move(pending_), pendingClear_, std::move(retired_)};
        retired_.clear();
        pending_.clear();
        pendingClear_ = false;
        report_.reset();
    }
    if (!writerThreadWanted()) {
        const bool ok = commit(*inFlight_);
        std::lock_guard lock(mutex_);
        report_ = ok;
        return;
    }
    if (!writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
    wake_.notify_all();
}

void KeyValueStore::writerLoop() {
#if defined(__linux__)
    // On a core the two share, the frame comes first: a write may take longer, a frame may not.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (inFlight_ && !report_); });
        if (!(inFlight_ && !report_)) return;  // stopping with nothing to write
        Batch& batch = *inFlight_;
        lock.unlock();
        const bool ok = commit(batch);  // the frame thread leaves the batch and db_ alone until the report
        batch.retired.clear();
        if (ok) batch.changes.clear();  // a failed batch's changes go back for the next flush
        lock.lock();
        report_ = ok;
        wake_.notify_all();
    }
}

bool KeyValueStore::flushInBackgroundDone() {
    collect();
    std::lock_guard lock(mutex_);
    return !inFlight_;
}

bool KeyValueStore::waitForWriter() {
    bool ok = true;
    {
        std::unique_lock lock(mutex_);
        if (!inFlight_) return true;
        wake_.wait(lock, [this] { return report_.has_value(); });
        ok = *report_;
    }
    collect();
    return ok;
}

void KeyValueStore::collect() {
    std::optional<Batch> batch;
    bool ok = false;
    {
        std::lock_guard lock(mutex_);
        if (!inFlight_ || !report_) return;
        ok = *report_;
        batch = std::move(inFlight_);
        inFlight_.reset();
        report_.reset();
    }
    lastBackgroundOk_ = ok;
    if (ok) {
        ++commits_;
        DataFolders::changed();
        return;
    }
    // Nothing of it was written: it goes back under what changed since (a newer
    // clear makes it moot), for the next flush to retry.
    if (!pendingClear_) {
        for (auto& [key, value] : batch->changes) pending_.try_emplace(key, std::move(value));
        pendingClear_ = batch->clear;
    }
    Log::error("preference store " + file_.string() + ": a background flush failed (" + writeError_ +
               "); nothing was written and the changes stay pending for the next flush");
}

// One transaction; on failure it is rolled back and writeError_ says why.
bool KeyValueStore::commit(const Batch& batch) {
    std::string error;
    if (writeBatch(batch, error)) return true;
    if (!sqlite3_get_autocommit(db_)) {
        std::string ignored;
        exec(db_, "ROLLBACK", ignored);
    }
    writeError_ = error;
    return false;
}

bool KeyValueStore::writeBatch(const Batch& batch, std::string& error) {
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
    if (batch.clear && !exec(db_, "DELETE FROM prefs", error)) return false;

    Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?, ?, ?, ?)");
    Statement erase(db_, "DELETE FROM prefs WHERE key = ?");
    if (!upsert.ok() || !erase.ok()) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    for (const auto& [key, value] : batch.changes) {
        Statement& s = value ? upsert : erase;
        sqlite3_reset(s.get());
        sqlite3_clear_bindings(s.get());
        s.bindText(1, key);
        if (value && std::holds_alternative<int32_t>(*value)) {
            sqlite3_bind_int(s.get(), 2, kKindInt);
            sqlite3_bind_int(s.get(), 3, std::get<int32_t>(*value));
        } else if (value && std::holds_alternative<std::shared_ptr<LazyText>>(*value)) {
            sqlite3_bind_int(s.get(), 2, kKindString);
            s.bindText(4, std::get<std::shared_ptr<LazyText>>(*value)->get());
        } else if (value) {
            sqlite3_bind_int(s.get(), 2, kKindString);
            s.bindText(4, std::get<std::string>(*value));
        }
        if (sqlite3_step(s.get()) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return exec(db_, "COMMIT", error);
}

}  // namespace engine
