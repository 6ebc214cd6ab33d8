#pragma once
// The stage's verdict on a spelled word, on a word set held in memory: the
// lower-case form must be a headword, else the capitalised form; a word whose
// lower-case, capitalised or upper-case form is refused never counts.
// Letters come off the blocks in capitals, so the upper-case spelling is the
// one tested; any case may be passed in.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class WordJudge {
public:
    // headwords: the dictionary's `word` column as written; refused: the lines
    // of "ignore_word" (compared case included).
    WordJudge(const std::vector<std::string>& headwords, const std::vector<std::string>& refused);

    bool accepts(std::string_view spelled) const;
    bool refused(std::string_view spelled) const;

    static std::string lower(std::string_view s);
    static std::string upper(std::string_view s);
    static std::string capitalised(std::string_view s);
    // "ignore_word" split at every CR and LF; empty entries match nothing.
    static std::vector<std::string> splitLines(std::string_view text);

private:
    std::unordered_set<std::string> headwords_;
    std::unordered_set<std::string> refused_;
};
