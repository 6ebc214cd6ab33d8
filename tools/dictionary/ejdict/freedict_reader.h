#pragma once
// FreeDict eng-jpn in dictd form: an index of "headword TAB offset TAB length"
// (offsets in dictd's base64) into the unpacked text of the entries.
//
// An entry is its headword line ("go /ɡoʊ/ <v>"), then per sense a line of
// Japanese translations, often numbered ("1. 動く, 行く"), followed by an
// English explanation. A number at the end of a Japanese line ("猫 2.") and
// bare numbers after it (" 3.") number further explanations that the same
// Japanese serves.
//
// An explanation may open with usage labels ("slang: to travel very fast",
// "(vulgar, slang) ..."): they give the sense's register.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

// How fit a sense is to stand for its word: Marked senses (colloquial,
// informal, dated ...) serve only a word that has nothing better; Offensive
// ones (slang, vulgar, derogatory ...) serve none.
enum class SenseRegister { Plain, Marked, Offensive };

struct FreeDictSense {
    std::vector<std::string> glosses;  // Japanese translations, in order
    SenseRegister usage = SenseRegister::Plain;
    bool operator==(const FreeDictSense&) const = default;
};

struct FreeDictEntry {
    std::string headword;  // as written: "London", "NASA", "cat"
    std::string posTag;    // between < and > on the headword line; may be empty
    std::vector<FreeDictSense> senses;  // in the file's order (alphabetical by explanation)
};

class FreeDictReader {
public:
    // Entries in index order; index lines that point outside dict, database
    // headers ("00database...") and entries without any Japanese are left out.
    static std::vector<FreeDictEntry> parse(std::string_view index, std::string_view dict);
    static FreeDictEntry parseEntry(std::string_view text);
    // The register the labels at the front of an English explanation give.
    static SenseRegister registerOf(std::string_view explanation);
    // dictd's base64 number: "A".."Z","a".."z","0".."9","+","/"; none when malformed.
    static std::optional<uint64_t> decodeNumber(std::string_view digits);
};

}  // namespace ejdict
