#pragma once
// Japanese glosses gathered per English headword and part of speech from
// every source, each with a weight: how surely the gloss translates the
// word. A gloss found in both dictionaries adds both weights; within one
// source only its best weight counts (EDICT repeats a headword per reading).
//
// Evidence comes in two tiers. Trusted glosses translate the word's main
// use (EDICT entries whose first sense is the word, FreeDict's plain senses);
// fallback glosses (later EDICT senses, colloquial senses) are all a word
// gets only when it has no trusted gloss at all.
#include "ejdict/drawable_text.h"
#include "ejdict/part_of_speech.h"
#include "ejdict/refused_glosses.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ejdict {

enum class GlossSource { FreeDict, Edict };
enum class GlossTier { Trusted, Fallback };

struct GlossEvidence {
    double weight;
    GlossSource source;
    GlossTier tier = GlossTier::Trusted;
    bool common = false;  // EDICT's "(P)"
};

struct GlossCandidate {
    PartOfSpeech pos;
    std::string japanese;
    double freeDictWeight = 0;
    double edictWeight = 0;
    double fallbackWeight = 0;  // of either source
    size_t order = 0;  // when first seen: breaks ties so output is stable
    bool common = false;  // a trusted EDICT entry marked as a common word gave it
    double weight() const { return freeDictWeight + edictWeight; }  // trusted evidence
};

class GlossTable {
public:
    // Glosses the refused list names are never taken; a gloss with a character
    // the fonts cannot draw is mended to its common form or not taken.
    explicit GlossTable(const RefusedGlosses* refused = nullptr, const DrawableText* drawable = nullptr)
        : refused_(refused), drawable_(drawable) {}

    // A gloss as the meaning can show it: trimmed, Japanese, short, and free
    // of the characters the popup treats as markup ("/", "〈", "〉").
    static std::optional<std::string> cleanJapanese(std::string_view raw);

    // False when the gloss is not usable or refused.
    bool add(std::string_view word, PartOfSpeech pos, std::string_view japanese, const GlossEvidence& evidence);
    bool add(std::string_view word, PartOfSpeech pos, std::string_view japanese, double weight, GlossSource source) {
        return add(word, pos, japanese, GlossEvidence{weight, source});
    }
    const std::vector<GlossCandidate>* find(std::string_view word) const;
    const std::unordered_map<std::string, std::vector<GlossCandidate>>& all() const { return words_; }

private:
    const RefusedGlosses* refused_;
    const DrawableText* drawable_;
    std::unordered_map<std::string, std::vector<GlossCandidate>> words_;
    size_t next_ = 0;
};

}  // namespace ejdict
