#pragma once
// Databases shipped as SQL text: an SQLite dump ("name.sqlite3.sql") packs to
// about a third of what the database file does, so a browser build ships the
// text and makes the file once, in the data folder, where the game then finds
// its installed copy. A file is made again only when the text changes (its
// hash is kept beside it as "name.sqlite3.source").
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PackedDatabases {
public:
    static constexpr const char* kSuffix = ".sql";
    static constexpr const char* kSourceSuffix = ".source";

    // The "*.sqlite3.sql" files directly in the roots (the first of a name wins).
    static std::vector<std::filesystem::path> find(const std::vector<std::filesystem::path>& roots);
    // Every one of them
    // made into the folder where missing or out of date; the files made.
    static std::vector<std::filesystem::path> unpack(const std::vector<std::filesystem::path>& roots,
                                                     const std::filesystem::path& folder);
    // One dump into one file: written beside it, then renamed over it, so a
    // failure leaves the old file (or none). False with the reason.
    static bool make(const std::filesystem::path& sqlFile, const std::filesystem::path& target, std::string& error);
    // The hash kept beside a made file: 64-bit FNV-1a of the text, in hex.
    static std::string hashOf(const std::string& text);
};

}  // namespace engine
