#pragma once
// EDICT lines (already UTF-8): "猫 [ねこ] /(n) (1) cat/(n) (2) shamisen/(P)/".
// Leading parenthesised tags of a gloss set the part of speech (they carry
// over to later glosses), open a numbered sense, or mark the sense ("uk",
// "arch", "sl", ...). "(P)" marks a common word.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

struct EdictSense {
    std::vector<std::string> posCodes;  // "n", "adj-na", "v5k-s", "vi", ...
    std::vector<std::string> tags;      // "uk", "arch", "sl", "comp", ...
    std::vector<std::string> glosses;   // English, tags taken off the front
    bool hasTag(std::string_view tag) const;
};

struct EdictEntry {
    std::string headword;  // kanji or kana
    std::string reading;   // kana in brackets; empty when the headword is kana
    bool common = false;
    std::vector<EdictSense> senses;
};

class EdictReader {
public:
    // None for the file's header line, comments and malformed lines.
    static std::optional<EdictEntry> parseLine(std::string_view line);
    static std::vector<EdictEntry> parse(std::string_view utf8Text);
};

}  // namespace ejdict
