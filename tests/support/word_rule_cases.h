#pragma once
// One table of spellings and the verdict the game must give on each, over one
// small dictionary and refused list. The stage, the level checker and the
// seam's addwords all judge through WordRule; each runs this table, so no
// two of them can drift apart.
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct WordRuleEntry {
    int id;
    std::string word;
};

struct WordRuleCase {
    const char* what;
    std::string spelled;
    // The dictionary's form and id of the row that counts; nothing when refused.
    std::optional<std::string> word;
    int id = 0;
};

inline const std::vector<WordRuleEntry>& wordRuleDictionary() {
    static const std::vector<WordRuleEntry> rows = {
        {1, "cat"}, {2, "Cat"}, {3, "Tom"}, {4, "NASA"}, {5, "sat"},  {6, "bat"},
        {7, "Rome"}, {8, "dog"}, {9, "dog"}, {10, "act"}, {11, "a"}, {12, "ox"},
    };
    return rows;
}

// Refused in lower case, capitalised, upper case, and one entry in a case no form has.
inline const std::vector<std::string>& wordRuleRefused() {
    static const std::vector<std::string> words = {"sat", "Bat", "ROME", "aCt"};
    return words;
}

inline const std::vector<WordRuleCase>& wordRuleCases() {
    static const std::vector<WordRuleCase> cases = {
        {"lower case is looked up before capitalised", "CAT", "cat", 1},
        {"any case may come in", "cAt", "cat", 1},
        {"a name, as the dictionary writes it", "TOM", "Tom", 3},
        {"an acronym held only in capitals is no word", "NASA", std::nullopt},
        {"refused in lower case", "SAT", std::nullopt},
        {"refused capitalised", "BAT", std::nullopt},
        {"refused in upper case", "ROME", std::nullopt},
        {"a refused entry in no form's case refuses nothing", "ACT", "act", 10},
        {"several rows of one spelling: the last counts", "DOG", "dog", 9},
        {"one letter is never a word", "A", std::nullopt},
        {"two letters are enough", "OX", "ox", 12},
        {"not in the dictionary", "COW", std::nullopt},
    };
    return cases;
}

}  // namespace test_support
