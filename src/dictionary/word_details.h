#pragma once
// What the learning views show beside a word: its meaning from items and its
// pronunciation from the pronunciations(word, ipa) table that the build adds
// to the dictionary. A dictionary without that table simply has no IPA.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "dictionary/sqlite_database.h"

struct WordDetail {
    std::string word;
    std::string mean;
    std::string ipa;  // empty when the dictionary has none
};

class WordDetails {
public:
    static constexpr const char* kPronunciationTable = "pronunciations";

    // The details of every id the dictionary holds; ids it lacks are absent.
    // Looked up in a few batched statements, so a long word book stays quick.
    static std::unordered_map<int32_t, WordDetail> byIds(const SqliteDatabase& db, const std::vector<int32_t>& ids);
    // The IPA of a word as the dictionary spells it; empty when none.
    static std::string ipaOf(const SqliteDatabase& db, const std::string& word);
    static bool hasPronunciations(const SqliteDatabase& db);

    // The first sense of a meaning: the text before the first "/" or line
    // break, trimmed, with short marks such as 〈名〉 or 〈C〉 taken out.
    static std::string firstMeaning(const std::string& mean);
    // The first word of that sense (before "、" or ","): what a review asks for.
    static std::string gloss(const std::string& mean);
};
