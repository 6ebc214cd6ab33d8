#pragma once
// The stored records of the word book and of per-level results. Public
// fields in this order are the members of their JSON objects; the stored
// text is compact JSON in exactly this field order.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One word book entry.
class Word {
public:
    int32_t item_id = 0;   // the word's id in the dictionary; the key of the entry
    std::string word;      // as the dictionary spells it
    int32_t count = 0;     // times made; 1 when first made
    std::string savetime;  // local time last made, "yyyy/MM/dd HH:mm"
    bool badge = false;    // unread mark

    bool operator==(const Word&) const = default;
};

class CreateWordList {
public:
    std::vector<Word> WordList;
    bool operator==(const CreateWordList&) const = default;
};

// One level's record.
class LevelManage {
public:
    int32_t level = 0;
    int32_t BestScore = 0;
    bool b_level_clear = false;
    bool b_level_letter = false;  // always written false; nothing reads it
    bool b_level_score = false;   // always written false; nothing reads it
    bool operator==(const LevelManage&) const = default;
};

class LevelManageList {
public:
    std::vector<LevelManage> LevelList;
    bool operator==(const LevelManageList&) const = default;
};

// ordered_json keeps the members in declaration order when written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Word, item_id, word, count, savetime, badge)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CreateWordList, WordList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelManage, level, BestScore, b_level_clear, b_level_letter, b_level_score)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelManageList, LevelList)
