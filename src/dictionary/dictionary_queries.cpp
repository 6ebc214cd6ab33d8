/*
 * Turns the lookups into SQL with bound values and leaves the running to SqliteDatabase. A prefix
 * becomes a LIKE pattern whose special characters are escaped.
 */
#include "dictionary/dictionary_queries.h"

#include <string>

DataTable DictionaryQueries::byWord(const SqliteDatabase& db, std::string_view word) {
    return db.ExecuteQuery("SELECT item_id, word, mean FROM items WHERE word = ?", {std::string(word)});
}

DataTable DictionaryQueries::byId(const SqliteDatabase& db, int32_t itemId) {
    return db.ExecuteQuery("SELECT item_id, word, mean FROM items WHERE item_id = ?", {itemId});
}

DataTable DictionaryQueries::byPrefix(const SqliteDatabase& db, std::string_view prefix) {
    return db.ExecuteQuery(kPrefixSql, {prefixPattern(prefix)});
}

std::string DictionaryQueries::prefixPattern(std::string_view prefix) {
    std::string pattern;
    pattern.reserve(prefix.size() + 1);
    for (char c : prefix) {
        // The prefix 50% becomes 50\%%, where only the last sign is a wildcard. An empty prefix
        // gives a lone %, which matches any word.
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}
