/*
 * Looks up first meanings in the dictionary and caches them by item id, opening the database on
 * the first miss.
 */
#include "screens/word_book/word_meanings.h"

#include <memory>
#include <unordered_map>

#include "dictionary/dictionary_queries.h"
#include "dictionary/word_details.h"

namespace {

struct Cache {
    std::unique_ptr<SqliteDatabase> db;
    std::unordered_map<int32_t, std::string> meanings;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

// The reference stays valid while other words are added, but not past clear().
const std::string& WordMeanings::first(int32_t item_id) {
    Cache& c = cache();
    if (auto it = c.meanings.find(item_id); it != c.meanings.end()) return it->second;
    if (!c.db) c.db = std::make_unique<SqliteDatabase>(DictionaryQueries::kFileName);
    auto found = WordDetails::byIds(*c.db, {item_id});
    auto it = found.find(item_id);
    // A missing word is cached as an empty string, so it is not looked up again.
    return c.meanings[item_id] = it == found.end() ? std::string() : WordDetails::firstMeaning(it->second.mean);
}

void WordMeanings::clear() {
    cache().meanings.clear();
    cache().db.reset();
}
