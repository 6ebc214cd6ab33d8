/*
 * Checks which words the book's list shows, in which order, and how a meaning is cut to one line.
 * The filter returns entries that refer to the book by index, so they are turned back into words
 * before being compared with a table.
 */
#include "screens/word_book/word_book_filter.h"

#include <gtest/gtest.h>

#include "screens/word_book/word_book_row.h"

namespace {

// Stored newest first, as the book is.
const std::vector<Word> kBook = {
    {1, "cat", 2, "2026/12/25 10:00", true},   {2, "Canada", 5, "2026/12/24 10:00", false},
    {3, "apple", 5, "2026/12/23 10:00", true}, {4, "car", 1, "2026/12/22 10:00", false},
    {5, "banana", 9, "2026/12/21 10:00", true},
};

// array_no is a zero-based index into kBook, not the number that opens each Word: "cat" has number
// 1 but index 0.
std::vector<std::string> wordsOf(const std::vector<WordBookEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(kBook[static_cast<size_t>(e.array_no)].word);
    return out;
}

TEST(WordBookFilter, NarrowsByPrefixAndUnreadAndSortsStablyInEachOrder) {
    using S = WordBookFilter::Sort;
    // The prefix ignores case both ways: "CA" finds "cat" as well as "Canada". A prefix longer
    // than the word, such as "cats", finds nothing.
    struct Case {
        bool unread;
        const char* prefix;
        S sort;
        std::vector<std::string> words;
    } cases[] = {
        {false, "", S::Newest, {"cat", "Canada", "apple", "car", "banana"}},
        {false, "", S::MostMade, {"banana", "Canada", "apple", "cat", "car"}},  // equal counts keep the stored order
        {false, "", S::AToZ, {"apple", "banana", "Canada", "car", "cat"}},      // case ignored
        {false, "CA", S::Newest, {"cat", "Canada", "car"}},
        {false, "car", S::AToZ, {"car"}},
        {true, "", S::AToZ, {"apple", "banana", "cat"}},
        {true, "ca", S::MostMade, {"cat"}},
        {false, "dog", S::Newest, {}},
        {false, "cats", S::Newest, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordsOf(WordBookFilter::select(kBook, c.unread, c.prefix, c.sort)), c.words)
            << c.prefix << " " << WordBookFilter::name(c.sort) << (c.unread ? " unread" : "");
    // Three steps lead through the sort orders and back to the first.
    EXPECT_EQ(WordBookFilter::next(WordBookFilter::next(WordBookFilter::next(S::Newest))), S::Newest);
}

TEST(WordBookRowContent, MeaningsKeepToOneLineAndEndInAnEllipsisWhenCut) {
    // Width counts a Japanese character as 2 and the ellipsis as 1. At width 10, four characters
    // and the ellipsis take 9, and a fifth would make 11. Text after a line break is dropped
    // without an ellipsis.
    struct Case {
        std::string text;
        size_t width;
        std::string out;
    } cases[] = {
        {"猫", 10, "猫"},
        {"美しい、きれいな", 10, "美しい、…"},
        {"short", 5, "short"},
        {"longer", 5, "long…"},
        {"一行目\r\n二行目", 20, "一行目"},
        {"", 5, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WordBookRowContent::ellipsised(c.text, c.width), c.out) << c.text;
}

}  // namespace
