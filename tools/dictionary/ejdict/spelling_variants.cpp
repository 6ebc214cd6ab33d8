#include "ejdict/spelling_variants.h"

#include "ejdict/text_tools.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ejdict {

namespace {

// One regular difference: the British letters and the American ones.
struct Change {
    std::string_view from;
    std::string_view to;
    bool atEnd;  // only at the end of the word, or before an ending (centre, centres, centred)
};

constexpr std::array<Change, 13> kChanges{{
    {"our", "or", false},    // colour, behaviour, favourite
    {"ise", "ize", false},   // organise, organised, organiser
    {"isi", "izi", false},   // organising
    {"isa", "iza", false},   // organisation
    {"yse", "yze", false},   // analyse, analysed
    {"ysi", "yzi", false},   // analysing
    {"ogue", "og", true},    // catalogue, dialogue
    {"ence", "ense", true},  // defence, licence, offence
    {"ae", "e", false},      // anaemia, encyclopaedia
    {"oe", "e", false},      // foetus, manoeuvre
    {"ll", "l", false},      // travelled, counsellor, modelling
    {"re", "er", true},      // centre, theatre, fibre, manoeuvre
    {"mme", "m", true},      // programme
}};

// Endings after which a change "at the end" still applies.
constexpr std::array<std::string_view, 4> kEndings{"", "s", "d", "ing"};

void add(std::vector<std::string>& out, std::string word, std::string_view british) {
    if (word != british && std::find(out.begin(), out.end(), word) == out.end()) out.push_back(std::move(word));
}

// Every place where the change applies, one at a time, then all at once.
void applyChange(const Change& c, const std::string& word, std::string_view british, std::vector<std::string>& out) {
    std::string all = word;
    bool any = false;
    for (size_t at = word.find(c.from); at != std::string::npos; at = word.find(c.from, at + 1)) {
        if (c.atEnd) {
            std::string_view rest = std::string_view(word).substr(at + c.from.size());
            // centred -> centered: the e stays in front of the ending
            bool ending = std::find(kEndings.begin(), kEndings.end(), rest) != kEndings.end() ||
                          (c.from.back() == 'e' && (rest == "d" || rest == "ing"));
            if (!ending) continue;
        }
        std::string one = word;
        one.replace(at, c.from.size(), c.to);
        if (c.from == "re" && TextTools::endsWith(one, "erd")) one.insert(one.size() - 1, "e");  // centered
        add(out, one, british);
        any = true;
    }
    if (!any) return;
    size_t at = all.find(c.from);
    while (at != std::string::npos && !c.atEnd) {
        all.replace(at, c.from.size(), c.to);
        at = all.find(c.from, at + c.to.size());
    }
    add(out, all, british);
}

}  // namespace

std::vector<std::string> SpellingVariants::americanCandidates(std::string_view british) {
    std::vector<std::string> out;
    std::string word(british);
    for (const auto& c : kChanges) applyChange(c, word, british, out);
    // two differences in one word: manoeuvre -> maneuver, colourised -> colorized
    size_t single = out.size();
    for (size_t i = 0; i < single; ++i) {
        std::string first = out[i];
        for (const auto& c : kChanges) applyChange(c, first, british, out);
    }
    return out;
}

std::vector<SpellingPair> SpellingVariants::pair(const std::vector<std::string>& britishOnly,
                                                 const std::function<bool(const std::string&)>& isAmerican) {
    std::vector<SpellingPair> pairs;
    for (const auto& british : britishOnly)
        for (const auto& candidate : americanCandidates(british))
            if (isAmerican(candidate)) {
                pairs.push_back({british, candidate});
                break;
            }
    return pairs;
}

}  // namespace ejdict
