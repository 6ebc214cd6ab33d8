/*
 * Keeps a working copy of the shipped database in the writable folder and runs queries on it. The
 * constructors call install, which keeps a copy that is whole and not older than the shipped one,
 * and otherwise writes a new one through a temporary file. If that fails, the shipped file is read
 * in place. The outcome is held in workingPath_ and usable_, which ExecuteQuery relies on: it
 * opens its own read-only connection for each call, so no SQLite handle outlives a query.
 */
#include "dictionary/sqlite_database.h"

// Sections: install · query

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "dictionary/dictionary_file_check.h"
#include "dictionary/sqlite_error.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/file_replace.h"
#include "engine/platform/resources.h"

namespace fs = std::filesystem;
namespace {

constexpr std::string_view kFileScheme = "file://";

// A location with a scheme is an address to fetch, one without is a plain path.
bool isPacked(const std::string& location) { return location.find("://") != std::string::npos; }

// The whole of a packed file; only "file://" addresses exist on this platform.
std::optional<std::string> fetchWhole(const std::string& location, std::string& error) {
    if (location.rfind(kFileScheme, 0) != 0) {
        error = "no way to fetch this address";
        return std::nullopt;
    }
    std::ifstream in(location.substr(kFileScheme.size()), std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    // The whole file is held in memory until it has been written out.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// write may take only part of the data: if 4096 of 10000 bytes go out, the loop goes on with the
// other 5904.
bool writeAll(int fd, const char* data, size_t size, std::string& error) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // A signal interrupted the call before anything was written, so the same piece is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk. Trying again
            // could loop forever.
            error = std::strerror(n < 0 ? errno : ENOSPC);
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool copyInto(int fd, const fs::path& from, std::string& error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = from.string() + ": " + std::strerror(errno);
        return false;
    }
    // Copies in pieces of 64 KiB, so memory use does not grow with the size of the file.
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    while (ok) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = from.string() + ": " + std::strerror(errno);
            ok = false;
        }
        // 0 is the end of the file and leaves ok true. A read error has already set it to false
        // above.
        if (n <= 0) break;
        ok = writeAll(fd, buffer.data(), static_cast<size_t>(n), error);
    }
    ::close(in);
    return ok;
}

// Written into a new file of a unique name beside the target, created
// exclusively (a file or link planted under any name there is never
// followed or overwritten), then renamed over the target: a crash never
// leaves half a file, and a link at the target is replaced, not followed.
bool replaceAtomically(const fs::path& target, const std::function<bool(int fd, std::string& error)>& write,
                       std::string& error) {
    // mkstemp replaces the six X in place, so after the call name holds the real path. The file
    // must lie beside the target because a rename works only within one file system.
    std::string name = target.string() + ".installing-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot create a file beside " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    const fs::path temp = name;
    std::error_code ec;
    bool ok = write(fd, error);
    // mkstemp makes the file readable by its owner alone, hence the new mode. The fsync puts the
    // bytes on disk before the rename, so a crash cannot leave the final name on an unwritten
    // file.
    if (ok && (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)) {
        error = std::strerror(errno);
        ok = false;
    }
    // close can report a late write error, so it counts as a failure too, unless an earlier error
    // is already there to be kept.
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        error = "cannot write " + temp.string() + ": " + error;
        // The removal has its own error code, so the reason for the failed write is not lost.
        fs::remove(temp, ec);
        return false;
    }
    return engine::replaceWithTemp(temp, target, error);
}

// Copies found whole in this run, by path, with the size and time they had
// then: each start checks its copy once, not every handle.
struct CheckedCopy {
    std::uintmax_t size;
    fs::file_time_type written;
};
// Shared by the SqliteDatabase objects of the process. There is no lock here, so threads must not
// construct them at the same time.
std::map<std::string, CheckedCopy>& wholeCopies() {
    static std::map<std::string, CheckedCopy> copies;
    return copies;
}

void rememberWhole(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    const auto written = fs::last_write_time(file, ec);
    // Without both size and time nothing is stored, and the next handle simply runs the full check
    // again.
    if (!ec) wholeCopies().insert_or_assign(file.string(), CheckedCopy{size, written});
}

