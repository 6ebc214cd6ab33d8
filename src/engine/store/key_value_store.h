#pragma once
// The preference store: ints and strings by key, kept in one SQLite file.
//
// Reads are served from memory and see every write at once. Writes stay in
// memory until flush(), which writes all of them in ONE transaction: after it
// returns true, a crash (kill -9, power cut) loses none of them, and a crash
// during it loses all of them, never a part.
//
// A row that holds no value of its kind (an int outside 32 bits, text under
// the int kind, an unknown kind) costs that row alone: it is moved into the
// side table prefs_set_aside of the same file, logged, and read as absent.
// A file that cannot be read (not a database, corrupt, foreign schema) is
// moved aside, never deleted, and the store starts again with every row that
// can still be read from it. If no file can be
// used at all the store still works, in memory only, and every flush fails.
//
// flushInBackground() hands the pending changes to a writer thread that owns
// the file while it writes them (in one transaction, as flush() does); the
// frame goes on at once. Until the writer reports, the changes still count as
// pending; a failed write puts them back under any newer change, so a later
// flush retries. flush(), the destructor and a new store on the same file
// wait for the writer first. A text may be given as a function that makes
// it (setStringLater): a large record is then serialised by the writer, or
// by the first read that needs it. Without threads (a browser page) the
// writer runs inline.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class KeyValueStore {
public:
    enum class Kind { Int, String };
    // A text made on first use (setStringLater).
    struct LazyText {
        std::once_flag once;
        std::function<std::string()> make;
        std::string text;
        const std::string& get();
    };


    // Opens (or creates) the store file; see the class comment for unreadable files.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();  // does NOT flush: pending writes are dropped, as by a crash
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key holds one kind: reading it as the other kind gives the default.
    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string_view value);
    // The text is made by `make` when first read or written (once, on whichever thread);
    // `make` must work on its own copy of what it writes.
    void setStringLater(std::string_view key, std::function<std::string()> make);
    // Tells one setStringLater value from every other: the same token while the
    // key still holds it, null for a plain value or an absent key.
    const void* laterToken(std::string_view key) const;
    // Whether the key holds exactly this plain text (not one made later), without a copy of it.
    bool holdsText(std::string_view key, std::string_view text) const;
    bool hasKey(std::string_view key) const;
    std::optional<Kind> kindOf(std::string_view key) const;
    // Every key, pending writes included, in sorted order.
    std::vector<std::string> keys() const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every pending change durably in one transaction. On failure
    // nothing is written, the changes stay pending (a later flush retries)
    // and the error is logged.
    bool flush();
    // Starts writing every pending change on the writer; the result is known at
    // the next call that polls (hasPendingChanges, flushInBackgroundDone) or waits.
    void flushInBackground();
    // False while a background write is under way; true once it has reported.
    bool flushInBackgroundDone();
    // Waits until the writer has reported; true when its last write succeeded.
    bool waitForWriter();
    // Whether the last background flush that reported wrote its changes.
    bool lastBackgroundFlushOk() const { return lastBackgroundOk_; }
    // Background writes on a thread (true) or inline; threads are used where the platform has them.
    static void setWriterThread(bool on);
    bool hasPendingChanges() const;
    // Successful flushes that wrote something, since the store was opened.
    uint64_t commitCount() const { return commits_; }

    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file was moved on open, if that happened.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
    bool inMemoryOnly() const { return db_ == nullptr; }
    // Keys of the rows set aside on open because they held no value of their kind.
    const std::vector<std::string>& setAsideKeys() const { return setAside_; }

private:
    using Value = std::variant<int32_t, std::string, std::shared_ptr<LazyText>>;
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;
    struct Batch {
        Changes changes;
        bool clear = false;
        // texts made later that the keys no longer hold: the writer lets go of them, and of a
        // written batch's values, so a large record's last hold is not dropped on the frame
        std::vector<std::shared_ptr<LazyText>> retired;
    };

    void openFile();
    bool tryLoad(std::string& reason);
    void moveAside(const std::string& reason);
    void setAside(long long rowid, const std::string& key);
    void recoverRows(const std::filesystem::path& aside);
    void closeDb();
    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;
    bool writeBatch(const Batch& batch, std::string& error);
    bool commit(const Batch& batch);
    // Takes the writer's report, if there is one: a failed batch goes back under newer changes.
    void collect();
    void writerLoop();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // Changes not yet flushed: a value, or nothing for a deleted key.
    Changes pending_;
    bool pendingClear_ = false;
    std::vector<std::shared_ptr<LazyText>> retired_;  // for the next batch (see Batch::retired)

    // The writer: one batch at a time. The frame thread touches db_ only while none is in flight.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread writer_;
    std::optional<Batch> inFlight_;   // handed to the writer, not yet reported
    std::optional<bool> report_;      // the writer's result for inFlight_
    bool stopping_ = false;
    bool lastBackgroundOk_ = true;
    std::string writeError_;          // why the last write failed (set by whoever wrote)
    uint64_t commits_ = 0;
    std::optional<std::filesystem::path> movedAside_;
    std::vector<std::string> setAside_;
};

}  // namespace engine
