/*
 * Builds the regular inflected spellings of English words and works back from a spelling to its
 * possible bases. The forward rules choose by the last letters and often return several spellings,
 * since stress and meaning cannot be seen. The backward search guesses bases by cutting the
 * ending, then keeps a guess only if the forward rules or the rarer variants lead back to the same
 * spelling. A separate group of functions reads irregular verb forms, comparisons, plurals and -ly
 * adverbs by their endings. Nothing here knows real words or keeps state, so results can include
 * words that do not exist.
 */
#include "ejdict/inflector.h"

#include "ejdict/text_tools.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ejdict {

std::string labelOf(Inflection inflection) {
    switch (inflection) {
    case Inflection::Plural: return "複数形";
    case Inflection::ThirdPerson: return "3人称単数現在";
    case Inflection::Past: return "過去形";
    case Inflection::PastParticiple: return "過去分詞";
    case Inflection::PresentParticiple: return "現在分詞";
    case Inflection::Comparative: return "比較級";
    case Inflection::Superlative: return "最上級";
    }
    return "";
}

namespace {

using Forms = std::vector<RegularForm>;

std::string str(std::string_view text) { return std::string(text); }

bool isVowel(char c) { return Inflector::isVowel(c); }

// True for carry, false for play; a lone y fails for want of a letter before it.
bool consonantY(std::string_view w) {
    return w.size() >= 2 && w.back() == 'y' && !isVowel(w[w.size() - 2]);
}

// The doubled and undoubled spellings a consonant-vowel-consonant ending
// allows: one syllable always doubles (stopped), longer words depend on
// stress (preferred, visited), so both are offered.
Forms withEnding(std::string_view w, std::string_view ending) {
    Forms forms;
    // Stop gives only stopped; visit, with two syllables, gives visitted and visited. Panic takes
    // this branch too, so it yields panicced and paniced before the k spelling is added.
    if (Inflector::endsConsonantVowelConsonant(w)) {
        forms.push_back({str(w) + w.back() + str(ending), false});
        if (Inflector::syllables(w) > 1) forms.push_back({str(w) + str(ending), true});
    } else {
        forms.push_back({str(w) + str(ending), true});
    }
    if (TextTools::endsWith(w, "ic")) forms.push_back({str(w) + "k" + str(ending), false});  // panicked
    return forms;
}

// Needs a non-empty word because of back(); the public callers return early on an empty one. The
// order matters: a final e is dealt with first (make, maker), then y after a consonant (carry,
// carried), and the rest may double (big, bigger).
Forms eEnding(std::string_view w, std::string_view vowelEnding) {
    // vowelEnding starts with e: "ed", "er", "est"
    if (w.back() == 'e') return {{str(w) + str(vowelEnding.substr(1)), true}};
    if (consonantY(w)) return {{str(w.substr(0, w.size() - 1)) + "i" + str(vowelEnding), false}};
    return withEnding(w, vowelEnding);
}

}  // namespace

bool Inflector::isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Estimates syllables as runs of vowels, so a silent e counts: "make" gives 2. withEnding asks
// only about words that end in a consonant, where this does not arise.
int Inflector::syllables(std::string_view word) {
    int groups = 0;
    bool inVowel = false;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        // y is a vowel after the first letter, unless a vowel follows (crayon, player)
        bool vowel = isVowel(c) || (c == 'y' && i > 0 && !(i + 1 < word.size() && isVowel(word[i + 1])));
        // the u of "qu" is a consonant sound: "quit" has one syllable
        if (c == 'u' && i > 0 && word[i - 1] == 'q') vowel = false;
        // Counts a run at its first vowel only: the "ai" of trail adds one, the two separate i's
        // of visit add two.
        if (vowel && !inVowel) ++groups;
        inVowel = vowel;
    }
    return groups;
}

