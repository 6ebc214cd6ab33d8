/*
 * Turns the English glosses of a Japanese entry into weighted Japanese glosses of English
 * headwords. For each sense, add first lets tagFactor and tierOf decide whether and how strongly
 * it counts, then picks kanji or kana for display. headwordOf reduces each gloss to a bare word,
 * which must pass the known_ test and receive a part of speech before it goes into the GlossTable.
 * The position of the sense and of the gloss lowers the weight, so the order the reader delivers
 * matters.
 */
#include "ejdict/edict_inverter.h"

#include "ejdict/text_tools.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ejdict {

namespace {

// Vulgar, X-rated, derogatory and sensitive senses are never shown, however
// plain the English gloss looks ("cripple", "eyeing").
constexpr std::array<std::string_view, 26> kSkippedTags{
    "arch", "obs", "obsc", "rare", "vulg", "X",   "sl",  "net-sl", "m-sl", "male-sl", "derog", "sens", "chn",
    "ik",   "ok",  "ksb",  "ktb",  "kyb",  "osb", "hob", "tsb",    "thb",  "tsug",    "kyu",   "rkb",  "nab"};
// Irregular or outdated kanji spellings: wrong to show, but the sense is sound
// when it is shown in kana (為る, usually written する, is "to do").
constexpr std::array<std::string_view, 3> kKanjiSpellingTags{"iK", "oK", "io"};
constexpr std::array<std::string_view, 12> kStyleTags{"poet", "dated", "abbr", "yoji", "on-mim", "id",
                                                      "proverb", "hon", "hum", "fem", "male", "litf"};
// colloquial and joking senses: what a word gets only when nothing else serves
constexpr std::array<std::string_view, 2> kMarkedTags{"col", "joc"};
// Factors multiply, one per tag: a sense tagged "comp" and "col" keeps 0.7 * 0.3 = 0.21 of its
// weight.
constexpr double kStyleFactor = 0.3;
constexpr double kFieldFactor = 0.7;  // technical fields: (comp), (med), (math), ...

template <size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view tag) {
    return std::find(list.begin(), list.end(), tag) != list.end();
}

// Peels bracketed remarks off both ends, then final "!" and "?": "(small) cat (animal)" becomes
// "cat". The flag is only ever set, not cleared, so successive calls can share it; dropping
// punctuation alone leaves it as it was. The result is a view into the caller's text.
std::string_view withoutRemarks(std::string_view text, bool& trimmed) {
    text = TextTools::trim(text);
    while (!text.empty() && text.front() == '(') {
        size_t close = text.find(')');
        if (close == std::string_view::npos) break;
        text = TextTools::trim(text.substr(close + 1));
        trimmed = true;
    }
    while (!text.empty() && text.back() == ')') {
        // The space is required, so brackets that belong to the word stay: "cat(s)" is left whole.
        size_t open = text.rfind(" (");
        if (open == std::string_view::npos) break;
        text = TextTools::trim(text.substr(0, open));
        trimmed = true;
    }
    while (!text.empty() && (text.back() == '!' || text.back() == '?')) text.remove_suffix(1);
    return text;
}

bool hasVerbCode(const EdictSense& sense) {
    return std::any_of(sense.posCodes.begin(), sense.posCodes.end(), [](const auto& c) { return isEdictVerbCode(c); });
}

bool hasCode(const EdictSense& sense, std::string_view code) {
    return std::find(sense.posCodes.begin(), sense.posCodes.end(), code) != sense.posCodes.end();
}

}  // namespace

// Both functions must be set, since add calls them directly.
EdictInverter::EdictInverter(KnownWord known, HasPos hasPos) : known_(std::move(known)), hasPos_(std::move(hasPos)) {}

EdictInverter::Headword EdictInverter::headwordOf(std::string_view gloss) {
    Headword head;
    std::string_view text = withoutRemarks(gloss, head.trimmed);
    if (TextTools::startsWith(text, "to ")) {
        head.verb = true;
        // Stripped a second time because a remark may also follow "to": "to (suddenly) stop" gives
        // "stop".
        text = withoutRemarks(text.substr(3), head.trimmed);
        // "to specify some person": the verb with a stand-in object is the verb
        static constexpr std::string_view objects[] = {" something", " someone", " somebody", " oneself",
                                                       " some person", " a person"};
        for (auto object : objects) {
            // The object must be all that follows the first space: "specify some person" becomes
            // "specify", while "look after someone" stays whole because its remainder is " after
            // someone".
            size_t space = text.find(' ');
            if (space != std::string_view::npos && text.substr(space) == object) {
                text = text.substr(0, space);
                head.trimmed = true;
            }
        }
    }
    head.text = std::string(text);
    return head;
}

