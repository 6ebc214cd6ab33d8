#pragma once
// Japanese glosses gathered per English headword and part of speech from
// every source, each with a weight: how surely the gloss translates the
// word. A gloss found in both dictionaries adds both weights; within one
// source only its best weight counts (EDICT repeats a headword per reading).
#include "ejdict/part_of_speech.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ejdict {

enum class GlossSource { FreeDict, Edict };

struct GlossCandidate {
    PartOfSpeech pos;
    std::string japanese;
    double freeDictWeight = 0;
    double edictWeight = 0;
    size_t order = 0;  // when first seen: breaks ties so output is stable
    double weight() const { return freeDictWeight + edictWeight; }
};

class GlossTable {
public:
    // A gloss as the meaning can show it: trimmed, Japanese, short, and free
    // of the characters the popup treats as markup ("/", "〈", "〉").
    static std::optional<std::string> cleanJapanese(std::string_view raw);

    // False when the gloss is not usable.
    bool add(std::string_view word, PartOfSpeech pos, std::string_view japanese, double weight, GlossSource source);
    const std::vector<GlossCandidate>* find(std::string_view word) const;
    const std::unordered_map<std::string, std::vector<GlossCandidate>>& all() const { return words_; }

private:
    std::unordered_map<std::string, std::vector<GlossCandidate>> words_;
    size_t next_ = 0;
};

}  // namespace ejdict
