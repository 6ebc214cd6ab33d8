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
    long firstSynset = -1; // the offset of its first (commonest) sense in the data file
};

// A word WordNet relates to one sense of a lemma.
struct WordNetRelation {
    enum class Kind {
        Derived,   // the same root in another part of speech: adjourn -> adjournment
        Pertains,  // an adjective of a noun: anatomical -> anatomy, spinal -> spine
        Synonym,   // the same sense, and the synonym's own commonest one: bide -> abide
    };
    std::string lemma;
    PartOfSpeech pos;
    Kind kind;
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
    // data.noun and its like: "offset lex_file ss_type w_cnt word lex_id ...
    // p_cnt [symbol offset pos source/target]... | gloss"; only the words of
    // each synset and its derivation and pertainym pointers are kept.
    void addData(PartOfSpeech pos, std::string_view text);

    // What WordNet relates to the lemma's first sense in this part of speech:
    // derived words and pertainyms first, then synonyms; single words only.
    std::vector<WordNetRelation> related(std::string_view lemma, PartOfSpeech pos) const;

    // Lemmas are lower case with spaces ("ice cream").
    bool contains(std::string_view lemma) const;
    WordNetUse use(std::string_view lemma, PartOfSpeech pos) const;
    bool has(std::string_view lemma, PartOfSpeech pos) const { return use(lemma, pos).senses > 0; }
    const std::vector<WordNetException>& exceptions() const { return exceptions_; }

private:
    struct Pointer {
        WordNetRelation::Kind kind;
        PartOfSpeech pos;
        long offset;
        int source, target;  // word numbers from 1; 0: the whole synset
    };
    struct Synset {
        std::vector<std::string> words;
        std::vector<Pointer> pointers;
    };
    static size_t slot(PartOfSpeech pos);
    static long key(PartOfSpeech pos, long offset) { return offset * 8 + static_cast<long>(slot(pos)); }
    std::unordered_map<std::string, std::array<WordNetUse, 4>> lemmas_;
    std::unordered_map<long, Synset> synsets_;
    std::vector<WordNetException> exceptions_;
};

}  // namespace ejdict
