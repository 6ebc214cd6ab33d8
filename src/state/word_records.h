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

// JSON mapping, written by hand so that it works for ordered_json (which keeps
// the declaration order on writing); the library's macros only serve the
// sorted-key json type. Reading requires every member with its JSON type.
#define PELLUME_JSON_FIELD_TO(field) j[#field] = v.field;
#define PELLUME_JSON_FIELD_FROM(field) j.at(#field).get_to(v.field);
#define PELLUME_JSON_INT32_FROM(field) readInt32(j.at(#field), #field, v.field);

// A stored number that is no whole number of 32 bits (1e300, 2.5,
// 4294967296) makes the record malformed, like any other JSON fault; the
// library would convert it, wrapped or, for a float out of range, undefined.
struct RecordNumberError : nlohmann::json::exception {
    explicit RecordNumberError(const std::string& what) : nlohmann::json::exception(302, what.c_str()) {}
};

template <typename BasicJson>
void readInt32(const BasicJson& value, const char* field, int32_t& out) {
    bool fits = false;
    if (value.is_number_unsigned()) {
        fits = value.template get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    } else if (value.is_number_integer()) {
        const auto n = value.template get<int64_t>();
        fits = n >= INT32_MIN && n <= INT32_MAX;
    }
    if (!fits) throw RecordNumberError(std::string(field) + " is no whole number of 32 bits: " + value.dump());
    out = static_cast<int32_t>(value.template get<int64_t>());
}

template <typename BasicJson>
void to_json(BasicJson& j, const Word& v) {
    j = BasicJson::object();
    PELLUME_JSON_FIELD_TO(item_id) PELLUME_JSON_FIELD_TO(word) PELLUME_JSON_FIELD_TO(count)
    PELLUME_JSON_FIELD_TO(savetime) PELLUME_JSON_FIELD_TO(badge)
}
template <typename BasicJson>
void from_json(const BasicJson& j, Word& v) {
    PELLUME_JSON_INT32_FROM(item_id) PELLUME_JSON_FIELD_FROM(word) PELLUME_JSON_INT32_FROM(count)
    PELLUME_JSON_FIELD_FROM(savetime) PELLUME_JSON_FIELD_FROM(badge)
}
template <typename BasicJson>
void to_json(BasicJson& j, const CreateWordList& v) {
    j = BasicJson::object();
    PELLUME_JSON_FIELD_TO(WordList)
}
template <typename BasicJson>
void from_json(const BasicJson& j, CreateWordList& v) {
    PELLUME_JSON_FIELD_FROM(WordList)
}
template <typename BasicJson>
void to_json(BasicJson& j, const LevelManage& v) {
    j = BasicJson::object();
    PELLUME_JSON_FIELD_TO(level) PELLUME_JSON_FIELD_TO(BestScore) PELLUME_JSON_FIELD_TO(b_level_clear)
    PELLUME_JSON_FIELD_TO(b_level_letter) PELLUME_JSON_FIELD_TO(b_level_score)
}
template <typename BasicJson>
void from_json(const BasicJson& j, LevelManage& v) {
    PELLUME_JSON_INT32_FROM(level) PELLUME_JSON_INT32_FROM(BestScore) PELLUME_JSON_FIELD_FROM(b_level_clear)
    PELLUME_JSON_FIELD_FROM(b_level_letter) PELLUME_JSON_FIELD_FROM(b_level_score)
}
template <typename BasicJson>
void to_json(BasicJson& j, const LevelManageList& v) {
    j = BasicJson::object();
    PELLUME_JSON_FIELD_TO(LevelList)
}
template <typename BasicJson>
void from_json(const BasicJson& j, LevelManageList& v) {
    PELLUME_JSON_FIELD_FROM(LevelList)
}

#undef PELLUME_JSON_FIELD_TO
#undef PELLUME_JSON_FIELD_FROM
#undef PELLUME_JSON_INT32_FROM
