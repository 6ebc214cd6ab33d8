#pragma once
// A handle on a read-only SQLite database shipped with the game. Making the
// handle installs the shipped file into the writable data folder (unless the
// copy there is at least as new and whole: a copy cut short or damaged is
// installed again); each query then opens its own read-only connection on
// that copy, runs one statement to the end and closes again. When the copy
// cannot be written (no room, no leave), the shipped file is read where it
// lies, read-only.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/data_table.h"

class SqliteDatabase {
public:
    // Finds the shipped file by name among the resource folders (the overlay wins).
    explicit SqliteDatabase(std::string fileName);
    // The shipped copy at an explicit place: a file path, or an address with
    // "://" for a file packed in the app package (fetched whole; "file://" here).
    SqliteDatabase(std::string fileName, std::optional<std::string> shippedLocation);

    // Runs sql with params bound to its ? in order. On an unusable handle logs
    // and returns an empty table; throws SqliteError when SQLite fails.
    DataTable ExecuteQuery(const std::string& sql, const std::vector<DataValue>& params = {}) const;

    bool usable() const { return usable_; }
    // The file queries read: the installed copy, or the shipped file when no copy could be written.
    const std::filesystem::path& workingPath() const { return workingPath_; }

private:
    void install(const std::optional<std::string>& shipped);
    void readShippedInPlace(const std::optional<std::filesystem::path>& shipped, const std::string& why);

    std::string fileName_;
    std::filesystem::path workingPath_;
    bool usable_ = false;
};
