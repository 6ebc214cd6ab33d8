#pragma once
// SCOWL's word lists: which spellings are real words, and how common (size
// 10 holds the most common words, 95 the rarest). Case is kept: "London" and
// "london" are different entries.
#include <string>
#include <string_view>
#include <unordered_map>

namespace ejdict {

class ScowlWordList {
public:
    // One word a line, UTF-8 or Latin-1. A word keeps its smallest size.
    void add(std::string_view text, int size);
    bool contains(std::string_view word) const;
    // 0 when the word is not listed.
    int sizeOf(std::string_view word) const;
    size_t count() const { return sizes_.size(); }
    const std::unordered_map<std::string, int>& all() const { return sizes_; }

private:
    std::unordered_map<std::string, int> sizes_;
};

}  // namespace ejdict
