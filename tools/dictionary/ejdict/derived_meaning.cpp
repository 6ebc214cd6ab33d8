/*
 * Rewrites a Japanese gloss for another part of speech by cutting its ending and attaching a new
 * one. convert chooses the rule from the pair of parts of speech, then looks at the gloss's last
 * characters and, for some pairs, at the suffix of the English word. kindOf sorts adjectives for
 * the noun and verb rules, while adverbOf makes its own tests and can be called directly. No state
 * is kept between calls, and an empty optional means that no rule applied.
 */
#include "ejdict/derived_meaning.h"

#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

#include <algorithm>
#include <vector>

namespace ejdict {

namespace {

// decode moves pos forward itself, which is why the loop has no step. Callers can then index whole
// characters instead of UTF-8 bytes.
std::vector<char32_t> characters(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t pos = 0; pos < text.size();) out.push_back(TextEncoding::decode(text, pos));
    return out;
}

bool isKanji(char32_t c) { return TextEncoding::isJapanese(c) && !TextEncoding::isHiragana(c) && !TextEncoding::isKatakana(c); }

// Cuts by byte length without checking that the ending is there, so callers test for it first: な
// is 3 bytes, and 静かな goes from 9 to 6.
std::string drop(const std::string& text, std::string_view ending) { return text.substr(0, text.size() - ending.size()); }

// A Japanese adjective as the builder writes them: 大きい (i), 静かな (na); none for others.
enum class AdjectiveKind { I, Na, None };

AdjectiveKind kindOf(const std::string& adjective) {
    auto chars = characters(adjective);
    if (chars.size() < 2 || std::all_of(chars.begin(), chars.end(), TextEncoding::isKatakana)) return AdjectiveKind::None;
    if (chars.back() == U'い' && !TextEncoding::isKatakana(chars[chars.size() - 2])) return AdjectiveKind::I;
    // A katakana stem before な gives None here, so ハンサムな yields no noun or verb, though adverbOf
    // still turns it into ハンサムに.
    if (chars.back() == U'な' && (isKanji(chars[chars.size() - 2]) || TextEncoding::isHiragana(chars[chars.size() - 2])))
        return AdjectiveKind::Na;
    return AdjectiveKind::None;
}

}  // namespace

std::optional<std::string> DerivedMeaning::adverbOf(const std::string& adjective) {
    auto chars = characters(adjective);
    if (chars.empty() || std::all_of(chars.begin(), chars.end(), TextEncoding::isKatakana)) return std::nullopt;
    char32_t last = chars.back();
    if (last == U'な') return drop(adjective, "な") + "に";
    // 互い違い and 間違い end like adjectives but are nouns
    if (last == U'い' && !TextTools::endsWith(adjective, "違い")) return drop(adjective, "い") + "く";
    if (last == U'い') return std::nullopt;
    // Other kana endings, such as の or た, have no adverb rule; a bare noun ending in kanji goes on
    // to take に, as 公正 becomes 公正に.
    if (TextEncoding::isHiragana(last) || TextEncoding::isKatakana(last)) return std::nullopt;
    return adjective + "に";
}

std::optional<std::string> DerivedMeaning::convert(const std::string& gloss, PartOfSpeech from, PartOfSpeech to,
                                                   std::string_view english, const TakesSuru& takesSuru) {
    using P = PartOfSpeech;
    // The rules below call chars.back(), which needs at least one character.
    if (gloss.empty()) return std::nullopt;
    auto chars = characters(gloss);
    // The size test must come before the index, since chars.size() - 3 would wrap around for a
    // bare する. In 公言する, 4 characters long, index 1 is 言, so it counts as noun plus する.
    bool suruVerb = TextTools::endsWith(gloss, "する") && chars.size() > 2 && !TextEncoding::isHiragana(chars[chars.size() - 3]);
    if (from == to) return gloss;
    if (from == P::Noun && to == P::Verb) {
        // An empty std::function throws when called, so a missing takesSuru is treated as a noun
        // that takes no suru.
        if (takesSuru && takesSuru(gloss)) return gloss + "する";
        return std::nullopt;
    }
    if (from == P::Verb && to == P::Noun) {
        // the one who does it: bettor -> 賭ける人, adviser -> 助言する人
        static constexpr std::string_view agents[] = {"er", "or", "ist", "ant", "ent", "ee"};
        bool agent = std::any_of(std::begin(agents), std::end(agents),
                                 [&](std::string_view e) { return TextTools::endsWith(english, e); });
        // This returns before the する rule, or 助言する for "adviser" would shrink to 助言, the act
        // instead of the person.
        if (agent) return TextEncoding::isHiragana(chars.back()) ? std::optional(gloss + "人") : std::nullopt;
        if (suruVerb) return drop(gloss, "する");
        if (TextEncoding::isHiragana(chars.back())) return gloss + "こと";
        return std::nullopt;
    }
    if (from == P::Adjective && to == P::Noun) {
        switch (kindOf(gloss)) {
        case AdjectiveKind::I: return drop(gloss, "い") + "さ";
        case AdjectiveKind::Na: return drop(gloss, "な") + "さ";
        case AdjectiveKind::None: return std::nullopt;
        }
    }
    if (from == P::Noun && to == P::Adjective) {
        // only the adjectives that mean "of the noun" (anatomical, spinal,
        // volcanic): mealy, hopeful and careless mean more than that
        static constexpr std::string_view relational[] = {"al", "ic", "ary", "ory", "ar", "ous", "an", "ine"};
        bool of = std::any_of(std::begin(relational), std::end(relational),
                              [&](std::string_view e) { return TextTools::endsWith(english, e); });
        // A gloss already ending in の is refused, as adding another would double the particle.
        if (!of || TextTools::endsWith(gloss, "の")) return std::nullopt;
        return gloss + "の";
    }
    if (from == P::Adjective && to == P::Verb) {
        switch (kindOf(gloss)) {
        case AdjectiveKind::I: return drop(gloss, "い") + "くする";
        case AdjectiveKind::Na: return drop(gloss, "な") + "にする";
        case AdjectiveKind::None: return std::nullopt;
        }
    }
    if (from == P::Verb && to == P::Adjective) {
        if (!TextTools::endsWith(english, "able") && !TextTools::endsWith(english, "ible")) return std::nullopt;
        if (suruVerb) return drop(gloss, "する") + "できる";
        if (TextEncoding::isHiragana(chars.back())) return gloss + "ことができる";
        return std::nullopt;
    }
    if (from == P::Adjective && to == P::Adverb) return adverbOf(gloss);
    // Pairs without a rule end here, such as any conversion from an adverb to another part of
    // speech.
    return std::nullopt;
}

}  // namespace ejdict
