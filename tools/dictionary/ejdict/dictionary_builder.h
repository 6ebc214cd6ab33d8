#pragma once
// Builds the rows of the dictionary from its sources:
//   1. glosses: FreeDict's translations and EDICT read backwards, per word and
//      part of speech, composed into the word's own meaning;
//   2. inflected forms: WordNet's irregular forms and the regular rules,
//      kept only when the word list knows the spelling, each pointing to its
//      base ("catの複数形", "goの過去形");
//   3. adverbs in -ly that no source glosses, from their adjective (適切な ->
//      適切に);
//   4. our supplement, which replaces what was generated (its words are
//      inflected like any other);
//   5. rows sorted by word (byte order) and numbered from 1, so the same
//      sources always give the same ids.
// A word without any meaning gets no row.
#include "ejdict/dictionary_sources.h"
#include "ejdict/gloss_table.h"
#include "ejdict/inflector.h"
#include "ejdict/meaning_composer.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ejdict {

struct DictionaryRow {
    int itemId;
    std::string word;
    std::string mean;
};

struct BuildCounts {
    size_t glossWords = 0;      // words with a meaning of their own
    size_t inflectedOnly = 0;   // words whose meaning only points to a base
    size_t derivedAdverbs = 0;  // -ly adverbs glossed from their adjective
    size_t supplemented = 0;    // rows our supplement set or replaced
};

class DictionaryBuilder {
public:
    explicit DictionaryBuilder(const DictionarySources& sources);
    std::vector<DictionaryRow> build();
    // The id of a word: the same for the same spelling in every build.
    static int stableItemId(const std::string& word, std::unordered_set<int>& taken);
    const BuildCounts& counts() const { return counts_; }

private:
    struct Note {
        std::string base;
        Inflection inflection;
        PartOfSpeech pos;  // of the base: noun for plurals, verb for tenses ...
        bool irregular;
        bool plain;
    };
    struct OwnMeaning {
        std::string text;
        std::vector<MeaningGroup> groups;
        bool has(PartOfSpeech pos) const;
    };

    void collectFreeDict();
    void collectEdict();
    void composeOwnMeanings();
    void applySupplement();
    void collectAdverbs();
    void collectIrregularForms();
    void collectRegularForms();
    void addRegular(const std::string& base, Inflection inflection, PartOfSpeech pos, bool avoidOwnWords);
    void resolveConflicts();
    std::string composeRow(const std::string& word) const;

    void addNote(const std::string& form, Note note);
    enum class NoteStrength { None, NotOverWords, Sure };
    NoteStrength noteStrength(const std::string& base, PartOfSpeech pos, Inflection inflection) const;
    bool known(std::string_view word) const;
    bool hasPos(std::string_view word, PartOfSpeech pos) const;
    double posBonus(std::string_view word, PartOfSpeech pos) const;
    const std::vector<std::string>* irregularForms(PartOfSpeech pos, const std::string& base) const;

    const DictionarySources& sources_;
    GlossTable glosses_;
    std::unordered_map<std::string, std::vector<PartOfSpeech>> freeDictParts_;
    std::unordered_set<std::string> supplemented_;
    std::unordered_map<std::string, OwnMeaning> own_;
    std::unordered_map<std::string, OwnMeaning> derived_;  // -ly adverbs, merged into own_ at the end
    std::unordered_map<std::string, std::vector<Note>> notes_;
    std::map<std::pair<PartOfSpeech, std::string>, std::vector<std::string>> irregular_;
    BuildCounts counts_;
};

}  // namespace ejdict