GlossTier EdictInverter::tierOf(const EdictSense& sense, size_t senseIndex) {
    // The index counts skipped senses too: when the first sense is archaic and dropped, the second
    // is still a fallback and does not move up to trusted.
    if (senseIndex > 0) return GlossTier::Fallback;
    for (const auto& tag : sense.tags)
        if (contains(kMarkedTags, tag)) return GlossTier::Fallback;
    return GlossTier::Trusted;
}

// Starts at 1 and multiplies per tag, but a single skipped tag returns 0 whatever the others say.
// "uk" and the kanji spelling tags cost nothing here, since add handles them when it chooses the
// spelling. Unlisted tags all count as fields, including free remarks the reader stored as tags.
double EdictInverter::tagFactor(const EdictSense& sense) {
    double factor = 1;
    for (const auto& tag : sense.tags) {
        if (contains(kSkippedTags, tag)) return 0;
        if (contains(kStyleTags, tag) || contains(kMarkedTags, tag)) factor *= kStyleFactor;
        else if (tag != "uk" && !contains(kKanjiSpellingTags, tag)) factor *= kFieldFactor;
    }
    return factor;
}

size_t EdictInverter::add(const EdictEntry& entry, GlossTable& table) const {
    size_t added = 0;
    for (size_t s = 0; s < entry.senses.size(); ++s) {
        const EdictSense& sense = entry.senses[s];
        double factor = tagFactor(sense);
        if (factor <= 0) continue;
        GlossTier tier = tierOf(sense, s);
        // "(uk)": usually written in kana, so show the reading
        bool kana = sense.hasTag("uk") && !entry.reading.empty();
        // Reached with the kanji form still selected, such a sense would show the irregular
        // spelling, so it is dropped. A "uk" sense with an empty reading also ends here if it has
        // one of these tags.
        if (!kana && std::any_of(sense.tags.begin(), sense.tags.end(),
                                 [](const auto& t) { return contains(kKanjiSpellingTags, t); }))
            continue;
        std::string japanese = kana ? entry.reading : entry.headword;
        for (size_t g = 0; g < sense.glosses.size(); ++g) {
            Headword head = headwordOf(sense.glosses[g]);
            if (head.text.empty() || !known_(head.text)) continue;

            std::optional<PartOfSpeech> pos;
            std::string gloss = japanese;
            // A "to ..." gloss counts only when the sense is a verb or an expression; otherwise
            // pos stays empty and the gloss is skipped below.
            if (head.verb && (hasVerbCode(sense) || hasCode(sense, "exp"))) {
                pos = PartOfSpeech::Verb;
                // a noun that takes suru translates the verb with suru: 勉強する
                if (hasCode(sense, "vs") && !TextTools::endsWith(gloss, "する")) gloss += "する";
            } else if (!head.verb) {
                // The first code that maps to a part of speech is the default, but a later one
                // wins if the English word is known to have it. With a noun code followed by an
                // adjective code and a word known only as an adjective, the adjective is chosen.
                for (const auto& code : sense.posCodes) {
                    auto candidate = fromEdictCode(code);
                    if (!candidate) continue;
                    if (!pos) pos = candidate;
                    if (hasPos_(head.text, *candidate)) {
                        pos = candidate;
                        break;
                    }
                }
            }
            if (!pos) continue;

            // The third gloss of a common entry's first, untagged sense weighs 4.0 / 1 / 2 = 2.0.
            // The first gloss of its second sense weighs 4.0 / 1.5 = 2.67, or 2.13 if a remark was
            // trimmed.
            double weight = (entry.common ? 4.0 : 1.5) * factor / (1 + 0.5 * static_cast<double>(s)) /
                            (1 + 0.5 * static_cast<double>(g)) * (head.trimmed ? 0.8 : 1.0);
            if (table.add(head.text, *pos, gloss, {weight, GlossSource::Edict, tier, entry.common})) ++added;
        }
    }
    return added;
}

}  // namespace ejdict
