#include "dictionary/dictionary_queries.h"

#include <string>

DataTable DictionaryQueries::byWord(const SqliteDatabase& db, std::string_view word) {
    return db.ExecuteQuery("SELECT item_id, word, mean FROM items WHERE word = ?", {std::string(word)});
}

DataTable DictionaryQueries::byId(const SqliteDatabase& db, int32_t itemId) {
    return db.ExecuteQuery("SELECT item_id, word, mean FROM items WHERE item_id = ?", {itemId});
}

DataTable DictionaryQueries::byPrefix(const SqliteDatabase& db, std::string_view prefix) {
    return db.ExecuteQuery("SELECT word, mean FROM items WHERE word LIKE ?", {std::string(prefix) + "%"});
}
