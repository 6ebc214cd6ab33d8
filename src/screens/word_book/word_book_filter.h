#pragma once
// What the word book lists: all words or the unread ones, narrowed to the
// words that start with the letters typed (any case), in one of three orders.
// Newest is the stored order (the book is stored newest first); the other two
// keep the stored order among equals.
#include <string>
#include <string_view>
#include <vector>

#include "screens/word_book/word_book_row.h"
#include "state/word_records.h"

class WordBookFilter {
public:
    enum class Sort { Newest, MostMade, AToZ };

    static std::vector<WordBookEntry> select(const std::vector<Word>& words, bool unreadOnly, std::string_view prefix,
                                             Sort sort);
    static bool startsWith(std::string_view word, std::string_view prefix);
    // Newest → MostMade → AToZ → Newest.
    static Sort next(Sort sort);
    static const char* name(Sort sort);  // "newest", "most_made", "a_z" (scripts)
};
