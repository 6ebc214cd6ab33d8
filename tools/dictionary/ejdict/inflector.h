#pragma once
// English inflection: the spellings the regular rules allow (stop -> stopped,
// carry -> carries, make -> making, big -> bigger) and the reading of WordNet's
// irregular forms (went, gone, better). The rules over-generate on purpose
// where English spelling is not decidable from letters alone (visited or
// visitted); the builder keeps only spellings that a word list knows.
#include "ejdict/part_of_speech.h"

#include <string>
#include <string_view>
#include <vector>

namespace ejdict {

enum class Inflection { Plural, ThirdPerson, Past, PastParticiple, PresentParticiple, Comparative, Superlative };

// "複数形", "3人称単数現在", "過去形", "過去分詞", "現在分詞", "比較級", "最上級".
std::string labelOf(Inflection inflection);

struct RegularForm {
    std::string spelling;
    bool plain;  // base + ending unchanged ("sing" + "ing"), no dropped e or doubled consonant
};

// A base a spelling may be a regular form of: "flatted" -> flat, past.
struct BaseCandidate {
    std::string base;
    Inflection inflection;
    bool plain;
    bool operator==(const BaseCandidate&) const = default;
};

class Inflector {
public:
    // Plural of nouns and third person singular of verbs share their spelling.
    static std::vector<RegularForm> sForms(std::string_view base);
    static std::vector<RegularForm> edForms(std::string_view verb);  // past and past participle
    static std::vector<RegularForm> ingForms(std::string_view verb);
    static std::vector<RegularForm> comparativeForms(std::string_view adjective);
    static std::vector<RegularForm> superlativeForms(std::string_view adjective);
    static std::vector<RegularForm> regularForms(std::string_view base, Inflection inflection);
    // The rules read backwards, for a word the list knows but no base
    // reached: every base whose regular forms give this spelling, and those
    // whose rarer variants do, which the rules above leave out because the
    // word list seldom has them: -chs (stomachs), -ys after a consonant
    // (drys), the British doubled l after two vowels (trialled, cruellest),
    // ck after any c (zincked), a single s in one syllable (bused). Flatted gives flat, hosteled hostel,
    // prettied pretty, midwifing midwife.
    static std::vector<BaseCandidate> baseCandidates(std::string_view form);

    // What an irregular verb form is, knowing every irregular form of its base:
    // "went" with "gone" is the past, "gone" the past participle, "brought"
    // alone is both, "ran" alone only the past (the participle is "run").
    static std::vector<Inflection> classifyVerbForm(std::string_view form, std::string_view base,
                                                    const std::vector<std::string>& baseForms);
    static Inflection classifyGradedForm(std::string_view form);  // "-st": superlative
    // A regular past stays right beside an irregular one that is only the
    // base with a t (learnt, spelt): learned, spelled.
    static bool keepsRegularPast(std::string_view base, const std::vector<std::string>& baseForms);
    // An English plural that leaves no room for a regular one (men, wolves,
    // feet); foreign plurals (camerae, media), variants (busses) and
    // brethren beside brothers do.
    static bool isNativeIrregularPlural(std::string_view form);
    // The adjectives an adverb in -ly may come from, likeliest first:
    // happily -> happy, typically -> typical, basically -> basic, truly -> true.
    static std::vector<std::string> adverbBases(std::string_view adverb);

    static bool isVowel(char c);
    static int syllables(std::string_view word);
    // Ends consonant-vowel-consonant (not w, x or y last): the shape that may double.
    static bool endsConsonantVowelConsonant(std::string_view word);
};

}  // namespace ejdict
