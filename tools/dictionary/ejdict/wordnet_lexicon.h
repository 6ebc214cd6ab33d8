#pragma once
// What WordNet tells about an English lemma: its parts of speech with how
// often each was met in WordNet's tagged texts, and the irregular forms of
// its .exc files ("went go", "geese goose", "better good well").
#include "ejdict/part_of_speech.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ejdict {

struct WordNetUse {
    int senses = 0;        // synsets of the lemma in this part of speech
    int taggedSenses = 0;  // of them, senses met in the tagged texts
};

struct WordNetException {
    std::string form;
    std::string base;
    PartOfSpeech pos;
};

class WordNetLexicon {
public:
    // WordNet's parts of speech, in the order of its file names.
    static constexpr std::array<PartOfSpeech, 4> kParts{PartOfSpeech::Noun, PartOfSpeech::Verb,
                                                        PartOfSpeech::Adjective, PartOfSpeech::Adverb};

    // index.noun and its like: "lemma pos synset_cnt p_cnt ptr... sense_cnt
    // tagsense_cnt offsets..."; licence lines start with a space.
    void addIndex(PartOfSpeech pos, std::string_view text);
    // noun.exc and its like: "form base [base...]". Multi-word entries are skipped.
    void addExceptions(PartOfSpeech pos, std::string_view text);

    // Lemmas are lower case with spaces ("ice cream").
    bool contains(std::string_view lemma) const;
    WordNetUse use(std::string_view lemma, PartOfSpeech pos) const;
    bool has(std::string_view lemma, PartOfSpeech pos) const { return use(lemma, pos).senses > 0; }
    const std::vector<WordNetException>& exceptions() const { return exceptions_; }

private:
    static size_t slot(PartOfSpeech pos);
    std::unordered_map<std::string, std::array<WordNetUse, 4>> lemmas_;
    std::vector<WordNetException> exceptions_;
};

}  // namespace ejdict