bool Inflector::endsConsonantVowelConsonant(std::string_view w) {
    if (w.size() < 2) return false;
    char last = w[w.size() - 1];
    char middle = w[w.size() - 2];
    if (isVowel(last) || last == 'w' || last == 'x' || last == 'y') return false;
    if (!isVowel(middle)) return false;
    if (w.size() == 2) return true;  // up -> upped
    char before = w[w.size() - 3];
    // In "quit" the u belongs to the q, so the i counts as a single vowel and quitted gets its
    // double t. Without this, "ui" would look like two vowels.
    bool quVowel = before == 'u' && w.size() >= 4 && w[w.size() - 4] == 'q';
    return !isVowel(before) || quVowel;
}

Forms Inflector::sForms(std::string_view w) {
    if (w.empty()) return {};
    static constexpr std::string_view sibilants[] = {"s", "x", "z", "ch", "sh"};
    for (auto ending : sibilants)
        if (TextTools::endsWith(w, ending)) {
            Forms forms{{str(w) + "es", true}};
            // Only s or z after a vowel may double: quiz gives quizes and quizzes, while glass,
            // box and church give just the -es form.
            bool single = w.size() >= 2 && isVowel(w[w.size() - 2]) && (w.back() == 's' || w.back() == 'z');
            if (single) forms.push_back({str(w) + w.back() + "es", false});  // quizzes, busses
            return forms;
        }
    if (consonantY(w)) return {{str(w.substr(0, w.size() - 1)) + "ies", false}};
    if (w.back() == 'o' && w.size() >= 2 && !isVowel(w[w.size() - 2]))
        return {{str(w) + "es", true}, {str(w) + "s", true}};  // potatoes, photos
    return {{str(w) + "s", true}};
}

Forms Inflector::edForms(std::string_view w) {
    if (w.empty()) return {};
    return eEnding(w, "ed");
}

Forms Inflector::ingForms(std::string_view w) {
    if (w.empty()) return {};
    // Must come before the final e rule, which would turn die into diing instead of dying.
    if (TextTools::endsWith(w, "ie")) return {{str(w.substr(0, w.size() - 2)) + "ying", false}};
    if (w.back() == 'e' && w.size() > 2) {
        char before = w[w.size() - 2];
        if (before == 'e' || before == 'y' || before == 'o') return {{str(w) + "ing", true}};  // seeing, dyeing
        return {{str(w.substr(0, w.size() - 1)) + "ing", false}, {str(w) + "ing", true}};    // making, ageing
    }
    if (w.back() == 'e') return {{str(w) + "ing", true}};  // being
    return withEnding(w, "ing");
}

Forms Inflector::comparativeForms(std::string_view w) {
    if (w.empty()) return {};
    return eEnding(w, "er");
}

Forms Inflector::superlativeForms(std::string_view w) {
    if (w.empty()) return {};
    return eEnding(w, "est");
}

// Plural and third person share one rule, as do past and past participle, so a single spelling can
// be valid under two inflections.
Forms Inflector::regularForms(std::string_view base, Inflection inflection) {
    switch (inflection) {
    case Inflection::Plural:
    case Inflection::ThirdPerson: return sForms(base);
    case Inflection::Past:
    case Inflection::PastParticiple: return edForms(base);
    case Inflection::PresentParticiple: return ingForms(base);
    case Inflection::Comparative: return comparativeForms(base);
    case Inflection::Superlative: return superlativeForms(base);
    }
    return {};
}

namespace {

// The spellings the regular rules leave out, as the comment on baseCandidates lists them.
Forms variantForms(std::string_view w, Inflection inflection) {
    Forms forms;
    if (w.size() < 2) return forms;
    if (inflection == Inflection::Plural || inflection == Inflection::ThirdPerson) {
        // a verb in consonant + y always takes -ies: "drys" is only a plural
        if (TextTools::endsWith(w, "ch") || (consonantY(w) && inflection == Inflection::Plural))
            forms.push_back({str(w) + "s", true});
        return forms;
    }
    // Past and past participle both fall through to "ed".
    std::string_view ending = inflection == Inflection::PresentParticiple ? "ing"
                              : inflection == Inflection::Comparative     ? "er"
                              : inflection == Inflection::Superlative     ? "est"
                                                                          : "ed";
    // Trial ends in two vowels and l, so the regular rules give only trialed; this adds trialled.
    bool twoVowelsL = w.size() >= 3 && w.back() == 'l' && isVowel(w[w.size() - 2]) && isVowel(w[w.size() - 3]);
    if (twoVowelsL) forms.push_back({str(w) + "l" + str(ending), false});
    // Words in -ic are skipped because withEnding already gives them the k.
    if (w.back() == 'c' && !TextTools::endsWith(w, "ic")) forms.push_back({str(w) + "k" + str(ending), false});
    // bused, busing: an s after one vowel may stay single, in one syllable too
    if (w.back() == 's' && Inflector::endsConsonantVowelConsonant(w) && Inflector::syllables(w) == 1)
        forms.push_back({str(w) + str(ending), true});
    return forms;
}

}  // namespace

