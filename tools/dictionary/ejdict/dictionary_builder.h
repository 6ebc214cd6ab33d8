#pragma once
// Builds the rows of the dictionary from its sources:
//   1. glosses: FreeDict's translations and EDICT read backwards, per word and
//      part of speech, composed into the word's own meaning;
//   2. inflected forms: WordNet's irregular forms and the regular rules,
//      kept only when the word list knows the spelling, each pointing to its
//      base ("catの複数形", "goの過去形");
//   3. adverbs in -ly that no source glosses, from their adjective (適切な ->
//      適切に);
//   4. our core glossary, which replaces what was generated (its words are
//      inflected like any other);
//   5. words no source glosses, from a related word WordNet names
//      (adjourn from adjournment: 休会する);
//   6. British and American spellings of one word share one meaning, the
//      glossary's where it has one;
//   7. a common word still without a row that the rules read backwards take
//      to a base with a sense in the form's part of speech (flatted,
//      trialled, costings) becomes that base's form;
//   8. an inflected form shows its base's meaning after each note
//      ("catの複数形/〈名〉猫"), for every base it may come from;
//   9. rows sorted by word (byte order), each with an id from its spelling,
//      so the same word keeps its id from build to build.
// A word without any meaning gets no row. Every gloss must be drawable by the
// game's fonts: a generated one is mended or left out, a glossary one that
// cannot be drawn stops the build.
#include "ejdict/dictionary_sources.h"
#include "ejdict/drawable_text.h"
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
    size_t glossWords = 0;      // words with a meaning of their own (glossary ones included)
    size_t inflectedOnly = 0;   // words that are only forms of another word, shown with its meaning
    size_t derivedAdverbs = 0;  // -ly adverbs glossed from their adjective
    size_t curated = 0;         // rows whose own meaning our glossary wrote
    size_t sharedSpellings = 0;    // British or American spellings given their partner's meaning
    size_t compoundForms = 0;      // irregular forms of compounds (salesmen, outgrew)
    size_t derivedWords = 0;    // words glossed from a word WordNet relates them to
    size_t unreachedForms = 0;  // common words found to be forms only by reading the rules backwards
    size_t mendedGlosses = 0;      // generated glosses written with the common form of a variant kanji
    size_t undrawableGlosses = 0;  // generated glosses left out: a character no font draws
};

class DictionaryBuilder {
public:
    // Without a font check every character counts as drawable.
    explicit DictionaryBuilder(const DictionarySources& sources, DrawableText::Check drawable = {});
    // Throws std::runtime_error naming the glossary words that cannot be drawn.
    std::vector<DictionaryRow> build();
    // Whether the word's own meaning comes from our glossary (directly or through its other spelling).
    bool curated(const std::string& word) const { return curated_.count(word) > 0; }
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
        // from a base of unsure use (see noteStrength) over a word the
        // dictionaries gloss on its own ("weeding"): yields to any other note
        bool weak = false;
    };
    struct OwnMeaning {
        std::string text;
        std::vector<MeaningGroup> groups;
        bool has(PartOfSpeech pos) const;
    };

    void collectFreeDict();
    void collectEdict();
    void composeOwnMeanings();
    std::string inPartOfSpeech(const std::string& gloss, PartOfSpeech pos) const;
    void applyGlossary();
    void shareSpellings();
    void collectCompoundForms();
    void collectDerivedMeanings();
    bool overridden(const std::string& form, const std::string& base) const;
    std::string baseMeaning(const std::string& base, PartOfSpeech pos) const;
    const MeaningGroup* group(const std::string& word, PartOfSpeech pos) const;
    void checkDrawable(const std::vector<DictionaryRow>& rows) const;
    void collectAdverbs();
    void collectIrregularForms();
    void collectRegularForms();
    void collectUnreachedForms();
    void labelExpressions(const std::string& word, std::vector<MeaningGroup>& groups) const;
    void addRegular(const std::string& base, Inflection inflection, PartOfSpeech pos, bool avoidOwnWords);
    void resolveConflicts();
    std::string composeRow(const std::string& word) const;
    static constexpr size_t kPopupLines = 4;
    static size_t popupLines(std::string_view part);

    void addNote(const std::string& form, Note note);
    enum class NoteStrength { None, NotOverWords, Sure };
    NoteStrength noteStrength(const std::string& base, PartOfSpeech pos, Inflection inflection) const;
    bool known(std::string_view word) const;
    bool hasPos(std::string_view word, PartOfSpeech pos) const;
    double posBonus(std::string_view word, PartOfSpeech pos) const;
    const std::vector<std::string>* irregularForms(PartOfSpeech pos, const std::string& base) const;

    const DictionarySources& sources_;
    DrawableText drawable_;
    GlossTable glosses_;
    std::unordered_map<std::string, std::vector<PartOfSpeech>> freeDictParts_;
    std::unordered_map<std::string, std::string> partners_;  // colour <-> color: the other spelling of a pair
    std::unordered_set<std::string> curated_;
    std::unordered_set<std::string> asWritten_;  // glossary meanings that spell out their own notes ("was")
    std::unordered_set<std::string> compoundForms_;
    std::unordered_set<std::string> derivedWords_;  // meanings made from a related word
    std::unordered_set<std::string> suruNouns_;     // Japanese nouns that take suru
    std::unordered_set<std::string> naAdjectives_;  // ... that take na (軽率な)
    std::unordered_set<std::string> noAdjectives_;  // ... that take no (不可逆の)
    std::unordered_map<std::string, OwnMeaning> own_;
    std::unordered_map<std::string, OwnMeaning> generated_;  // what the glossary replaced
    std::unordered_map<std::string, OwnMeaning> derived_;  // -ly adverbs, merged into own_ at the end
    std::unordered_map<std::string, std::vector<Note>> notes_;
    std::map<std::pair<PartOfSpeech, std::string>, std::vector<std::string>> irregular_;
    BuildCounts counts_;
};

}  // namespace ejdict
