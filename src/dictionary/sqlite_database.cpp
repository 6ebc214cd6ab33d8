#include "dictionary/sqlite_database.h"

// Sections: install · query

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "dictionary/sqlite_error.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"

namespace fs = std::filesystem;
namespace {

constexpr std::string_view kFileScheme = "file://";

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
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written beside the target, then renamed over it: a crash never leaves half a file.
bool replaceAtomically(const fs::path& target, const std::function<bool(const fs::path&)>& write, std::string& error) {
    fs::path temp = target.string() + ".installing";
    std::error_code ec;
    if (!write(temp)) {
        error = "cannot write " + temp.string();
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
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

void SqliteDatabase::install(const std::optional<std::string>& shipped) {
    workingPath_ = engine::DataFolders::writable() / fileName_;
    std::error_code ec;
    bool shippedFile = shipped && !isPacked(*shipped) && fs::is_regular_file(*shipped, ec);

    if (fs::is_regular_file(workingPath_, ec)) {
        // a shipped copy without a time of its own (missing, packed) is never later
        bool shippedLater = shippedFile && fs::last_write_time(*shipped, ec) > fs::last_write_time(workingPath_, ec);
        if (!shippedLater) {
            usable_ = true;
            return;
        }
    }

    std::string error;
    if (shipped && isPacked(*shipped)) {
        auto bytes = fetchWhole(*shipped, error);
        usable_ = bytes && replaceAtomically(workingPath_, [&](const fs::path& temp) {
            std::ofstream out(temp, std::ios::binary);
            out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
            return static_cast<bool>(out.flush());
        }, error);
        if (!usable_) engine::Log::error("cannot install " + fileName_ + " from " + *shipped + ": " + error);
        return;
    }
    if (!shippedFile) {
        engine::Log::error("cannot install " + fileName_ + ": it is not among the shipped files");
        return;
    }
    usable_ = replaceAtomically(workingPath_, [&](const fs::path& temp) {
        std::error_code copyError;
        return fs::copy_file(*shipped, temp, fs::copy_options::overwrite_existing, copyError);
    }, error);
    if (!usable_) engine::Log::error("cannot install " + fileName_ + " from " + *shipped + ": " + error);
}

// ---- query --------------------------------------------------------------------

DataTable SqliteDatabase::ExecuteQuery(const std::string& sql, const std::vector<DataValue>& params) const {
    DataTable table;
    if (!usable_) {
        engine::Log::error("ERROR: Can't execute the query, verify DB origin file");
        return table;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(workingPath_.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) throw SqliteError("Could not open database file: " + workingPath_.string());

    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw SqliteError(sqlite3_errmsg(db.get()));

    for (size_t i = 0; i < params.size(); ++i) {
        int index = static_cast<int>(i) + 1;
        const DataValue& p = params[i];
        if (auto* v = std::get_if<int32_t>(&p)) sqlite3_bind_int(stmt, index, *v);
        else if (auto* d = std::get_if<double>(&p)) sqlite3_bind_double(stmt, index, *d);
        else if (auto* s = std::get_if<std::string>(&p))
            sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else if (auto* b = std::get_if<std::vector<uint8_t>>(&p))
            sqlite3_bind_blob(stmt, index, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    }

    int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) table.Columns.emplace_back(sqlite3_column_name(stmt, c));
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        DataRow row;
        for (int c = 0; c < columns; ++c) {
            std::optional<DataValue> value;
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: value = static_cast<int32_t>(sqlite3_column_int(stmt, c)); break;
                case SQLITE_FLOAT: value = sqlite3_column_double(stmt, c); break;
                case SQLITE_TEXT: {
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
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
    if (rc != SQLITE_DONE) {
        std::string message = sqlite3_errmsg(db.get());
        sqlite3_finalize(stmt);
        throw SqliteError(message);
    }
    if (sqlite3_finalize(stmt) != SQLITE_OK) throw SqliteError("Could not finalize SQL statement.");
    return table;
}