// Takes the short way when size and time are as remembered. A file changed since then differs in
// one of them and goes through the full check, which is slow because it reads the database's
// pages.
bool copyIsWhole(const fs::path& file, std::string& why) {
    std::error_code ec;
    auto it = wholeCopies().find(file.string());
    if (it != wholeCopies().end() && it->second.size == fs::file_size(file, ec) &&
        it->second.written == fs::last_write_time(file, ec) && !ec)
        return true;
    if (!DictionaryFileCheck::whole(file, why)) return false;
    rememberWhole(file);
    return true;
}

// The shipped file as a path on this machine, if it is one ("file://" included).
std::optional<fs::path> localShippedFile(const std::optional<std::string>& shipped) {
    if (!shipped) return std::nullopt;
    // An address with another scheme becomes an empty path, which the test below turns into
    // nothing.
    fs::path file = isPacked(*shipped) ? fs::path(shipped->rfind(kFileScheme, 0) == 0
                                                      ? shipped->substr(kFileScheme.size())
                                                      : std::string())
                                       : fs::path(*shipped);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

}  // namespace

// ---- install ------------------------------------------------------------------

SqliteDatabase::SqliteDatabase(std::string fileName) : fileName_(std::move(fileName)) {
    auto shipped = engine::Resources::findFile(fileName_);
    install(shipped ? std::optional<std::string>(shipped->string()) : std::nullopt);
}

SqliteDatabase::SqliteDatabase(std::string fileName, std::optional<std::string> shippedLocation)
    : fileName_(std::move(fileName)) {
    install(shippedLocation);
}

// Leaves usable_ true only if workingPath_ names a file to read. Failures are logged, not thrown,
// so a database without a file can still be constructed.
void SqliteDatabase::install(const std::optional<std::string>& shipped) {
    workingPath_ = engine::DataFolders::writable() / fileName_;
    std::error_code ec;
    // Stays false for a packed location, which has no path to stat; such a file is fetched further
    // down.
    bool shippedFile = shipped && !isPacked(*shipped) && fs::is_regular_file(*shipped, ec);

    if (fs::is_regular_file(workingPath_, ec)) {
        // a shipped copy without a time of its own (missing, packed) is never later
        bool shippedLater = shippedFile && fs::last_write_time(*shipped, ec) > fs::last_write_time(workingPath_, ec);
        // A later shipped file skips the check of the installed copy, since that copy is about to
        // be replaced anyway. The old one stays in place until the rename, so a failed write does
        // not remove it.
        if (!shippedLater) {
            std::string why;
            if (copyIsWhole(workingPath_, why)) {
                usable_ = true;
                return;
            }
            // a damaged copy would refuse every word: it goes, and its room serves the new one
            engine::Log::error("the installed " + workingPath_.string() + " " + why + "; installing it again");
            // Removed before the new copy is written, because a full disk may have no room for
            // both.
            fs::remove(workingPath_, ec);
        }
    }

    std::string error;
    if (shipped && isPacked(*shipped)) {
        auto bytes = fetchWhole(*shipped, error);
        // The && keeps the write from running when the fetch gave nothing, so bytes is not
        // dereferenced while empty; error then holds the fetch's reason.
        usable_ = bytes && replaceAtomically(workingPath_, [&](int fd, std::string& writeError) {
            return writeAll(fd, bytes->data(), bytes->size(), writeError);
        }, error);
    } else if (!shippedFile) {
        engine::Log::error("cannot install " + fileName_ + ": it is not among the shipped files");
        return;
    } else {
        usable_ = replaceAtomically(workingPath_, [&](int fd, std::string& writeError) {
            return copyInto(fd, *shipped, writeError);
        }, error);
    }
    if (usable_) {
        // Notes the size and time of the new copy, so later handles in this run take the short way
        // in copyIsWhole.
        rememberWhole(workingPath_);
        return;
    }
    engine::Log::error("cannot install " + fileName_ + " from " + shipped.value_or("") + ": " + error);
    readShippedInPlace(localShippedFile(shipped), error);
}

