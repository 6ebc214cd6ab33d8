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
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class KeyValueStore {
public:
    enum class Kind { Int, String };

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
    using Value = std::variant<int32_t, std::string>;

    void openFile();
    bool tryLoad(std::string& reason);
    void moveAside(const std::string& reason);
    void setAside(long long rowid, const std::string& key);
    void recoverRows(const std::filesystem::path& aside);
    void closeDb();
    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;
    bool writePending(std::string& error);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // Changes not yet flushed: a value, or nothing for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool pendingClear_ = false;
    uint64_t commits_ = 0;
    std::optional<std::filesystem::path> movedAside_;
    std::vector<std::string> setAside_;
};

}  // namespace engine
