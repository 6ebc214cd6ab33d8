#pragma once
// The stage's handle on the dictionary "ejdict.sqlite3". A lookup that fails
// (the file cannot be opened, a statement cannot be prepared) counts as no
// row and is logged once per handle, so a broken dictionary never stops a stage.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/data_table.h"

class SqliteDatabase;

class StageDictionary {
public:
    StageDictionary();
    ~StageDictionary();
    StageDictionary(const StageDictionary&) = delete;
    StageDictionary& operator=(const StageDictionary&) = delete;

    // item_id, word, mean of the rows spelled exactly so, case included.
    DataTable byWord(std::string_view word);
    // The words that begin with prefix (ASCII case ignored), in the order the
    // database gives them, handed one by one to take until it returns false:
    // the scan stops there, so a caller that needs only a few rows reads only those.
    void eachPrefixWord(std::string_view prefix, const std::function<bool(std::string_view word)>& take);

    bool usable() const;

private:
    void reportOnce(const std::string& what);

    std::unique_ptr<SqliteDatabase> db_;
    bool reported_ = false;
};
