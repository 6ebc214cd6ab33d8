#pragma once
// The game's three dictionary lookups on table items(item_id, word, mean),
// each with its value bound, never spliced into the SQL.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/data_table.h"
#include "dictionary/sqlite_database.h"

class DictionaryQueries {
public:
    static constexpr const char* kFileName = "ejdict.sqlite3";

    // item_id, word, mean of the rows whose word equals word exactly, case included.
    static DataTable byWord(const SqliteDatabase& db, std::string_view word);
    // item_id, word, mean of the row with this id.
    static DataTable byId(const SqliteDatabase& db, int32_t itemId);
    // word, mean of the rows whose word begins with prefix, ASCII case ignored.
    static DataTable byPrefix(const SqliteDatabase& db, std::string_view prefix);

    // The prefix statement and its one value, for every prefix lookup: "%",
    // "_" and "\" in the prefix are matched as themselves, never as wildcards.
    static constexpr const char* kPrefixSql = "SELECT word, mean FROM items WHERE word LIKE ? ESCAPE '\\'";
    static std::string prefixPattern(std::string_view prefix);
};
