#pragma once
// The stage's verdict on a spelled word (WordRule), on a word set held in
// memory so the search can ask it for every candidate without a query.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dictionary/word_rule.h"

class WordJudge {
public:
    // headwords: the dictionary's `word` column as written; refused: the lines
    // of "ignore_word" (compared case included).
    WordJudge(const std::vector<std::string>& headwords, const std::vector<std::string>& refused);

    bool accepts(std::string_view spelled) const;
    const WordRule::Refused& refusedWords() const { return refused_; }

private:
    std::unordered_set<std::string> headwords_;
    WordRule::Refused refused_;
};
