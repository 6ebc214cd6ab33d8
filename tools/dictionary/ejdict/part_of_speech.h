#pragma once
// Parts of speech as the meanings show them: 〈名〉猫.
#include <optional>
#include <string>
#include <string_view>

namespace ejdict {

enum class PartOfSpeech {
    Noun,
    Verb,
    Adjective,
    Adverb,
    Preposition,
    Conjunction,
    Pronoun,
    Interjection,
    AuxiliaryVerb,
    Article,
    Numeral,
    Other,  // phrases, proverbs: shown without a label
};

// "〈名〉" and so on; empty for Other.
std::string labelOf(PartOfSpeech pos);

// The part of speech a label such as "〈名〉" stands for.
std::optional<PartOfSpeech> fromLabel(std::string_view label);

// FreeDict's tag ("n", "pn", "adj", "preposition", ...). None for tags whose
// entries are no words of their own (prefixes, suffixes, symbols).
std::optional<PartOfSpeech> fromFreeDictTag(std::string_view tag);

// One EDICT code ("n", "adj-na", "v5k-s", "adv-to", ...). None for codes that
// give no English headword (particles, counters, affixes).
std::optional<PartOfSpeech> fromEdictCode(std::string_view code);
bool isEdictVerbCode(std::string_view code);
bool isEdictPosCode(std::string_view code);

}  // namespace ejdict
