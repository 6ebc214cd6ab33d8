/*
 * Maps between the part-of-speech enum, the labels that meanings show and the tags of two
 * dictionaries. The lookups match whole tags or prefixes against constant tables, and those that
 * return a part of speech give nullopt for text they do not map. Labels are written only in
 * labelOf; fromLabel finds its answer by searching that function's output.
 */
#include "ejdict/part_of_speech.h"

#include "ejdict/text_tools.h"

#include <array>
#include <utility>

namespace ejdict {

std::string labelOf(PartOfSpeech pos) {
    // Without a default case a compiler can warn when a new enumerator has no label.
    switch (pos) {
    case PartOfSpeech::Noun: return "〈名〉";
    case PartOfSpeech::Verb: return "〈動〉";
    case PartOfSpeech::Adjective: return "〈形〉";
    case PartOfSpeech::Adverb: return "〈副〉";
    case PartOfSpeech::Preposition: return "〈前〉";
    case PartOfSpeech::Conjunction: return "〈接〉";
    case PartOfSpeech::Pronoun: return "〈代〉";
    case PartOfSpeech::Interjection: return "〈間〉";
    case PartOfSpeech::AuxiliaryVerb: return "〈助動〉";
    case PartOfSpeech::Article: return "〈冠〉";
    case PartOfSpeech::Numeral: return "〈数〉";
    case PartOfSpeech::Other: return "";
    }
    return "";
}

// Tries the label of each enumerator in turn. Other must stay the last one: the loop ends there,
// so an enumerator after it would not be found.
std::optional<PartOfSpeech> fromLabel(std::string_view label) {
    for (int p = 0; p <= static_cast<int>(PartOfSpeech::Other); ++p) {
        auto pos = static_cast<PartOfSpeech>(p);
        // The label of Other is empty too, so without the first test an empty label would come
        // back as Other.
        if (!label.empty() && labelOf(pos) == label) return pos;
    }
    return std::nullopt;
}

// Here "pn" gives Noun, while the same text in fromEdictCode gives Pronoun, so the two mappings
// cannot be merged.
std::optional<PartOfSpeech> fromFreeDictTag(std::string_view tag) {
    // The array size must equal the number of rows: a spare row would hold an empty name and Noun,
    // and an empty tag would then count as a noun.
    static const std::array<std::pair<std::string_view, PartOfSpeech>, 17> tags{{
        {"n", PartOfSpeech::Noun},
        {"pn", PartOfSpeech::Noun},
        {"v", PartOfSpeech::Verb},
        {"adj", PartOfSpeech::Adjective},
        {"adv", PartOfSpeech::Adverb},
        {"preposition", PartOfSpeech::Preposition},
        {"postposition", PartOfSpeech::Preposition},
        {"conjunction", PartOfSpeech::Conjunction},
        {"pronoun", PartOfSpeech::Pronoun},
        {"interjection", PartOfSpeech::Interjection},
        {"determiner", PartOfSpeech::Adjective},
        {"article", PartOfSpeech::Article},
        {"numeral", PartOfSpeech::Numeral},
        {"particle", PartOfSpeech::Other},
        {"proverb", PartOfSpeech::Other},
        {"idiom", PartOfSpeech::Other},
        {"phrase", PartOfSpeech::Other},
    }};
    for (const auto& [name, pos] : tags)
        if (name == tag) return pos;
    return std::nullopt;
}

bool isEdictVerbCode(std::string_view code) {
    // v1, v1-s, v2a-s, v4r, v5k-s ...; vs (suru), vk (kuru), vz, vn, vr
    if (code.size() >= 2 && code[0] == 'v' && (code[1] == '1' || code[1] == '2' || code[1] == '4' || code[1] == '5'))
        return true;
    return code == "vk" || code == "vz" || code == "vn" || code == "vr" || TextTools::startsWith(code, "vs");
}

// Accepts more than fromEdictCode maps: "ctr" and "prt" are part-of-speech codes here but give
// nullopt there.
bool isEdictPosCode(std::string_view code) {
    static const std::array<std::string_view, 25> codes{
        "n",   "n-adv", "n-t", "n-pref", "n-suf", "n-pr", "vi",  "vt",  "v-unspec",
        "adv", "adv-to", "aux", "aux-v", "aux-adj", "conj", "cop", "ctr", "exp",
        "int", "num",   "pn",  "pref",  "prt",   "suf",  "unc"};
    for (auto c : codes)
        if (c == code) return true;
    return TextTools::startsWith(code, "adj-") || isEdictVerbCode(code);
}

std::optional<PartOfSpeech> fromEdictCode(std::string_view code) {
    if (code == "n" || code == "n-adv" || code == "n-t" || code == "n-pr") return PartOfSpeech::Noun;
    if (TextTools::startsWith(code, "adj-")) return PartOfSpeech::Adjective;
    if (code == "adv" || code == "adv-to") return PartOfSpeech::Adverb;
    if (code == "conj") return PartOfSpeech::Conjunction;
    if (code == "int") return PartOfSpeech::Interjection;
    if (code == "pn") return PartOfSpeech::Pronoun;
    if (code == "aux-v" || code == "aux") return PartOfSpeech::AuxiliaryVerb;
    if (code == "num") return PartOfSpeech::Numeral;
    if (code == "exp") return PartOfSpeech::Other;
    // a bare "vs" marks a noun that takes suru: the noun reading wins
    if (isEdictVerbCode(code) && !TextTools::startsWith(code, "vs")) return PartOfSpeech::Verb;
    return std::nullopt;
}

}  // namespace ejdict