std::vector<BaseCandidate> Inflector::baseCandidates(std::string_view form) {
    // Each ending needs two inflections to fill the array, so the last three repeat their only
    // one; the duplicate check below drops the second hit.
    static constexpr std::pair<std::string_view, std::array<Inflection, 2>> kEndings[] = {
        {"s", {Inflection::Plural, Inflection::ThirdPerson}},
        {"ed", {Inflection::Past, Inflection::PastParticiple}},
        {"ing", {Inflection::PresentParticiple, Inflection::PresentParticiple}},
        {"er", {Inflection::Comparative, Inflection::Comparative}},
        {"est", {Inflection::Superlative, Inflection::Superlative}},
    };
    // a base is the form with its ending cut, give or take the letters a
    // rule changes (a doubled consonant, y -> i, a dropped e, ie -> y);
    // each guess stands only if the rules lead from it back to the form
    static constexpr std::string_view kRestored[] = {"", "e", "y", "ie"};
    std::vector<BaseCandidate> found;
    for (const auto& [ending, kinds] : kEndings) {
        if (!TextTools::endsWith(form, ending)) continue;
        // Two letters beyond the ending are enough for each rule: carries loses "ies" and regains
        // y, flatted loses "ted", and dying loses "ying" and regains "ie".
        for (size_t cut = 1; cut <= ending.size() + 2 && cut < form.size(); ++cut)
            for (auto restored : kRestored) {
                std::string base = str(form.substr(0, form.size() - cut)) + str(restored);
                if (base.size() < 2 || base == form) continue;
                for (auto kind : kinds) {
                    // For flatted, the guess flat is confirmed by its doubled t, but flatt and
                    // flatte also lead to flatted and are returned. The caller has to check which
                    // bases are real words.
                    Forms forms = regularForms(base, kind);
                    for (auto& variant : variantForms(base, kind)) forms.push_back(std::move(variant));
                    for (const auto& f : forms) {
                        BaseCandidate candidate{base, kind, f.plain};
                        // The same hit can also come from both rule sets: equal gives equalled as
                        // a regular form and again as a variant.
                        if (f.spelling == form && std::find(found.begin(), found.end(), candidate) == found.end())
                            found.push_back(std::move(candidate));
                    }
                }
            }
    }
    return found;
}