// Without room (or leave) to write the copy, the game still plays: it reads
// the shipped file where it lies, read-only, and says so once per run.
void SqliteDatabase::readShippedInPlace(const std::optional<fs::path>& shipped, const std::string& why) {
    // With no file to fall back on, usable_ stays false and queries return empty tables.
    if (!shipped) return;
    workingPath_ = *shipped;
    usable_ = true;
    // One flag for the whole process, so further handles switch to the shipped file without
    // repeating the warning.
    static bool said = false;
    if (said) return;
    said = true;
    engine::Log::warning("no installed copy of " + fileName_ + " (" + why + "); reading the shipped file " +
                         shipped->string() + " read-only");
}

// ---- query --------------------------------------------------------------------

DataTable SqliteDatabase::ExecuteQuery(const std::string& sql, const std::vector<DataValue>& params) const {
    DataTable table;
    // An unusable database answers like one without matches, so callers see no rows. Failures of
    // SQLite itself are thrown as SqliteError.
    if (!usable_) {
        engine::Log::error("ERROR: Can't execute the query, verify DB origin file");
        return table;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(workingPath_.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Closes the connection on each way out, including the throws. Statements have to be finalized
    // before that, as sqlite3_close refuses while one is open.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) throw SqliteError("Could not open database file: " + workingPath_.string());

    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw SqliteError(sqlite3_errmsg(db.get()));

    for (size_t i = 0; i < params.size(); ++i) {
        // SQLite counts parameters from 1, so params[0] belongs to the first question mark.
        int index = static_cast<int>(i) + 1;
        const DataValue& p = params[i];
        // Text and blobs are bound as transient, which makes SQLite take its own copy, so the
        // caller's values need not stay alive while the statement runs.
        if (auto* v = std::get_if<int32_t>(&p)) sqlite3_bind_int(stmt, index, *v);
        else if (auto* d = std::get_if<double>(&p)) sqlite3_bind_double(stmt, index, *d);
        else if (auto* s = std::get_if<std::string>(&p))
            sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else if (auto* b = std::get_if<std::vector<uint8_t>>(&p))
            sqlite3_bind_blob(stmt, index, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    }

    int columns = sqlite3_column_count(stmt);
    // Names are read before the first step, so a query without rows still reports its columns.
    for (int c = 0; c < columns; ++c) table.Columns.emplace_back(sqlite3_column_name(stmt, c));
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        DataRow row;
        for (int c = 0; c < columns; ++c) {
            // Stays empty for NULL. The column is set all the same, so the row keeps an entry for
            // it.
            std::optional<DataValue> value;
            switch (sqlite3_column_type(stmt, c)) {
                // Integers are read as 32 bits; a larger value keeps only its low 32 bits.
                case SQLITE_INTEGER: value = static_cast<int32_t>(sqlite3_column_int(stmt, c)); break;
                case SQLITE_FLOAT: value = sqlite3_column_double(stmt, c); break;
                case SQLITE_TEXT: {
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    // The length comes from SQLite and not from a terminator, so text with a NUL
                    // inside is kept whole. It is asked after the text, so it counts the bytes of
                    // the UTF-8 form.
                    value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c)));
                    break;
                }
                case SQLITE_BLOB: {
                    auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, c));
                    value = std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(stmt, c));
                    break;
                }
                default: break;  // NULL
            }
            row.set(table.Columns[static_cast<size_t>(c)], std::move(value));
        }
        table.Rows.push_back(std::move(row));
    }
    // The loop also ends on an error, such as a damaged page. The rows read so far are then
    // dropped with the exception instead of passing for a full result.
    if (rc != SQLITE_DONE) {
        // Copied before finalize, since later SQLite calls may overwrite the message.
        std::string message = sqlite3_errmsg(db.get());
        sqlite3_finalize(stmt);
        throw SqliteError(message);
    }
    if (sqlite3_finalize(stmt) != SQLITE_OK) throw SqliteError("Could not finalize SQL statement.");
    return table;
}
