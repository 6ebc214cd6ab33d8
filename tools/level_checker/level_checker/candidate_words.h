#pragma once
// The common words the level checker may spell: SCOWL's lists up to size 35
// (everyday English), all lower-case letters, that the stage would accept.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/board_model.h"
#include "level_checker/word_judge.h"

struct ScowlWord {
    std::string word;
    int size = 35;  // the smallest size class that lists it
    bool operator<(const ScowlWord& o) const { return word < o.word; }
};

struct CandidateWord {
    std::string word;  // lower case
    int size = 35;     // SCOWL size class: 10 and 20 are the most everyday words
    LetterCounts counts{};
    uint32_t mask = 0;  // bit i: the word holds letter 'A' + i
    std::vector<std::pair<uint8_t, uint8_t>> letters;  // (letter index, count) for each distinct letter

    static CandidateWord of(std::string word, int size = 35);
    bool fits(const LetterCounts& available, uint32_t availableMask) const;
};

class CandidateWords {
public:
    struct ListFile {
        std::filesystem::path path;
        int size;
    };
    // english-words.{10,20,35} and american-words.{10,20,35} in a SCOWL folder.
    static std::vector<ListFile> scowlFiles(const std::filesystem::path& folder);
    // Latin-1 lists, one entry a line; entries with an apostrophe or anything
    // but lower-case a-z (names, accents) are skipped. Sorted, no repeats.
    // Nothing when a file cannot be read; error names it.
    static std::optional<std::vector<ScowlWord>> readScowl(const std::vector<ListFile>& files, std::string& error);
    // The entries of at least two letters that the judge accepts, in the given order.
    static std::vector<CandidateWord> make(const std::vector<ScowlWord>& words, const WordJudge& judge);
};