// Neither form nor an entry of baseForms may be empty, since back() is called on them. The endings
// -ing and single -s settle the answer at once; otherwise it depends on how many past-like forms
// the base has.
std::vector<Inflection> Inflector::classifyVerbForm(std::string_view form, std::string_view base,
                                                    const std::vector<std::string>& baseForms) {
    if (TextTools::endsWith(form, "ing")) return {Inflection::PresentParticiple};
    if (form.back() == 's' && !TextTools::endsWith(form, "ss")) return {Inflection::ThirdPerson};
    // Leaves out -ing and -s forms, so that only rivals for past and participle are counted.
    std::vector<std::string_view> pastForms;
    for (const auto& f : baseForms)
        if (!TextTools::endsWith(f, "ing") && !(f.back() == 's' && !TextTools::endsWith(f, "ss"))) pastForms.push_back(f);

    // one letter apart from the base: ran (run), came (come), sang (sing), sung (sing)
    auto vowelSwap = [&](char from, char to) {
        if (form.size() != base.size()) return false;
        int differences = 0;
        bool swap = false;
        for (size_t i = 0; i < form.size(); ++i)
            if (form[i] != base[i]) {
                ++differences;
                swap = base[i] == from && form[i] == to;
            }
        // swap holds the last difference seen, so it can be relied on only when there was exactly
        // one.
        return differences == 1 && swap;
    };

    // With no rival, the form serves as both past and participle (brought) unless its spelling
    // shows that it is only one of them.
    if (pastForms.size() <= 1) {
        if (vowelSwap('u', 'a') || vowelSwap('o', 'a')) return {Inflection::Past};  // the participle is the base
        if (TextTools::endsWith(form, "wn") || TextTools::endsWith(form, "en"))
            return {Inflection::PastParticiple};  // shown, proven: the past is regular
        return {Inflection::Past, Inflection::PastParticiple};
    }
    // With rivals, sung beside sang is the participle through i to u, and sang falls through to
    // the past.
    if (form.back() == 'n' || TextTools::endsWith(form, "ne") || vowelSwap('i', 'u'))
        return {Inflection::PastParticiple};  // eaten, gone, begun
    return {Inflection::Past};
}

Inflection Inflector::classifyGradedForm(std::string_view form) {
    // Tests "st" rather than "est" so that worst is a superlative too.
    return TextTools::endsWith(form, "st") ? Inflection::Superlative : Inflection::Comparative;
}

// Looks only at the end, so women and firemen match through "men". Pass only forms known to be
// plurals: the singular specimen would match as well.
bool Inflector::isNativeIrregularPlural(std::string_view form) {
    static constexpr std::string_view endings[] = {"men", "ves", "feet", "teeth", "geese", "mice", "lice",
                                                   "children", "oxen"};
    for (auto ending : endings)
        if (TextTools::endsWith(form, ending)) return true;
    return false;
}

std::vector<std::string> Inflector::adverbBases(std::string_view w) {
    std::vector<std::string> bases;
    // Four letters at least leave a stem of two or more, so back() on it is valid.
    if (!TextTools::endsWith(w, "ly") || w.size() < 4) return bases;
    std::string stem(w.substr(0, w.size() - 2));  // "happi", "typical", "basical", "tru"
    // A repeated base keeps its first place, so the order of the calls below is the order of
    // likelihood.
    auto add = [&](std::string base) {
        if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(std::move(base));
    };
    if (stem.back() == 'i') add(stem.substr(0, stem.size() - 1) + "y");        // happily
    // Basically has the stem basical; cutting two letters gives basic, ahead of basical itself.
    if (TextTools::endsWith(stem, "ical")) add(stem.substr(0, stem.size() - 2));  // basically -> basic
    if (TextTools::endsWith(stem, "ul")) add(stem + "l");                      // fully -> full
    add(stem);                                                                  // badly, typically
    add(stem + "e");                                                            // truly, wholly
    // Simply minus its y is simpl, and the e makes simple. The earlier guesses simp and simpe stay
    // in the list, so callers must filter it.
    if (!isVowel(stem.back())) add(std::string(w.substr(0, w.size() - 1)) + "e");  // simply, gently, subtly
    return bases;
}

// Only forms that can be a past count. Shown alone is just a participle, so show keeps showed;
// went is a past that is not go with a t, so go loses its regular one. An empty list gives true.
bool Inflector::keepsRegularPast(std::string_view base, const std::vector<std::string>& baseForms) {
    std::string b(base);
    for (const auto& f : baseForms) {
        auto kinds = classifyVerbForm(f, base, baseForms);
        bool pastLike = std::find(kinds.begin(), kinds.end(), Inflection::Past) != kinds.end();
        if (!pastLike) continue;
        // Covers a t added to the whole base (learn, learnt) and one replacing its last letter
        // (spell, spelt).
        bool tForm = f == b + "t" || (b.size() > 1 && f == b.substr(0, b.size() - 1) + "t");
        if (!tForm) return false;
    }
    return true;
}

}  // namespace ejdict
