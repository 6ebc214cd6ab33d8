/*
 * Turns SQL text dumps into database files and makes one again only when its text no longer
 * matches the hash stored next to it. unpack() lists the dumps through find(), compares hashes and
 * calls make() for the stale ones. make() runs the dump into a temporary file, moves that over the
 * target and writes the hash last, so a matching hash stands for a finished file.
 */
#include "engine/platform/packed_databases.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/file_replace.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An empty file gives an empty string; nothing means that the file could not be opened.
std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeWhole(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush brings a late write error, such as a full disk, into the stream's state before
    // that is returned.
    return static_cast<bool>(out.flush());
}

fs::path sourceFileOf(const fs::path& target) { return target.string() + PackedDatabases::kSourceSuffix; }

bool isPackedName(const std::string& name) {
    const std::string suffix = std::string(".sqlite3") + PackedDatabases::kSuffix;
    // The size must be greater, not equal: a file called just ".sqlite3.sql", with no name in
    // front, does not count.
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Runs the whole dump into a new file; its own transaction makes it one write.
bool runDump(const fs::path& file, const std::string& sql, std::string& error) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails, so the handle gets its owner before
    // the result is checked.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (opened != SQLITE_OK) {
        error = "cannot create " + file.string();
        return false;
    }
    char* message = nullptr;
    // a file being made needs no journal: a failure throws the whole file away
    std::string script = "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;\n" + sql;
    // sqlite3_exec runs the statements in turn and stops at the first error. The message is
    // allocated by SQLite and must go back through sqlite3_free.
    if (sqlite3_exec(db.get(), script.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : "the SQL text failed";
        sqlite3_free(message);
        return false;
    }
    return true;
}

}  // namespace

std::string PackedDatabases::hashOf(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // Read as unsigned, so that a byte above 127 is not sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills the digits from the last to the first, four bits at a time, which keeps leading zeros:
    // 0x2f would give "000000000000002f".
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = hex[h & 15];
    return out;
}

bool PackedDatabases::make(const fs::path& sqlFile, const fs::path& target, std::string& error) {
    const auto sql = readWhole(sqlFile);
    if (!sql) {
        error = "cannot read " + sqlFile.string();
        return false;
    }
    const fs::path temp = target.string() + ".unpacking";
    std::error_code ec;
    // A leftover of an interrupted run may already hold tables that the dump's own statements
    // would collide with.
    fs::remove(temp, ec);
    if (!runDump(temp, *sql, error)) {
        fs::remove(temp, ec);
        return false;
    }
    if (!replaceWithTemp(temp, target, error)) return false;
    // Written only once the new file is in place: a stop between the two steps leaves an old hash
    // or none, and the next unpack() makes the file again. For the same reason a failed write is
    // only a warning.
    if (!writeWhole(sourceFileOf(target), hashOf(*sql))) Log::warning("cannot write " + sourceFileOf(target).string());
    return true;
}

std::vector<fs::path> PackedDatabases::find(const std::vector<fs::path>& roots) {
    std::vector<fs::path> found;
    std::set<std::string> seen;
    for (const auto& root : roots) {
        std::error_code ec;
        // With the error code, a root that is missing or unreadable gives an empty walk and the
        // next root is still searched.
        for (const auto& entry : fs::directory_iterator(root, ec)) {
            const std::string name = entry.path().filename().string();
            // The name is claimed last, so a folder with a matching name does not hide a real file
            // in a later root.
            if (entry.is_regular_file(ec) && isPackedName(name) && seen.insert(name).second) found.push_back(entry.path());
        }
    }
    return found;
}

std::vector<fs::path> PackedDatabases::unpack(const std::vector<fs::path>& roots, const fs::path& folder) {
    std::vector<fs::path> made;
    for (const auto& sqlFile : find(roots)) {
        const std::string name = sqlFile.filename().string();
        // Only the last suffix goes: "words.sqlite3.sql" becomes "words.sqlite3" in the folder.
        const fs::path target = folder / name.substr(0, name.size() - std::string(kSuffix).size());
        const auto sql = readWhole(sqlFile);
        const auto kept = readWhole(sourceFileOf(target));
        std::error_code ec;
        // A deleted database is made again even if its hash file is still there. Unreadable text
        // falls through to make(), which supplies the reason for the log.
        if (sql && kept && *kept == hashOf(*sql) && fs::is_regular_file(target, ec)) continue;
        std::string error;
        if (make(sqlFile, target, error)) {
            Log::info("made " + target.string() + " from " + sqlFile.string());
            made.push_back(target);
        } else {
            Log::error("cannot make " + target.string() + " from " + sqlFile.string() + ": " + error);
        }
    }
    return made;
}

}  // namespace engine
