#pragma once
// FreeDict eng-jpn in dictd form: an index of "headword TAB offset TAB length"
// (offsets in dictd's base64) into the unpacked text of the entries.
//
// An entry is its headword line ("go /ɡoʊ/ <v>"), then per sense a line of
// Japanese translations, often numbered ("1. 動く, 行く"), followed by an
// English explanation. A bare number (" 3.") opens a sense without Japanese,
// and a number at the end of a Japanese line ("猫 2.") opens the next one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

struct FreeDictEntry {
    std::string headword;  // as written: "London", "NASA", "cat"
    std::string posTag;    // between < and > on the headword line; may be empty
    std::vector<std::vector<std::string>> senses;  // Japanese translations per sense, in order
};

class FreeDictReader {
public:
    // Entries in index order; index lines that point outside dict, database
    // headers ("00database...") and entries without any Japanese are left out.
    static std::vector<FreeDictEntry> parse(std::string_view index, std::string_view dict);
    static FreeDictEntry parseEntry(std::string_view text);
    // dictd's base64 number: "A".."Z","a".."z","0".."9","+","/"; none when malformed.
    static std::optional<uint64_t> decodeNumber(std::string_view digits);
};

}  // namespace ejdict
