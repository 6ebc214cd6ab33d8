/*
 * Picks and orders the words the list shows. select() walks the book once, keeps the indices of
 * words that pass the unread and prefix tests, then sorts those indices by looking the words up
 * again. The words themselves are neither copied nor moved.
 */
#include "screens/word_book/word_book_filter.h"

#include <algorithm>
#include <cctype>

namespace {

// std::tolower is undefined for negative char values, hence the cast through unsigned char.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

}  // namespace

bool WordBookFilter::startsWith(std::string_view word, std::string_view prefix) {
    // Keeps word[i] in range below; an empty prefix passes and matches every word.
    if (prefix.size() > word.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (lower(word[i]) != lower(prefix[i])) return false;
    return true;
}

std::vector<WordBookEntry> WordBookFilter::select(const std::vector<Word>& words, bool unreadOnly,
                                                  std::string_view prefix, Sort sort) {
    std::vector<WordBookEntry> out;
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (unreadOnly && !w.badge) continue;
        if (!startsWith(w.word, prefix)) continue;
        // The index is the place in the unfiltered book, so it still finds the word after
        // filtering and sorting.
        out.push_back({static_cast<int32_t>(i)});
    }
    auto at = [&words](const WordBookEntry& e) -> const Word& { return words[static_cast<size_t>(e.array_no)]; };
    // Counts 3, 5, 3 give the indices 1, 0, 2, as the stable sort leaves the two equal words in
    // stored order. Newest needs no sort.
    if (sort == Sort::MostMade)
        std::stable_sort(out.begin(), out.end(),
                         [&](const WordBookEntry& a, const WordBookEntry& b) { return at(a).count > at(b).count; });
    else if (sort == Sort::AToZ)
        std::stable_sort(out.begin(), out.end(), [&](const WordBookEntry& a, const WordBookEntry& b) {
            return lessIgnoringCase(at(a).word, at(b).word);
        });
    return out;
}

WordBookFilter::Sort WordBookFilter::next(Sort sort) {
    switch (sort) {
        case Sort::Newest: return Sort::MostMade;
        case Sort::MostMade: return Sort::AToZ;
        case Sort::AToZ: return Sort::Newest;
    }
    return Sort::Newest;
}

const char* WordBookFilter::name(Sort sort) {
    switch (sort) {
        case Sort::Newest: return "newest";
        case Sort::MostMade: return "most_made";
        case Sort::AToZ: return "a_z";
    }
    return "newest";
}
