/*
 * Turns word list files into candidates that can be matched quickly against the letters on a
 * board. readScowl() filters, sorts and merges the lists, make() keeps what the judge accepts, and
 * of() precomputes the letter counts that fits() compares. The a-z filter in readScowl() is what
 * makes the unchecked letter arithmetic in of() valid.
 */
#include "level_checker/candidate_words.h"

#include <algorithm>
#include <fstream>

// The word must hold only a-z, since each letter is used as an index and a shift without a check.
// "noon" sets mask bits 13 and 14 and gives the letters (13, 2) and (14, 2).
CandidateWord CandidateWord::of(std::string word, int size) {
    CandidateWord c;
    c.word = std::move(word);
    c.size = size;
    for (char ch : c.word) {
        const int i = ch - 'a';
        ++c.counts[static_cast<size_t>(i)];
        c.mask |= 1u << i;
    }
    for (size_t i = 0; i < c.counts.size(); ++i)
        if (c.counts[i] > 0) c.letters.emplace_back(static_cast<uint8_t>(i), static_cast<uint8_t>(c.counts[i]));
    return c;
}

bool CandidateWord::fits(const LetterCounts& available, uint32_t availableMask) const {
    // One test rejects a word with a letter the board lacks altogether; the loop below then only
    // has to compare how many of each there are.
    if ((mask & ~availableMask) != 0) return false;
    for (auto [letter, count] : letters)
        if (available[letter] < count) return false;
    return true;
}

std::vector<CandidateWords::ListFile> CandidateWords::scowlFiles(const std::filesystem::path& folder) {
    std::vector<ListFile> files;
    for (const char* list : {"english-words", "american-words"})
        for (int size : {10, 20, 35}) files.push_back({folder / (std::string(list) + "." + std::to_string(size)), size});
    return files;
}

std::optional<std::vector<ScowlWord>> CandidateWords::readScowl(const std::vector<ListFile>& files, std::string& error) {
    std::vector<ScowlWord> words;
    for (const auto& file : files) {
        std::ifstream in(file.path, std::ios::binary);
        // One unreadable file fails the whole load, so a level is not judged on a partial
        // vocabulary.
        if (!in) {
            error = "cannot read the word list " + file.path.string() + " (is the Debian package scowl installed?)";
            return std::nullopt;
        }
        std::string line;
        while (std::getline(in, line)) {
            // getline removes only the LF; a CR left from a CRLF file would make every word fail
            // the a-z test.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Bytes above 127 are Latin-1 accents: such entries are skipped with the rest.
            const bool plain = !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (plain) words.push_back({line, file.size});
        }
    }
    // The same word in several lists keeps its smallest size.
    std::sort(words.begin(), words.end(), [](const ScowlWord& a, const ScowlWord& b) {
        // Size is the second key because unique() below keeps the first of equal words: "cat"
        // listed at 20 and 10 is sorted to 10, 20 and stays as 10.
        return a.word != b.word ? a.word < b.word : a.size < b.size;
    });
    words.erase(std::unique(words.begin(), words.end(), [](const ScowlWord& a, const ScowlWord& b) { return a.word == b.word; }),
                words.end());
    return words;
}

std::vector<CandidateWord> CandidateWords::make(const std::vector<ScowlWord>& words, const WordJudge& judge) {
    std::vector<CandidateWord> out;
    for (const auto& w : words)
        if (w.word.size() >= 2 && judge.accepts(w.word)) out.push_back(CandidateWord::of(w.word, w.size));
    return out;
}
